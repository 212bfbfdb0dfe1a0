/*
 * Stores every position it is told, but asks for a repaint only when the filled width in pixels
 * differs. SetPosition compares widths through Extent and limits how often it calls update().
 * paintEvent then copies a kept pixmap to the widget, and has the style draw it anew only when
 * something it depends on has changed.
 */
#include "ProgressBar.h"

#include <QPainter>
#include <QStyleOptionProgressBar>
#include <algorithm>

namespace qj::forms {

TProgressBar::TProgressBar(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

int TProgressBar::Extent(int pos) const {
    if (max_ <= min_) return 0;
    const long long span = max_ - min_;
    const long long p = std::clamp(pos, min_, max_) - min_;
    // In a bar 200 pixels wide over 0 to 1000, positions 5 to 9 all give 1, so moving among them
    // asks for no repaint.
    return static_cast<int>(p * std::max(width(), 1) / span);
}

void TProgressBar::SetPosition(int v) {
    const int before = Extent(pos_);
    pos_ = v;
    if (Extent(pos_) == before) return;
    // At most one repaint a frame (they are coalesced and painted when messages are
    // processed); the last position is always shown.
    if (!clock_.isValid() || clock_.elapsed() >= 16 || pos_ >= max_ || pos_ <= min_) {
        clock_.restart();
        update();
    }
}

void TProgressBar::paintEvent(QPaintEvent*) {
    ++repaints_;
    QStyleOptionProgressBar o;
    o.initFrom(this);
    o.minimum = min_;
    o.maximum = max_;
    o.progress = std::clamp(pos_, min_, max_);
    o.textVisible = false;
    const qreal ratio = devicePixelRatioF();
    // Holds the clamped progress, so positions past either end share one drawing.
    const Drawn now{min_, max_, o.progress, o.state, o.palette.cacheKey()};
    if (drawn_.isNull() || drawn_.deviceIndependentSize() != QSizeF(size()) || drawn_.devicePixelRatio() != ratio ||
        !(drawnFor_ == now)) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter cp(&drawn_);
        style()->drawControl(QStyle::CE_ProgressBar, &o, &cp, this);
        drawnFor_ = now;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, drawn_);
}

}  // namespace qj::forms
