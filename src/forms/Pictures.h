#pragma once
// Our own pictures, drawn as SVG and rendered at build time at the sizes the windows use.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace qj::forms {

QPixmap Picture(const QString& name, int width, int height);  // name without ".svg"
QIcon AppIcon();                                              // 16 x 16, 32 x 32 and 48 x 48

}  // namespace qj::forms
