#include "shell/recentlists.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

#include "core/listfiles.h"
#include "services/settingsstore.h"

namespace recentLists {
namespace {
QString valueName(int index)
{
    return QStringLiteral("RecentList%1").arg(index + 1);
}

QStringList readFrom(const std::function<QString(const QString&)>& read)
{
    QStringList lists;
    for (int i = 0; i < maxLists; ++i) {
        const QString path = read(valueName(i));
        if (!path.isEmpty() && !lists.contains(path))
            lists.append(path);
    }
    return lists;
}

// Every slot is written, the unused ones empty, so that a shorter list leaves no older entry behind.
QList<std::pair<QString, QString>> valuesOf(const QStringList& lists)
{
    QList<std::pair<QString, QString>> values;
    for (int i = 0; i < maxLists; ++i)
        values.append({valueName(i), i < lists.size() ? lists.at(i) : QString()});
    return values;
}

void change(const std::function<QStringList(QStringList)>& edit)
{
    // Read and written in one step, so that two instances opening lists at once keep each other's.
    settingsStore::updateSettings(
        [&](const std::function<QString(const QString&)>& read) { return valuesOf(edit(readFrom(read))); });
}
} // namespace

QStringList withOpened(const QStringList& lists, const QString& path)
{
    QStringList result{path};
    for (const QString& list : lists)
        if (list != path && result.size() < maxLists)
            result.append(list);
    return result;
}

QStringList stored()
{
    return readFrom([](const QString& name) { return settingsStore::getSetting(name, QString()); });
}

void noteOpened(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The list opened last again (back from the list editor, say): nothing to write, and no wait for the
    // disk.
    if (stored().value(0) == absolute)
        return;
    change([&](const QStringList& lists) { return withOpened(lists, absolute); });
}

void forget(const QStringList& paths)
{
    change([&](QStringList lists) {
        for (const QString& path : paths)
            lists.removeAll(path);
        return lists;
    });
}
} // namespace recentLists

namespace {
// "Tiere.txt  [~/Listen]", the folder shortened in its middle when it is long; "&" is no access key here.
QString entryText(int number, const QString& path, const QFontMetrics& metrics)
{
    const QFileInfo info(path);
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QString home = QDir::homePath();
    if (folder == home || folder.startsWith(home + QLatin1Char('/')))
        folder = QLatin1Char('~') + folder.mid(home.size());
    folder = metrics.elidedText(folder, Qt::ElideMiddle, metrics.horizontalAdvance(QLatin1Char('x')) * 50);
    QString name = info.fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    folder.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2  [%3]").arg(number).arg(name, folder);
}
} // namespace

RecentListsMenu::RecentListsMenu(QMenu* menu, QAction* before, QAction* openList,
                                 std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), m_menu(menu), m_openList(openList), m_open(std::move(open))
{
    m_separator = new QAction(this);
    m_separator->setSeparator(true);
    m_separator->setObjectName(QStringLiteral("mnuRecentLine"));
    menu->insertAction(before, m_separator);
    m_separator->setVisible(false);
    connect(menu, &QMenu::aboutToShow, this, &RecentListsMenu::refresh);
}

void RecentListsMenu::refresh()
{
    for (QAction* entry : std::as_const(m_entries))
        delete entry;
    m_entries.clear();
    QStringList shown;
    QStringList gone;
    for (const QString& path : recentLists::stored())
        (listFiles::fileExists(path) ? shown : gone).append(path);
    if (!gone.isEmpty())
        recentLists::forget(gone);

    const QFontMetrics metrics(m_menu->font());
    // Lists open only while Open List does: never during a test.
    const bool enabled = m_openList->isEnabled();
    for (int i = 0; i < shown.size(); ++i) {
        const QString path = shown.at(i);
        auto* entry = new QAction(entryText(i + 1, path, metrics), this);
        entry->setObjectName(QStringLiteral("mnuRecentList%1").arg(i + 1));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, this, [this, path] { open(path); });
        m_menu->insertAction(m_separator, entry);
        m_entries.append(entry);
    }
    m_separator->setVisible(!m_entries.isEmpty());
}

void RecentListsMenu::open(const QString& path)
{
    if (m_openList->isEnabled())
        m_open(path);
}
