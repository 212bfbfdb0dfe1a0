#include "Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace qj::forms {

QPixmap Picture(const QString& name, int width, int height) {
    QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(name));
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    return pm;
}

QIcon AppIcon() {
    QIcon icon;
    icon.addPixmap(Picture(QStringLiteral("qingjian"), 32, 32));
    icon.addPixmap(Picture(QStringLiteral("qingjian"), 16, 16));
    return icon;
}

}  // namespace qj::forms
