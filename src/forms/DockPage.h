#pragma once
// A tab's page: bands docked to its top, and the splitter under a band.
#include <QWidget>
#include <vector>

namespace qj::forms {

// Bands docked to the top of a page, the last one filling the rest; heights set by hand,
// as the window's layout is fixed and grids keep the height the user gave them.
class TDockPage : public QWidget {
public:
    using QWidget::QWidget;
    void AddTop(QWidget* w, int height) { bands_.push_back({w, height}); }
    void SetFill(QWidget* w) { fill_ = w; }
    void SetBandHeight(QWidget* w, int height);
    int BandHeight(QWidget* w) const;
    int FillHeight() const;
    void Relayout();

protected:
    void resizeEvent(QResizeEvent*) override { Relayout(); }

private:
    struct Band {
        QWidget* w;
        int height;
    };
    std::vector<Band> bands_;
    QWidget* fill_ = nullptr;
};

// A horizontal bar under a band of a page: dragging it sets the band's height. A drag that
// would leave 30 pixels or less shuts the band; the pane below keeps at least 30.
class TSplitter : public QWidget {
public:
    TSplitter(TDockPage* page, QWidget* band);
    static int Clamp(int wanted, int maxHeight);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TDockPage* page_;
    QWidget* band_;
    int startY_ = 0, startHeight_ = 0;
    bool dragging_ = false;
};

}  // namespace qj::forms
