#include "StrokePainter.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

namespace qj::forms {
namespace {

constexpr double kGrid = 1024;
// The brush is wider than any stroke of the data, so that it covers a stroke's width
// wherever its centre line runs.
constexpr double kBrushWidth = 190;

QPointF P(detail::StrokePoint p) { return {p.x, p.y}; }

QPainterPath Outline(const detail::Stroke& s) {
    QPainterPath path;
    for (const detail::OutlineStep& step : s.outline) {
        switch (step.op) {
            case detail::OutlineOp::Move: path.moveTo(P(step.p[0])); break;
            case detail::OutlineOp::Line: path.lineTo(P(step.p[0])); break;
            case detail::OutlineOp::Quad: path.quadTo(P(step.p[0]), P(step.p[1])); break;
            case detail::OutlineOp::Cubic: path.cubicTo(P(step.p[0]), P(step.p[1]), P(step.p[2])); break;
            case detail::OutlineOp::Close: path.closeSubpath(); break;
        }
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

// The centre line from its start up to the given length.
QPainterPath MedianUpTo(const QPolygonF& median, double length) {
    QPainterPath path(median.value(0));
    for (int i = 1; i < median.size() && length > 0; ++i) {
        const QPointF a = median[i - 1], b = median[i];
        const double seg = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (seg >= length) {
            path.lineTo(a + (b - a) * (length / seg));
            break;
        }
        path.lineTo(b);
        length -= seg;
    }
    return path;
}

}  // namespace

TStrokePaths MakeStrokePaths(const detail::StrokeOrder& strokes) {
    TStrokePaths paths;
    for (const detail::Stroke& s : strokes) {
        paths.outlines.push_back(Outline(s));
        QPolygonF median;
        for (detail::StrokePoint p : s.median) median << P(p);
        paths.medians.push_back(median);
        paths.lengths.push_back(detail::MedianLength(s.median));
        paths.radical.push_back(s.radical);
    }
    return paths;
}

QPainterPath WrittenPart(const TStrokePaths& paths, int i, double progress) {
    if (i < 0 || i >= paths.Count() || progress <= 0) return {};
    const QPainterPath& outline = paths.outlines[static_cast<std::size_t>(i)];
    if (progress >= 1) return outline;
    QPainterPathStroker brush;
    brush.setWidth(kBrushWidth);
    brush.setCapStyle(Qt::RoundCap);
    brush.setJoinStyle(Qt::RoundJoin);
    const QPolygonF& median = paths.medians[static_cast<std::size_t>(i)];
    const QPainterPath covered =
        brush.createStroke(MedianUpTo(median, paths.lengths[static_cast<std::size_t>(i)] * progress));
    return outline.intersected(covered);
}

QRectF StrokeSquare(const QRectF& target) {
    const double side = std::min(target.width(), target.height());
    return {target.x() + (target.width() - side) / 2, target.y() + (target.height() - side) / 2, side, side};
}

void PaintStrokes(QPainter& p, const TStrokePaths& paths, int done, double progress, const QRectF& target,
                  const TStrokeLook& look) {
    const QRectF square = StrokeSquare(target);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(square, look.paper);
    // The 田 grid: a frame, and the middle lines dashed.
    QPen frame(look.guide, 1.5);
    p.setPen(frame);
    p.drawRect(square.adjusted(0.75, 0.75, -0.75, -0.75));
    QPen dashed(look.guide, 1, Qt::DashLine);
    p.setPen(dashed);
    p.drawLine(QPointF(square.center().x(), square.top()), QPointF(square.center().x(), square.bottom()));
    p.drawLine(QPointF(square.left(), square.center().y()), QPointF(square.right(), square.center().y()));

    p.translate(square.topLeft());
    p.scale(square.width() / kGrid, square.height() / kGrid);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < paths.Count(); ++i) {
        const QColor ink = paths.radical[static_cast<std::size_t>(i)] ? look.radical : look.ink;
        const QPainterPath& outline = paths.outlines[static_cast<std::size_t>(i)];
        if (i < done) {
            p.fillPath(outline, ink);
            continue;
        }
        if (look.drawShadow) p.fillPath(outline, look.shadow);
        if (i == done && progress > 0) p.fillPath(WrittenPart(paths, i, progress), ink);
    }
    p.restore();
}

}  // namespace qj::forms
