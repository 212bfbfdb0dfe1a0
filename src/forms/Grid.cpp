#include "Grid.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHash>
#include <QPainter>
#include <QStaticText>

#include "QtText.h"

namespace qj::forms {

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
        // Each text laid out once: a grid repaints the same few characters after every search.
        if (o.font != font_) {
            laidOut_.clear();
            font_ = o.font;
        }
        auto it = laidOut_.find(text);
        if (it == laidOut_.end()) {
            if (laidOut_.size() > 4096) laidOut_.clear();
            QStaticText st(text);
            st.setTextFormat(Qt::PlainText);
            st.prepare(QTransform(), o.font);
            it = laidOut_.insert(text, st);
        }
        const QRect r = o.rect.adjusted(2, 0, 0, 0);
        const QSizeF size = it->size();
        p->drawStaticText(QPointF(r.left(), r.top() + (r.height() - size.height()) / 2), *it);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override { return o.rect.size(); }

private:
    mutable QFont font_;
    mutable QHash<QString, QStaticText> laidOut_;
};

}  // namespace

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount, int defaultColWidth, int defaultRowHeight)
    : QTableView(parent), model_(this), defaultColWidth_(defaultColWidth) {
    setItemDelegate(new TCellDelegate(this));
    // Headers hidden and sized before the model comes: a shown header measures the label of
    // every section it is given, which is most of what building a grid costs.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    model_.Reset(colCount, rowCount, {});
    setModel(&model_);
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

}  // namespace qj::forms
