/*
 * Writes a character stroke by stroke in a tool window. ShowCharacter fetches the strokes, resets
 * the animation to their lengths and hands the paths to the canvas. From then on the timer and the
 * buttons change only the animation, and Changed copies its state to the canvas, the label and the
 * buttons. The timer runs only while the animation plays and the window is visible.
 */
#include "UntBiShun.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QVBoxLayout>

#include "Controls.h"
#include "QtText.h"
#include "platform/Error.h"

namespace qj::forms {

TStrokeCanvas::TStrokeCanvas(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background with this attribute, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(128, 128);
}

void TStrokeCanvas::SetPaths(TStrokePaths paths) {
    paths_ = std::move(paths);
    drawn_.Forget();
    notice_.clear();
    update();
}

void TStrokeCanvas::SetState(int done, double progress) {
    // An unchanged state costs no repaint. New paths with the same state are still drawn, because
    // SetPaths calls update itself.
    if (done == done_ && progress == progress_) return;
    done_ = done;
    progress_ = progress;
    update();
}

void TStrokeCanvas::SetNotice(const QString& text) {
    notice_ = text;
    paths_ = {};
    drawn_.Forget();
    update();
}

void TStrokeCanvas::paintEvent(QPaintEvent*) {
    ++frames_;
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    drawn_.Paint(p, paths_, done_, progress_, area);
    if (!notice_.isEmpty()) {
        p.setPen(QColor(96, 96, 96));
        p.setFont(SongTi(15));
        p.drawText(StrokeSquare(area).adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, notice_);
    }
}

TFrmBiShun::TFrmBiShun(QWidget* owner, FindStrokes find) : QWidget(owner, Qt::Tool), find_(std::move(find)) {
    setObjectName("FrmBiShun");
    setWindowTitle(FromGbk("笔顺"));
    setFont(SongTi(13));
    resize(300, 360);
    ImgBiShun = Named(new TStrokeCanvas(this), "ImgBiShun");
    LblBiShu = Named(new QLabel(this), "LblBiShu");
    LblBiShu->setAlignment(Qt::AlignCenter);
    LblBiShu->setFont(SongTi(15));
    BtnPlay = Named(new QPushButton(FromGbk("暂停"), this), "BtnPlay");
    BtnPrev = Named(new QPushButton(FromGbk("上一笔"), this), "BtnPrev");
    BtnNext = Named(new QPushButton(FromGbk("下一笔"), this), "BtnNext");
    BtnReplay = Named(new QPushButton(FromGbk("重播"), this), "BtnReplay");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BtnPrev, BtnPlay, BtnNext, BtnReplay}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(ImgBiShun, 1);
    layout->addWidget(LblBiShu);
    layout->addLayout(buttons);

    connect(BtnPlay, &QPushButton::clicked, this, [this] {
        if (Animation.Playing()) Animation.Pause();
        else Animation.Play();
        Changed();
    });
    connect(BtnPrev, &QPushButton::clicked, this, [this] {
        Animation.StepBack();
        Changed();
    });
    connect(BtnNext, &QPushButton::clicked, this, [this] {
        Animation.StepForward();
        Changed();
    });
    connect(BtnReplay, &QPushButton::clicked, this, [this] {
        Animation.Replay();
        Changed();
    });
    // A frame at most every 16 ms, and only while something moves.
    timer_.setInterval(16);
    timer_.setTimerType(Qt::PreciseTimer);
    // restart() returns the time since the last tick, so a tick that is 40 ms late in coming moves
    // the animation by 40, not by 16.
    connect(&timer_, &QTimer::timeout, this, [this] { Advance(static_cast<double>(clock_.restart())); });
    Changed();
}

void TFrmBiShun::ShowCharacter(const std::string& gbk) {
    // Set before the lookup, so that Character() names the character asked for even when only a
    // notice is shown.
    char_ = gbk;
    setWindowTitle(FromGbk("笔顺：" + gbk));
    std::optional<detail::StrokeOrder> strokes;
    try {
        strokes = find_ ? find_(gbk) : std::nullopt;
        if (!strokes) ImgBiShun->SetNotice(FromGbk("“" + gbk + "”没有笔顺数据。"));
    } catch (const Error& e) {
        ImgBiShun->SetNotice(FromGbk(e.what()));
    }
    TStrokePaths paths = strokes ? MakeStrokePaths(*strokes) : TStrokePaths{};
    // The lengths have to be read before the paths are moved into the canvas.
    Animation.Reset(paths.lengths);
    if (strokes) ImgBiShun->SetPaths(std::move(paths));
    Changed();
}

void TFrmBiShun::ShowNothing(const QString& notice) {
    char_.clear();
    setWindowTitle(FromGbk("笔顺"));
    ImgBiShun->SetNotice(notice);
    Animation.Reset({});
    Changed();
}

void TFrmBiShun::Advance(double ms) {
    const int shown = Animation.ShownNumber();
    if (Animation.Advance(ms)) ImgBiShun->SetState(Animation.Done(), Animation.Progress());
    // The count and the buttons follow the stroke being written, not only the end.
    if (!Animation.Playing() || Animation.ShownNumber() != shown) Changed();
}

void TFrmBiShun::Changed() {
    ImgBiShun->SetState(Animation.Done(), Animation.Progress());
    const int total = Animation.Total();
    LblBiShu->setText(
        total ? FromGbk("第 " + std::to_string(Animation.ShownNumber()) + " 笔 / 共 " + std::to_string(total) + " 笔")
              : QString());
    BtnPlay->setText(FromGbk(Animation.Playing() ? "暂停" : "播放"));
    for (QPushButton* b : {BtnPlay, BtnPrev, BtnNext, BtnReplay}) b->setEnabled(total > 0);
    // With no stroke done but the first one 0.4 written, stepping back is possible; at 0 and 0 it
    // is not.
    BtnPrev->setEnabled(total > 0 && (Animation.Done() > 0 || Animation.Progress() > 0));
    BtnNext->setEnabled(total > 0 && !Animation.Finished());
    RunTimer();
}

void TFrmBiShun::RunTimer() {
    // No work while hidden or still.
    if (Animation.Playing() && isVisible()) {
        // Changed comes here during play too; restarting a running clock would lose the time since
        // the last tick.
        if (!timer_.isActive()) {
            clock_.start();
            timer_.start();
        }
    } else {
        timer_.stop();
    }
}

void TFrmBiShun::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    RunTimer();
}

void TFrmBiShun::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Stopped directly, because a minimised window still counts as visible in Qt and RunTimer
    // would let the timer go on.
    timer_.stop();
    // A spontaneous hide comes from the window system, such as minimising, and is not reported.
    if (OnHide && !e->spontaneous()) OnHide(QRect(pos(), size()));
}

}  // namespace qj::forms
