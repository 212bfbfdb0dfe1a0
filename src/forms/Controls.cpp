#include "Controls.h"

#include <QApplication>
#include <QPointer>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionProgressBar>
#include <QTextBlock>
#include <QTextCursor>

#include "Pictures.h"
#include "QtText.h"

namespace qj::forms {

// ---- grid ----

QVariant TGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return FromGbk(Cell(index.column(), index.row()));
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TGridModel::Reset(int cols, int rows, std::vector<std::string> cells) {
    beginResetModel();
    cols_ = std::max(cols, 1);
    rows_ = std::max(rows, 1);
    cells.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_));
    cells_ = std::move(cells);
    endResetModel();
}

void TGridModel::SetCell(int col, int row, std::string gbk) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
    cells_[static_cast<std::size_t>(row) * cols_ + col] = std::move(gbk);
    emit dataChanged(index(row, col), index(row, col));
}

const std::string& TGridModel::Cell(int col, int row) const {
    static const std::string empty;
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return empty;
    return cells_[static_cast<std::size_t>(row) * cols_ + col];
}

namespace {

// Paints a cell as a string grid does: its text, on the highlight when it is the selected
// cell. The style's item painting costs many times more for the same pixels.
class TCellDelegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
        const bool selected = o.state & QStyle::State_Selected;
        if (selected) p->fillRect(o.rect, o.palette.brush(QPalette::Highlight));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) return;
        p->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(o.font);
        p->drawText(o.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override { return o.rect.size(); }
};

}  // namespace

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount, int defaultColWidth, int defaultRowHeight)
    : QTableView(parent), model_(this), defaultColWidth_(defaultColWidth) {
    setItemDelegate(new TCellDelegate(this));
    model_.Reset(colCount, rowCount, {});
    setModel(&model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a heading wider than its cell is cut, not replaced by dots
    setTabKeyNavigation(false);
    setAutoScroll(true);
    // The selected cell stays marked whether or not the grid has the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

void TStringGrid::SetCells(int cols, int rows, std::vector<std::string> cells) {
    const int c = Col(), r = Row();
    model_.Reset(cols, rows, std::move(cells));
    // The current cell stays where it was when it still exists, as a string grid's does.
    if (c >= 0 && r >= 0) SelectCell(std::min(c, ColCount() - 1), std::min(r, RowCount() - 1));
}

int TStringGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }
int TStringGrid::Row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void TStringGrid::SelectCell(int col, int row) {
    const QModelIndex i = model_.index(row, col);
    if (!i.isValid()) return;
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) return e->accept();
    QTableView::mousePressEvent(e);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) return e->accept();
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit DblClick();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::RightButton) QTableView::mouseReleaseEvent(e);
    emit MouseUp(e->button());
}

void TStringGrid::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        e->accept();
        if (currentIndex().isValid()) emit DblClick();
        return;
    }
    QTableView::keyPressEvent(e);
}

// ---- labelled edit ----

TLabeledEdit::TLabeledEdit(QWidget* parent, const std::string& labelGbk)
    : QLineEdit(parent), EditLabel(new QLabel(FromGbk(labelGbk), parent)) {
    EditLabel->setBuddy(this);
}

void TLabeledEdit::SetBounds(int x, int y, int w, int h) {
    setGeometry(x, y, w, h);
    EditLabel->adjustSize();
    EditLabel->move(x - 3 - EditLabel->width(), y + (h - EditLabel->height()) / 2);
}

// ---- progress bar ----

