/*
 * Decides whether a drag carries a list file; acceptAsCopy relies on listPath returning an empty
 * string for none.
 */
#include "widgets/listdrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace listDrops {
QString listPath(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl& url : data->urls()) {
        // Web addresses are passed over, so a later local file in the same drag still counts.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (path.endsWith(QLatin1String(".txt"), Qt::CaseSensitive))
            return path;
    }
    return QString();
}

bool acceptAsCopy(QDropEvent* event, bool open)
{
    if (!open || !event->possibleActions().testFlag(Qt::CopyAction) ||
        listPath(event->mimeData()).isEmpty()) {
        event->ignore();
        return false;
    }
    // Set before accepting, so the source is told copy even if it proposed a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}
} // namespace listDrops
