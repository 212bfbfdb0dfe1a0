/*
 * Turns stroke data into Qt paths and paints a character partly written. MakeStrokePaths builds
 * the paths once, in units of the 1024 grid. For each frame, Paint puts down the kept still image
 * and then adds the stroke in progress, cut to the path that BrushPath gives. Draw remakes the two
 * kept images when the stroke number or the pixel size changes, so it has to run before anything
 * is painted from them.
 */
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
    // With the winding rule, parts of an outline that overlap in the same direction stay filled;
    // Qt's default odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// The centre line from its start up to the given length.
QPainterPath MedianUpTo(const QPolygonF& median, double length) {
    // value(0) gives a default point for an empty median, where indexing would be out of range.
    QPainterPath path(median.value(0));
    for (int i = 1; i < median.size() && length > 0; ++i) {
        const QPointF a = median[i - 1], b = median[i];
        const double seg = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (seg >= length) {
            // With segments of 100 and 50 and a length of 120, the first is taken whole, 20
            // remain, and the path ends 20/50 of the way along the second. Since length is above 0
            // here, seg is too, and the division is sound even when points repeat.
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
    // The four vectors run in parallel, one entry per stroke, and Count() looks at outlines alone;
    // a stroke must be added to all of them.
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

QPainterPath BrushPath(const TStrokePaths& paths, int i, double progress) {
    if (i < 0 || i >= paths.Count() || progress <= 0) return {};
    QPainterPathStroker brush;
    brush.setWidth(kBrushWidth);
    brush.setCapStyle(Qt::RoundCap);
    brush.setJoinStyle(Qt::RoundJoin);
    const QPolygonF& median = paths.medians[static_cast<std::size_t>(i)];
    // Progress above 1 counts as 1. The round cap carries the brush half its width, 95 units, past
    // the end of the centre line, so it reaches the ends of the outline beyond it.
    return brush.createStroke(MedianUpTo(median, paths.lengths[static_cast<std::size_t>(i)] * std::min(progress, 1.0)));
}

QRectF StrokeSquare(const QRectF& target) {
    const double side = std::min(target.width(), target.height());
    // A target of 300 by 200 at the origin gives a side of 200, placed at x 50, y 0.
    return {target.x() + (target.width() - side) / 2, target.y() + (target.height() - side) / 2, side, side};
}

void TStrokeFrames::Draw(const TStrokePaths& paths, int done, QSizeF side, qreal ratio, const TStrokeLook& look) {
    const QSize px(static_cast<int>(std::ceil(side.width() * ratio)),
                   static_cast<int>(std::ceil(side.height() * ratio)));
    still_ = QImage(px, QImage::Format_ARGB32_Premultiplied);
    still_.setDevicePixelRatio(ratio);
    current_ = QImage(px, QImage::Format_ARGB32_Premultiplied);
    current_.setDevicePixelRatio(ratio);
    // Must be clear outside the stroke, because this image is laid over the still one.
    current_.fill(Qt::transparent);
    const QRectF square(QPointF(0, 0), side);
    QPainter p(&still_);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(square, look.paper);
    // The 田 grid: a frame, and the middle lines dashed.
    p.setPen(QPen(look.guide, 1.5));
    p.drawRect(square.adjusted(0.75, 0.75, -0.75, -0.75));
    p.setPen(QPen(look.guide, 1, Qt::DashLine));
    p.drawLine(QPointF(square.center().x(), square.top()), QPointF(square.center().x(), square.bottom()));
    p.drawLine(QPointF(square.left(), square.center().y()), QPointF(square.right(), square.center().y()));
    QPainter c(&current_);
    c.setRenderHint(QPainter::Antialiasing);
    for (QPainter* q : {&p, &c}) {
        // Scaled only now, after the guide is drawn, so that the guide's pen widths stay in screen
        // units while the outlines come in grid units.
        q->scale(side.width() / kGrid, side.height() / kGrid);
        q->setPen(Qt::NoPen);
    }
    for (int i = 0; i < paths.Count(); ++i) {
        const QColor ink = paths.radical[static_cast<std::size_t>(i)] ? look.radical : look.ink;
        const QPainterPath& outline = paths.outlines[static_cast<std::size_t>(i)];
        // Stroke `done` itself also gets its shadow here, which shows until the ink from current_
        // covers it. When done equals Count(), every stroke is in the still image and current_
        // stays empty.
        if (i < done) p.fillPath(outline, ink);
        else if (look.drawShadow) p.fillPath(outline, look.shadow);
        if (i == done) c.fillPath(outline, ink);
    }
}

void TStrokeFrames::Paint(QPainter& p, const TStrokePaths& paths, int done, double progress, const QRectF& target,
                          const TStrokeLook& look) {
    const QRectF square = StrokeSquare(target);
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QSize px(static_cast<int>(std::ceil(square.width() * ratio)),
                   static_cast<int>(std::ceil(square.height() * ratio)));
    // Only the stroke number and the pixel size are compared. A caller that changes the paths or
    // the look must call Forget() first, or the old images are painted again.
    if (done != done_ || px != pixels_) {
        Draw(paths, done, square.size(), ratio, look);
        done_ = done;
        pixels_ = px;
    }
    p.save();
    p.drawImage(square.topLeft(), still_);
    if (done >= 0 && done < paths.Count() && progress > 0) {
        if (progress >= 1) {
            p.drawImage(square.topLeft(), current_);
        } else {
            // The stroke in ink, seen through where the brush has been.
            const QTransform outer = p.transform();
            // A texture brush starts at the painter's origin, so the origin moves to the square's
            // corner to line the ink up with the still image.
            p.translate(square.topLeft());
            QBrush ink(current_);
            p.setRenderHint(QPainter::Antialiasing);
            // A texture brush also repeats, and the wide brush can run over the edge, where it
            // would paint pieces of the next copy.
            p.setClipRect(QRectF(QPointF(0, 0), square.size()));
            p.scale(square.width() / kGrid, square.height() / kGrid);
            // Undoes the painter's scale for the image, which is already at its final size: for a
            // side of 256 the painter scales by 0.25 and the ink by 4.
            ink.setTransform(QTransform::fromScale(kGrid / square.width(), kGrid / square.height()));
            p.fillPath(BrushPath(paths, done, progress), ink);
            p.setTransform(outer);
        }
    }
    p.restore();
}

void PaintStrokes(QPainter& p, const TStrokePaths& paths, int done, double progress, const QRectF& target,
                  const TStrokeLook& look) {
    // A new TStrokeFrames has done_ at -1, so any stroke number from 0 up makes it draw its images
    // first.
    TStrokeFrames().Paint(p, paths, done, progress, target, look);
}

}  // namespace qj::forms
