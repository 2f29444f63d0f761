#pragma once

#include <QSet>
#include <QString>

class QMenu;
class QWidget;

// Access keys in every interface language. The texts come from the language files without marks, so the
// keys are chosen when a window or menu is shown, as desktop toolkits do it: a text keeps a key it already
// has, and every other text takes a letter that no other text of the window (or menu) uses yet. A key is
// always a plain ASCII letter: many keyboards the learners use have no key for Ä or Ü.
namespace accessKeys {
// The letters of text in the order they are tried as its key, each once, in lower case: the first letters
// of the words that name the thing (the words not in sharedWords, such as the "Open" every item of a File
// menu begins with), then the other letters of those words, then the first letters of the shared words,
// then every other letter. Only ASCII letters; sharedWords in lower case.
QList<QChar> candidateKeys(const QString& text, const QSet<QString>& sharedWords = {});

// text with a key: unchanged when it has one; else '&' before the first of its candidate keys that is
// neither in used nor in reserved (both in lower case), and no key when every one is taken. The key chosen
// or found is added to used. A '&' of a text without a key is shown as it is (written "&&").
QString withKey(const QString& text, QSet<QChar>& used, const QSet<QChar>& reserved = {},
                const QSet<QString>& sharedWords = {});

// Keys for the texts of one window or menu, in order. A text keeps a key it has unless an earlier text has
// it (or it is in used); every other text takes its best free candidate, where a word that two or more of
// the texts share counts as naming nothing. A text whose candidates are all taken moves an earlier new key
// to another free letter if that frees one; only then does it take a reserved letter. Adds every key to
// used.
QStringList withKeys(const QStringList& texts, QSet<QChar>& used, const QSet<QChar>& reserved = {});

// The key a text has ('&' before a letter or digit), in lower case; a null character if none.
QChar keyOf(const QString& text);

// text as it reads on screen: the key's mark taken away, "&&" shown as "&". For a text that is not a
// button's or a menu item's, such as a window title made from a menu item's text.
QString withoutKey(const QString& text);

// Every button of the window (its menu bar's titles keep their keys and count as used); a key that two
// texts have stays with the first. A button without a text of its own takes its key through the label
// whose buddy it is. So does a value box (a spin box) through its label. In a window with a text box, Alt+A,
// Alt+O, Alt+U and Alt+S type umlauts and ß, so buttons there take those letters only when no other is left.
void assign(QWidget* window);
// Every item of the menu.
void assign(QMenu* menu);

// From now on every window and menu gets its keys when it is shown, and again when a button's text is
// changed while its window is open.
void assignEverywhere();
} // namespace accessKeys
