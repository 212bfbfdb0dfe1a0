#pragma once
// The few controls the forms need beyond Qt's own: a string grid holding GBK cells,
// a labelled edit, a cheap progress bar, a splitter that shuts the grid, a text pane
// and a clickable picture.
#include <QAbstractTableModel>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>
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

// A one-line edit with its label to the left, 3 pixels away.
class TLabeledEdit : public QLineEdit {
public:
    TLabeledEdit(QWidget* parent, const std::string& labelGbk);
    void SetBounds(int x, int y, int w, int h);
    QLabel* EditLabel;
};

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
};

class TDockPage;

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

// A multi-line text pane; its text is GBK with CR LF line ends.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent) : QPlainTextEdit(parent) {}
    std::string Text() const;
    void SetText(const std::string& gbk);
};

// A read-only text of a set number of lines in a pane of fixed size. Every line gets the
// same height, so that the lines fit whatever the spacing of the font that stands in.
class TFixedMemo : public QTextEdit {
public:
    TFixedMemo(QWidget* parent, int lineHeight);
    int LineHeight() const { return lineHeight_; }
    std::string Text() const;
    void SetText(const std::string& gbk);

private:
    int lineHeight_;
};

// A picture that reports clicks.
class TImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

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

// The factory of the windows' controls: named, placed, in the program's looks.
// A pick-only list showing visibleItems entries when dropped down, rowHeight pixels each
// (0: the font's).
QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry, int visibleItems, int rowHeight = 0);
QLabel* MakeLabel(QWidget* parent, const char* name, const char* gbkText, const QRect& geometry);
QPushButton* MakeButton(QWidget* parent, const char* name, const char* gbkText, const QRect& geometry,
                        const QString& picture = {}, const QSize& pictureSize = QSize(16, 16));
TLabeledEdit* MakeEdit(QWidget* parent, const char* name, const char* gbkLabel, const QRect& geometry,
                       int fontHeight = 0);
// A detail pane: white 宋体 19 on black, wrapped, a vertical scroll bar.
void StyleMemo(TMemo* memo);
// A result grid: blue 宋体 of the given height.
void StyleGrid(TStringGrid* grid, int fontHeight);

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// The program's fonts: 宋体 where it exists, a CJK fallback otherwise.
QFont SongTi(int pixelHeight, bool bold = false);

// Text colour (labels, buttons, edits), and the background of text panes when given.
void SetColours(QWidget* w, const QColor& text, const QColor& base = QColor());

}  // namespace qj::forms
