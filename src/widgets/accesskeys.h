#pragma once

#include <QSet>
#include <QString>

class QMenu;
class QWidget;

// Access keys in every interface language. The texts come from the language files without marks, so the
// keys are chosen when a window or menu is shown, as desktop toolkits do it: a text keeps a key it already
// has, and every other text takes the first letter of its own that no other text of the window (or menu)
// uses yet.
namespace accessKeys {
// text with a key: unchanged when it has one; else '&' before its first letter that is neither in used nor
// in reserved (both in lower case), and no key when every letter is taken. The key chosen or found is added
// to used. A '&' of a text without a key is shown as it is (written "&&").
QString withKey(const QString& text, QSet<QChar>& used, const QSet<QChar>& reserved = {});

// The key a text has ('&' before a letter or digit), in lower case; a null character if none.
QChar keyOf(const QString& text);

// text as it reads on screen: the key's mark taken away, "&&" shown as "&". For a text that is not a
// button's or a menu item's, such as a window title made from a menu item's text.
QString withoutKey(const QString& text);

// Every button of the window (its menu bar's titles keep their keys and count as used); a key that two
// texts have stays with the first. In a window with a text box, Alt+A, Alt+O, Alt+U and Alt+S type umlauts
// and ß, so buttons there do not take those letters.
void assign(QWidget* window);
// Every item of the menu.
void assign(QMenu* menu);

// From now on every window and menu gets its keys when it is shown, and again when a button's text is
// changed while its window is open.
void assignEverywhere();
} // namespace accessKeys
