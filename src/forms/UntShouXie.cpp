/*
 * Takes handwritten strokes with the mouse and offers the characters they may stand for. The pad
 * gathers points while the left button is held and calls OnStroke when a stroke ends or the ink is
 * undone or cleared; the window answers by asking candidates_ again and refilling its row of ten
 * cells. A click, a digit or Enter picks a cell, which clears the pad and hands the character to
 * pick_.
 */
#include "UntShouXie.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "Controls.h"
#include "Dialogs.h"
#include "QtText.h"

namespace qj::forms {

TInkPad::TInkPad(QWidget* parent) : QWidget(parent) {
    // Qt then paints no background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(320, 320);  // a square, as a copybook's
    setCursor(Qt::CrossCursor);
}

void TInkPad::Undo() {
    if (strokes_.empty()) return;
    strokes_.pop_back();
    update();
    if (OnStroke) OnStroke();
}

void TInkPad::Clear() {
    strokes_.clear();
    // Ends a stroke in progress, so that the moves and the release still to come from the held
    // button add nothing to the emptied list.
    drawing_ = false;
    update();
    if (OnStroke) OnStroke();
}

void TInkPad::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // The 米 guide of a copybook square.
    p.setPen(QPen(QColor(230, 180, 180), 1, Qt::DashLine));
    p.drawLine(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height()));
    p.drawLine(QPointF(0, height() / 2.0), QPointF(width(), height() / 2.0));
    p.setPen(QPen(QColor(200, 120, 120), 1.5));
    p.drawRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
    // The pen grows with the pad but stays at least 3 wide: at 320 pixels it is 320 / 60, about
    // 5.3.
    p.setPen(QPen(Qt::black, std::max(3.0, width() / 60.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const handwriting::InkStroke& s : strokes_) {
        QPolygonF line;
        for (handwriting::InkPoint pt : s) line << QPointF(pt.x, pt.y);
        // Between the press and the first move a stroke has one point, for which drawPolyline
        // would draw nothing.
        if (line.size() == 1) p.drawPoint(line[0]);
        else p.drawPolyline(line);
    }
}

void TInkPad::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    drawing_ = true;
    const QPointF at = e->position();
    strokes_.push_back({{static_cast<float>(at.x()), static_cast<float>(at.y())}});
    update();
}

void TInkPad::mouseMoveEvent(QMouseEvent* e) {
    // A drag begun with another button leaves drawing_ false and draws nothing.
    if (!drawing_ || strokes_.empty()) return;
    const QPointF at = e->position();
    strokes_.back().push_back({static_cast<float>(at.x()), static_cast<float>(at.y())});
    update();
}

void TInkPad::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !drawing_) return;
    drawing_ = false;
    const QPointF at = e->position();
    strokes_.back().push_back({static_cast<float>(at.x()), static_cast<float>(at.y())});
    update();
    if (OnStroke) OnStroke();
}

TFrmShouXie::TFrmShouXie(QWidget* owner, Candidates candidates, std::function<void(const std::string&)> pick,
                         const std::string& problem)
    : QWidget(owner, Qt::Tool), candidates_(std::move(candidates)), pick_(std::move(pick)) {
    setObjectName("FrmShouXie");
    setWindowTitle(FromGbk("手写输入"));
    setFont(SongTi(13));
    ImgShouXie = Named(new TInkPad(this), "ImgShouXie");
    LblShouXie = Named(new QLabel(FromGbk(problem), this), "LblShouXie");
    LblShouXie->setWordWrap(true);
    LblShouXie->setVisible(!problem.empty());
    GridShouXie = Named(new QTableWidget(1, 10, this), "GridShouXie");
    GridShouXie->horizontalHeader()->hide();
    GridShouXie->verticalHeader()->hide();
    GridShouXie->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    GridShouXie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridShouXie->setSelectionMode(QAbstractItemView::SingleSelection);
    GridShouXie->setFont(SongTi(22));
    GridShouXie->setFixedHeight(40);
    GridShouXie->verticalHeader()->setDefaultSectionSize(36);
    GridShouXie->setFocusPolicy(Qt::NoFocus);  // keys go to the window: digits and Enter pick
    BtnUndo = Named(new QPushButton(FromGbk("退一笔"), this), "BtnUndo");
    BtnClear = Named(new QPushButton(FromGbk("清除"), this), "BtnClear");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnUndo);
    buttons->addWidget(BtnClear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(ImgShouXie, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(LblShouXie);
    layout->addWidget(GridShouXie);
    layout->addLayout(buttons);
    connect(BtnUndo, &QPushButton::clicked, this, [this] { ImgShouXie->Undo(); });
    connect(BtnClear, &QPushButton::clicked, this, [this] { ImgShouXie->Clear(); });
    connect(GridShouXie, &QTableWidget::cellClicked, this, [this](int, int col) { Pick(col); });
    ImgShouXie->OnStroke = [this] { Recognise(); };
    // With no ink yet this only puts blank items into the ten cells.
    Recognise();
}

void TFrmShouXie::Recognise() {
    // Without ink candidates_ is not asked, and the empty list blanks every cell below, so no
    // earlier candidates stay behind.
    shown_ =
        ImgShouXie->Strokes().empty() || !candidates_ ? std::vector<std::string>{} : candidates_(ImgShouXie->Strokes());
    for (int i = 0; i < GridShouXie->columnCount(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        auto* item = new QTableWidgetItem(k < shown_.size() ? FromGbk(shown_[k]) : QString());
        item->setTextAlignment(Qt::AlignCenter);
        // The tip names the key that picks the cell: 1 for the first, up to 9, then 0 for the
        // tenth, as 10 % 10 is 0. keyPressEvent holds the reverse mapping, so the two must change
        // together.
        item->setToolTip(k < shown_.size() ? QString::number((i + 1) % 10) : QString());
        GridShouXie->setItem(0, i, item);
    }
    // Makes the first candidate the one Enter picks.
    if (!shown_.empty()) GridShouXie->setCurrentCell(0, 0);
}

void TFrmShouXie::Pick(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= shown_.size()) return;
    // Copied before Clear, which runs Recognise through OnStroke and so replaces shown_; a
    // reference would dangle. Clearing first also leaves the pad empty for the next character,
    // even if pick_ throws.
    const std::string ch = shown_[static_cast<std::size_t>(i)];
    ImgShouXie->Clear();
    if (pick_) Guarded(this, [&] { pick_(ch); });
}

void TFrmShouXie::keyPressEvent(QKeyEvent* e) {
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Key 5 gives index 4 and key 0 gives 9; Pick ignores an index that has no candidate.
        Pick(e->key() == Qt::Key_0 ? 9 : e->key() - Qt::Key_1);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Pick(std::max(0, GridShouXie->currentColumn()));
        return;
    }
    if (e->key() == Qt::Key_Backspace) {
        ImgShouXie->Undo();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFrmShouXie::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Spontaneous hides come from the window system, such as minimising, and are not reported. The
    // rectangle joins pos(), which includes the window frame, with size(), which does not: the
    // pair that move() and resize() take.
    if (OnHide && !e->spontaneous()) OnHide(QRect(pos(), size()));
}

}  // namespace qj::forms
