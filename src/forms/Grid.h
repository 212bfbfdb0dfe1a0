#pragma once
// The result grids: a string grid holding GBK cells.
#include <QAbstractTableModel>
#include <QTableView>
#include <string>
#include <vector>

namespace qj::forms {

class TGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Reset(int cols, int rows, std::vector<std::string> cells);
    void SetCell(int col, int row, std::string gbk);
    const std::string& Cell(int col, int row) const;

private:
    int cols_ = 0, rows_ = 0;
    std::vector<std::string> cells_;  // GBK, row by row
};

// A grid of text cells without fixed rows or columns; single-cell selection. A left double
// click, Enter or Space on the current cell is its "double click"; a right click leaves the
// current cell where it is.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent, int colCount, int rowCount, int defaultColWidth, int defaultRowHeight);

    int ColCount() const { return model_.columnCount(); }
    int RowCount() const { return model_.rowCount(); }
    int DefaultColWidth() const { return defaultColWidth_; }
    // New shape and contents at once, cells row by row (GBK).
    void SetCells(int cols, int rows, std::vector<std::string> cells);
    const std::string& Cell(int col, int row) const { return model_.Cell(col, row); }
    void SetCell(int col, int row, std::string gbk) { model_.SetCell(col, row, std::move(gbk)); }
    // The current cell, (-1, -1) when there is none.
    int Col() const;
    int Row() const;
    void SelectCell(int col, int row);

signals:
    void DblClick();
    void MouseUp(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TGridModel model_;
    int defaultColWidth_;
};

}  // namespace qj::forms
