#include "widgets/appearance.h"

// The pictures are compiled into the static library, whose resources must be registered by hand.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace {
QString picture(const char* name)
{
    static const bool registered = (initPictures(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/pictures/") + QLatin1String(name);
}
} // namespace

QIcon appearance::programIcon()
{
    return QIcon(picture("icon.png"));
}

QPixmap appearance::programPicture()
{
    return QPixmap(picture("icon.png"));
}

QPixmap appearance::splashPicture()
{
    return QPixmap(picture("splash.png"));
}

QPixmap appearance::backgroundPicture()
{
    return QPixmap(picture("background.png"));
}

QPixmap appearance::tickPicture()
{
    return QPixmap(picture("tick.png"));
}

QPixmap appearance::crossPicture()
{
    return QPixmap(picture("cross.png"));
}
