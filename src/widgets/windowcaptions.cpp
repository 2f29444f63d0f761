/*
 * Cuts a list's path down to its bare name by plain string searches, without touching the disk.
 */
#include "widgets/windowcaptions.h"

#include <QWidget>

QString windowCaptions::listCaptionName(const QString& path)
{
    // With neither separator both searches give -1, and mid(0) keeps the whole path.
    const qsizetype separator =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const QString fileName = path.mid(separator + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

void windowCaptions::setListCaption(QWidget* window, const QString& prefix, const QString& path)
{
    window->setWindowTitle(prefix + QLatin1Char('\'') + listCaptionName(path) + QLatin1Char('\''));
}
