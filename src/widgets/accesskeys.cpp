#include "widgets/accesskeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace accessKeys {
QChar keyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1).isLetterOrNumber())
            return text.at(i + 1).toLower();
        if (text.at(i + 1) == u'&')
            ++i; // "&&" is a literal '&'
    }
    return QChar();
}

QString withKey(const QString& text, QSet<QChar>& used, const QSet<QChar>& reserved)
{
    if (const QChar key = keyOf(text); !key.isNull()) {
        used.insert(key);
        return text;
    }
    // Every '&' of a text without a key is a literal one, written "&&" so that it shows as it is.
    QString keyed;
    bool keyGiven = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (character == u'&') {
            keyed += QStringLiteral("&&");
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                ++i;
            continue;
        }
        const QChar letter = character.toLower();
        if (!keyGiven && character.isLetter() && !used.contains(letter) && !reserved.contains(letter)) {
            used.insert(letter);
            keyed += u'&';
            keyGiven = true;
        }
        keyed += character;
    }
    return keyed;
}

QString withoutKey(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            if (text.at(i + 1) == u'&') {
                plain += u'&';
                ++i;
                continue;
            }
            if (text.at(i + 1).isLetterOrNumber())
                continue;
        }
        plain += text.at(i);
    }
    return plain;
}

namespace {
const QSet<QChar> umlautLetters{u'a', u'o', u'u', u's'};
// The text a button had when its window's keys were last given: a button painting another text was given
// a new one since ("Start test" becomes "End Test").
constexpr char keyedTextProperty[] = "accessKeysText";

// Keeps the keys the texts have, in order, where no earlier text (or a taken key) has them; a text whose key
// is taken loses it, so that it gets a free one.
template <typename Item> void keepUniqueKeys(const QList<Item*>& items, QSet<QChar>& used)
{
    for (Item* item : items) {
        const QChar key = keyOf(item->text());
        if (key.isNull())
            continue;
        if (used.contains(key))
            item->setText(withoutKey(item->text()));
        else
            used.insert(key);
    }
}

template <typename Item>
void giveFreeKeys(const QList<Item*>& items, QSet<QChar>& used, const QSet<QChar>& reserved)
{
    for (Item* item : items) {
        if (item->text().isEmpty())
            continue;
        const QString keyed = withKey(item->text(), used, reserved);
        if (keyed != item->text())
            item->setText(keyed);
    }
}

// Watches the whole application: a window or menu being shown, a button painting a text given since.
class Assigner : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched))
                assign(menu);
            else if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
                assign(widget);
        } else if (event->type() == QEvent::Paint) {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (button && button->property(keyedTextProperty).toString() != button->text())
                assign(button->window());
        }
        return false;
    }
};
} // namespace

void assign(QWidget* window)
{
    QSet<QChar> used;
    if (auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (const QAction* title : bar->actions()) {
            if (const QChar key = keyOf(title->text()); !key.isNull())
                used.insert(key);
        }
    }
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() == window)
            buttons << button;
    }
    const QSet<QChar> reserved = window->findChild<QLineEdit*>() ? umlautLetters : QSet<QChar>();
    keepUniqueKeys(buttons, used);
    giveFreeKeys(buttons, used, reserved);
    for (QAbstractButton* button : buttons)
        button->setProperty(keyedTextProperty, button->text());
}

void assign(QMenu* menu)
{
    QSet<QChar> used;
    QList<QAction*> items;
    for (QAction* item : menu->actions()) {
        if (!item->isSeparator())
            items << item;
    }
    keepUniqueKeys(items, used);
    giveFreeKeys(items, used, {});
}

void assignEverywhere()
{
    static Assigner* assigner = nullptr;
    if (!assigner) {
        assigner = new Assigner(qApp);
        qApp->installEventFilter(assigner);
    }
}
} // namespace accessKeys
