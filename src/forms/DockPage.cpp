/*
 * Stacks bands from the top of a page and gives the rest to the fill widget; a splitter's drag
 * changes one band's height through SetBandHeight, which lays the page out again.
 */
#include "DockPage.h"

#include <QMouseEvent>
#include <algorithm>

namespace qj::forms {

TSplitter::TSplitter(TDockPage* page, QWidget* band) : QWidget(page), page_(page), band_(band) {
    setCursor(Qt::SizeVerCursor);
}

int TSplitter::Clamp(int wanted, int maxHeight) {
    if (wanted > maxHeight) wanted = maxHeight;
    // The upper limit applies first, then 30 or less, negatives included, becomes 0: 31 stays 31,
    // 30 shuts the band.
    return wanted <= 30 ? 0 : wanted;
}

void TSplitter::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    dragging_ = true;
    // In the parent's coordinates: the bar moves with the drag, and Wayland gives no global ones.
    startY_ = y() + static_cast<int>(e->position().y());
    startHeight_ = page_->BandHeight(band_);
}

void TSplitter::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    // Band and fill share this space: a band of 200 over a fill of 100 may grow to 270.
    const int maxHeight = page_->BandHeight(band_) + page_->FillHeight() - 30;
    page_->SetBandHeight(band_, Clamp(startHeight_ + y() + static_cast<int>(e->position().y()) - startY_, maxHeight));
}

void TSplitter::mouseReleaseEvent(QMouseEvent* e) {
    // Applies the final position while dragging_ is still set; without a drag it does nothing.
    mouseMoveEvent(e);
    dragging_ = false;
}

void TDockPage::SetBandHeight(QWidget* w, int height) {
    for (Band& b : bands_)
        if (b.w == w) b.height = height;
    Relayout();
}

int TDockPage::BandHeight(QWidget* w) const {
    for (const Band& b : bands_)
        if (b.w == w) return b.height;
    return 0;
}

int TDockPage::FillHeight() const {
    int used = 0;
    for (const Band& b : bands_) used += b.height;
    return std::max(0, height() - used);
}

// AddTop and SetFill only record their widgets; positions are set here, in the order the bands
// were added.
void TDockPage::Relayout() {
    int y = 0;
    for (const Band& b : bands_) {
        b.w->setGeometry(0, y, width(), b.height);
        y += b.height;
    }
    if (fill_) fill_->setGeometry(0, y, width(), std::max(0, height() - y));
}

}  // namespace qj::forms