TProgressBar::TProgressBar(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

int TProgressBar::Extent(int pos) const {
    if (max_ <= min_) return 0;
    const long long span = max_ - min_;
    const long long p = std::clamp(pos, min_, max_) - min_;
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
    QPainter p(this);
    QStyleOptionProgressBar o;
    o.initFrom(this);
    o.minimum = min_;
    o.maximum = max_;
    o.progress = std::clamp(pos_, min_, max_);
    o.textVisible = false;
    style()->drawControl(QStyle::CE_ProgressBar, &o, &p, this);
}

// ---- splitter ----

TSplitter::TSplitter(TDockPage* page, QWidget* band) : QWidget(page), page_(page), band_(band) {
    setCursor(Qt::SizeVerCursor);
}

int TSplitter::Clamp(int wanted, int maxHeight) {
    if (wanted > maxHeight) wanted = maxHeight;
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
    const int maxHeight = page_->BandHeight(band_) + page_->FillHeight() - 30;
    page_->SetBandHeight(band_, Clamp(startHeight_ + y() + static_cast<int>(e->position().y()) - startY_, maxHeight));
}

void TSplitter::mouseReleaseEvent(QMouseEvent* e) {
    mouseMoveEvent(e);
    dragging_ = false;
}

// ---- text pane, picture ----

std::string TMemo::Text() const { return ToGbk(toPlainText()); }
void TMemo::SetText(const std::string& gbk) { setPlainText(FromGbk(gbk)); }

TFixedMemo::TFixedMemo(QWidget* parent, int lineHeight) : QTextEdit(parent), lineHeight_(lineHeight) {
    setReadOnly(true);
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

std::string TFixedMemo::Text() const { return ToGbk(toPlainText()); }

void TFixedMemo::SetText(const std::string& gbk) {
    setPlainText(FromGbk(gbk).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setLineHeight(lineHeight_, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(f);
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Clicked();
}

// ---- page of docked bands ----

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

void TDockPage::Relayout() {
    int y = 0;
    for (const Band& b : bands_) {
        b.w->setGeometry(0, y, width(), b.height);
        y += b.height;
    }
    if (fill_) fill_->setGeometry(0, y, width(), std::max(0, height() - y));
}

namespace {

// Pick-only lists drop down as lists: the menu the style would open instead ignores the
// number of visible entries and the row height.
class TListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, o, w, r);
    }
};

QStyle* ListStyle() {
    static QPointer<TListStyle> style;
    if (!style) {
        style = new TListStyle;
        style->setParent(qApp);
    }
    return style;
}

class TRowDelegate : public QStyledItemDelegate {
public:
    TRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return {QStyledItemDelegate::sizeHint(o, i).width(), height_};
    }

private:
    int height_;
};

}  // namespace

QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry, int visibleItems, int rowHeight) {
    auto* c = Named(new QComboBox(parent), name);
    c->setStyle(ListStyle());
    c->setGeometry(geometry);
    c->setEditable(false);
    c->setMaxVisibleItems(visibleItems);
    if (rowHeight > 0) c->setItemDelegate(new TRowDelegate(rowHeight, c));
    return c;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* gbkText, const QRect& geometry) {
    auto* l = Named(new QLabel(FromGbk(gbkText), parent), name);
    l->setGeometry(geometry);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* gbkText, const QRect& geometry,
                        const QString& picture, const QSize& pictureSize) {
    auto* b = Named(new QPushButton(FromGbk(gbkText), parent), name);
    b->setGeometry(geometry);
    if (!picture.isEmpty()) {
        b->setIcon(QIcon(Picture(picture, pictureSize.width(), pictureSize.height())));
        b->setIconSize(pictureSize);
    }
    return b;
}

TLabeledEdit* MakeEdit(QWidget* parent, const char* name, const char* gbkLabel, const QRect& geometry, int fontHeight) {
    auto* e = Named(new TLabeledEdit(parent, gbkLabel), name);
    if (fontHeight) e->setFont(SongTi(fontHeight));
    e->SetBounds(geometry.x(), geometry.y(), geometry.width(), geometry.height());
    return e;
}

void StyleMemo(TMemo* m) {
    m->setFont(SongTi(19));
    SetColours(m, Qt::white, Qt::black);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void StyleGrid(TStringGrid* g, int fontHeight) {
    g->setFont(SongTi(fontHeight));
    SetColours(g, QColor(0, 0, 255));
}

QFont SongTi(int pixelHeight, bool bold) {
    QFont f;
    // AR PL UMing is a 宋体 (Ming) face with 宋体's metrics, and lays text out faster than
    // the larger Noto Serif CJK, which stands in where it is missing.
    f.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

void SetColours(QWidget* w, const QColor& text, const QColor& base) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    if (base.isValid()) p.setColor(QPalette::Base, base);
    w->setPalette(p);
}

}  // namespace qj::forms
