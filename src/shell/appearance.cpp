/*
 * Loads the program's pictures from Qt resources by fixed paths, the icon and the program picture
 * from the same file; a pixmap whose resource cannot be loaded comes back null.
 */
#include "shell/appearance.h"

QIcon appearance::programIcon()
{
    return QIcon(QStringLiteral(":/pictures/icon.png"));
}

QPixmap appearance::programPicture()
{
    return QPixmap(QStringLiteral(":/pictures/icon.png"));
}

QPixmap appearance::splashPicture()
{
    return QPixmap(QStringLiteral(":/pictures/splash.png"));
}

QPixmap appearance::backgroundPicture()
{
    return QPixmap(QStringLiteral(":/pictures/background.png"));
}

QPixmap appearance::tickPicture()
{
    return QPixmap(QStringLiteral(":/pictures/tick.png"));
}

QPixmap appearance::crossPicture()
{
    return QPixmap(QStringLiteral(":/pictures/cross.png"));
}
