#pragma once
// The stroke-order view: a small window beside the main one that writes the character of
// the entry shown, stroke by stroke, with play, pause, step and replay.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "StrokePainter.h"
#include "detail/StrokeAnimation.h"
#include "detail/StrokeData.h"

namespace qj::forms {

// Draws the character as the animation stands, or a notice when there is nothing to draw.
class TStrokeCanvas : public QWidget {
public:
    explicit TStrokeCanvas(QWidget* parent);
    void SetPaths(TStrokePaths paths);
    void SetState(int done, double progress);
    void SetNotice(const QString& text);  // empty: the character
    const TStrokePaths& Paths() const { return paths_; }
    const QString& Notice() const { return notice_; }
    long long Frames() const { return frames_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TStrokePaths paths_;
    TStrokeFrames drawn_;
    int done_ = 0;
    double progress_ = 0;
    QString notice_;
    long long frames_ = 0;
};

class TFrmBiShun : public QWidget {
public:
    // find: the strokes of a GBK character, nothing when there are none; throws qj::Error
    // when the data cannot be read.
    using FindStrokes = std::function<std::optional<detail::StrokeOrder>(const std::string& gbk)>;
    TFrmBiShun(QWidget* owner, FindStrokes find);

    // Shows the character's strokes from the first, playing.
    void ShowCharacter(const std::string& gbk);
    // No character: only the notice.
    void ShowNothing(const QString& notice);
    const std::string& Character() const { return char_; }
    // A frame of the given milliseconds (the timer's, or a test's).
    void Advance(double ms);

    TStrokeCanvas* ImgBiShun;
    QLabel* LblBiShu;
    QPushButton *BtnPlay, *BtnPrev, *BtnNext, *BtnReplay;
    detail::TStrokeAnimation Animation;

    // Called when the window is hidden (closed), with its frame position and client size.
    std::function<void(const QRect&)> OnHide;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Changed();
    void RunTimer();

    FindStrokes find_;
    std::string char_;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace qj::forms
