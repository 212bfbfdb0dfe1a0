#include "Controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>

#include "Pictures.h"
#include "QtText.h"

namespace qj::forms {

namespace {

// The program's style, over the one the desktop or the user picked: pick-only lists drop down
// as lists (the menu the style would open instead ignores the number of visible entries and
// the row height). The menu bar's button for menus that do not fit and Fusion's group box
// frame are drawn by us: the style's are PNG files, and the first PNG read loads every image
// decoder Qt has, SVG's and its library among them, on the way to the first window.
class TProgramStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        if (e == PE_FrameGroupBox && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
            return InTiles(o->rect, 20, p, [&] { DrawGroupBoxFrame(o, p, w); });
        if (e == PE_FrameTabWidget) return InTiles(o->rect, 90, p, [&] { QProxyStyle::drawPrimitive(e, o, p, w); });
        QProxyStyle::drawPrimitive(e, o, p, w);
    }

    int styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, o, w, r);
    }
    QIcon standardIcon(StandardPixmap p, const QStyleOption* o, const QWidget* w) const override {
        if (p == SP_ToolBarHorizontalExtensionButton && !(w ? w->isRightToLeft() : QGuiApplication::isRightToLeft()))
            return QIcon(Picture(QStringLiteral("more"), 16, 10));
        return QProxyStyle::standardIcon(p, o, w);
    }

private:
    // Qt's raster engine hands a run of 96 spans or more (a line 96 pixels long is 96 spans)
    // to helper threads, and starts the threads at the first such run: the window's first
    // paint waited for them. Frames of straight lines and flat fills, whose drawing leaves the
    // clip alone, are drawn a tile at a time, each clipped to fewer spans: the same pixels.
    // Only the tiles the paint covers: a search repaints the grid and the entry, not the frame.
    template <typename Draw>
    static void InTiles(const QRect& r, int rows, QPainter* p, Draw draw) {
        constexpr int kColumns = 90;
        if (r.height() <= rows && r.width() <= kColumns) return draw();
        const QRegion painted = p->paintEngine() ? p->paintEngine()->systemClip() : QRegion();
        const QTransform toDevice = p->deviceTransform();
        for (int y = r.top(); y <= r.bottom(); y += rows)
            for (int x = r.left(); x <= r.right(); x += kColumns) {
                const QRect tile(x, y, std::min(kColumns, r.right() + 1 - x), std::min(rows, r.bottom() + 1 - y));
                if (!painted.isEmpty() && !painted.intersects(toDevice.mapRect(tile))) continue;
                p->save();
                p->setClipRect(tile, Qt::IntersectClip);
                draw();
                p->restore();
            }
    }

    // Fusion's frame: a faint rounded line, a fainter one inside it, a trace of shade within,
    // below the title's line.
    void DrawGroupBoxFrame(const QStyleOption* o, QPainter* p, const QWidget* w) const {
        const auto* box = qobject_cast<const QGroupBox*>(w);
        const int titleMargin = 3;
        const int top = box && !box->isCheckable() && box->title().isEmpty()
                            ? titleMargin
                            : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), o->fontMetrics.height()) + titleMargin;
        const QRectF line = QRectF(o->rect.adjusted(0, top, 0, 0)).adjusted(1.5, 1.5, -0.5, -0.5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 0, 3));
        p->drawRoundedRect(line, 1.2, 1.2);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(QColor(0, 0, 0, 5), 1));
        p->drawRoundedRect(line.adjusted(1, 1, -1, -1), 1.2, 1.2);
        p->setPen(QPen(QColor(0x75, 0x75, 0x75, 0x32), 1));
        p->drawRoundedRect(line, 1.2, 1.2);
        p->restore();
    }
};

class TRowDelegate : public QStyledItemDelegate {
public:
    TRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return {QStyledItemDelegate::sizeHint(o, i).width(), height_};
    }

private:
    int height_;
};

// A list whose rows have a height of their own. The delegate goes in when the list first
// opens: setting it earlier builds the popup and its view while the window is being made.
class TTallRowList : public QComboBox {
public:
    TTallRowList(int rowHeight, QWidget* parent) : QComboBox(parent), rowHeight_(rowHeight) {}
    void showPopup() override {
        if (rowHeight_ > 0) {
            setItemDelegate(new TRowDelegate(rowHeight_, this));
            rowHeight_ = 0;
        }
        QComboBox::showPopup();
    }

private:
    int rowHeight_;
};

}  // namespace

void UseProgramStyle() {
    if (!dynamic_cast<TProgramStyle*>(QApplication::style())) QApplication::setStyle(new TProgramStyle);
}

QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry, int visibleItems, int rowHeight) {
    UseProgramStyle();
    QComboBox* c = Named(rowHeight > 0 ? new TTallRowList(rowHeight, parent) : new QComboBox(parent), name);
    c->setGeometry(geometry);
    c->setEditable(false);
    c->setMaxVisibleItems(visibleItems);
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
    // Han glyphs are drawn from their outlines, unhinted: fontconfig's usual slight hinting
    // runs FreeType's auto-hinter on every new glyph and at every new size, the most of a
    // chain's first paint and of the window's, for strokes that look the same at these sizes.
    f.setHintingPreference(QFont::PreferNoHinting);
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
