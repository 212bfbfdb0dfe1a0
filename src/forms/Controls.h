#pragma once
// The factory of the windows' controls, and the program's fonts and colours.
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "Grid.h"
#include "TextPanes.h"

namespace qj::forms {

// Puts the program's style over the application's, once; a window calls it before it makes
// its first control.
void UseProgramStyle();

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
