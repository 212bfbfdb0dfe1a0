#pragma once
// Drawing stroke order with Qt: each stroke's outline as a path, the stroke being written
// shown as far as the brush has come along its centre line.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <vector>

#include "detail/StrokeData.h"

namespace qj::forms {

struct TStrokePaths {
    std::vector<QPainterPath> outlines;  // on the 1024 grid
    std::vector<QPolygonF> medians;
    std::vector<double> lengths;
    std::vector<bool> radical;
    int Count() const { return static_cast<int>(outlines.size()); }
};

TStrokePaths MakeStrokePaths(const detail::StrokeOrder& strokes);

struct TStrokeLook {
    QColor paper{255, 255, 255};
    QColor guide{230, 160, 160};   // the 田 grid
    QColor shadow{221, 221, 221};  // strokes not yet written
    QColor ink{0, 0, 0};
    QColor radical{200, 16, 46};  // the radical's strokes
    bool drawShadow = true;
};

// The part of stroke i's outline the brush has covered at progress (0 to 1) along its
// centre line: nothing at 0, the whole outline at 1.
QPainterPath WrittenPart(const TStrokePaths& paths, int i, double progress);

// Paints the character into the largest square centred in target: paper and guide, the
// strokes before `done` whole, stroke `done` written to `progress`, the rest as a shadow.
void PaintStrokes(QPainter& p, const TStrokePaths& paths, int done, double progress, const QRectF& target,
                  const TStrokeLook& look = {});

// The square of target the 1024 grid is drawn into.
QRectF StrokeSquare(const QRectF& target);

}  // namespace qj::forms
