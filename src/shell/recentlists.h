#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class frmLexomand;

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

// The recent lists in the main window's File menu, above Exit: rebuilt each time the menu opens, lists whose
// files have gone are dropped then, and choosing one opens it as Open List does.
class RecentListsMenu : public QObject
{
    Q_OBJECT

public:
    explicit RecentListsMenu(frmLexomand* window);

    void refresh();
    // The entries shown now, newest first.
    const QList<QAction*>& entries() const { return m_entries; }

private:
    void open(const QString& path);

    frmLexomand* m_window;
    QAction* m_separator;
    QList<QAction*> m_entries;
};
