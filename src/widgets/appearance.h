#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, compiled in from data/pictures.
namespace appearance {
QIcon programIcon();
QPixmap programPicture();
QPixmap splashPicture();
QPixmap backgroundPicture();
QPixmap tickPicture();
QPixmap crossPicture();
} // namespace appearance
