#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

// The lists opened last in the main window, newest first, kept in the settings ("RecentList1" to
// "RecentList5"), so that every instance of the program sees the same ones.
namespace recentLists {
constexpr int maxLists = 5;
QStringList stored();
// Puts the list first (by its absolute path), once, and keeps the newest maxLists.
void noteOpened(const QString& path);
// Drops these paths from the stored ones.
void forget(const QStringList& paths);
// The order rule alone: path first, its older place dropped, at most maxLists.
QStringList withOpened(const QStringList& lists, const QString& path);
} // namespace recentLists

// The recent lists in a File menu, above the item `before`: rebuilt each time the menu opens, lists whose
// files have gone are dropped then. They can be chosen only while `openList` (the menu's Open List) is
// enabled, and choosing one hands its path to `open`.
class RecentListsMenu : public QObject
{
    Q_OBJECT

public:
    RecentListsMenu(QMenu* menu, QAction* before, QAction* openList, std::function<void(const QString&)> open,
                    QObject* parent);

    void refresh();
    // The entries shown now, newest first.
    const QList<QAction*>& entries() const { return m_entries; }

private:
    void open(const QString& path);

    QMenu* m_menu;
    QAction* m_openList;
    std::function<void(const QString&)> m_open;
    QAction* m_separator;
    QList<QAction*> m_entries;
};
