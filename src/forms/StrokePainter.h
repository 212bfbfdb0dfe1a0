#pragma once
// Drawing stroke order with Qt: each stroke's outline as a path, the stroke being written
// shown as far as the brush has come along its centre line.
#include <QColor>
#include <QImage>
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

// Where the brush has been on stroke i at progress (0 to 1) along its centre line: the
// written part is the stroke's outline within it. Empty at 0.
QPainterPath BrushPath(const TStrokePaths& paths, int i, double progress);

// The frames of one character: what stays the same from one frame to the next (the paper,
// the strokes written, the shadow, the stroke being written in ink) is drawn once for each
// stroke and size, so that a frame costs its pixels, not the outlines' steps.
class TStrokeFrames {
public:
    // Paints the character into the largest square centred in target: paper and guide, the
    // strokes before `done` whole, stroke `done` written to `progress`, the rest as a shadow.
    void Paint(QPainter& p, const TStrokePaths& paths, int done, double progress, const QRectF& target,
               const TStrokeLook& look = {});
    // The paths changed: draw everything anew.
    void Forget() { done_ = -1; }

private:
    void Draw(const TStrokePaths& paths, int done, QSizeF side, qreal ratio, const TStrokeLook& look);
    QImage still_, current_;
    int done_ = -1;
    QSize pixels_;
};

// One frame with nothing kept.
void PaintStrokes(QPainter& p, const TStrokePaths& paths, int done, double progress, const QRectF& target,
                  const TStrokeLook& look = {});

// The square of target the 1024 grid is drawn into.
QRectF StrokeSquare(const QRectF& target);

}  // namespace qj::forms
