#pragma once
// Our own pictures, drawn as SVG and rendered at the sizes the window uses.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace qj::forms {

QPixmap Picture(const QString& name, int width, int height);  // name without ".svg"
QIcon AppIcon();  // 32 x 32 and 16 x 16

}  // namespace qj::forms
