#pragma once
// The scans' progress bar, cheap enough to be told every record.
#include <QElapsedTimer>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace qj::forms {

// Draws only when its filled extent changes by a pixel; never repaints synchronously.
class TProgressBar : public QWidget {
public:
    explicit TProgressBar(QWidget* parent);
    void SetMin(int v) {
        min_ = v;
        update();
    }
    void SetMax(int v) {
        max_ = v;
        update();
    }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return pos_; }
    void SetPosition(int v);
    long long Repaints() const { return repaints_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int Extent(int pos) const;
    int min_ = 0, max_ = 100, pos_ = 0;
    long long repaints_ = 0;
    QElapsedTimer clock_;
    // The bar as last drawn, and what it was drawn for: after every search the bar is full
    // again, and the style's striped fill is most of what painting the window's result costs.
    QPixmap drawn_;
    struct Drawn {
        int min = 0, max = 0, progress = -1;
        QStyle::State state;
        qint64 palette = 0;
        bool operator==(const Drawn&) const = default;
    } drawnFor_;
};

}  // namespace qj::forms
