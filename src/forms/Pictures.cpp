#include "Pictures.h"

namespace qj::forms {

QPixmap Picture(const QString& name, int width, int height) {
    // The picture at its size; a screen that scales by 2 takes the @2x file beside it.
    return QIcon(QStringLiteral(":/pictures/%1-%2x%3.png").arg(name).arg(width).arg(height)).pixmap(width, height);
}

QIcon AppIcon() {
    QIcon icon;
    // The sizes a title bar and a task bar show; the larger ones are installed for the desktop.
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/pictures/qingjian-%1x%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace qj::forms
