#include "Controls.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyledItemDelegate>

#include "Pictures.h"
#include "QtText.h"

namespace qj::forms {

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
