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

namespace {
const QSet<QChar> umlautLetters{u'a', u'o', u'u', u's'};

void assignTo(QAbstractButton* button, QSet<QChar>& used, const QSet<QChar>& reserved)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    const QString keyed = withKey(text, used, reserved);
    if (keyed != text)
        button->setText(keyed);
}

bool needsKey(const QString& text)
{
    return !text.isEmpty() && keyOf(text).isNull();
}

// Watches the whole application: a window or menu being shown, a button painting a text without a key.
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
            // A button's text was set anew while its window is open ("Start test" becomes "End Test").
            if (auto* button = qobject_cast<QAbstractButton*>(watched); button && needsKey(button->text()))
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
        for (const QAction* title : bar->actions())
            (void)withKey(title->text(), used); // only counts the keys the titles have
    }
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    // Keys already given stay where they are; the texts without one take what is left.
    for (QAbstractButton* button : buttons) {
        if (button->window() == window && !keyOf(button->text()).isNull())
            used.insert(keyOf(button->text()));
    }
    const QSet<QChar> reserved = window->findChild<QLineEdit*>() ? umlautLetters : QSet<QChar>();
    for (QAbstractButton* button : buttons) {
        if (button->window() == window)
            assignTo(button, used, reserved);
    }
}

void assign(QMenu* menu)
{
    QSet<QChar> used;
    const QList<QAction*> items = menu->actions();
    for (const QAction* item : items) {
        if (!keyOf(item->text()).isNull())
            used.insert(keyOf(item->text()));
    }
    for (QAction* item : items) {
        if (item->isSeparator() || item->text().isEmpty())
            continue;
        const QString keyed = withKey(item->text(), used);
        if (keyed != item->text())
            item->setText(keyed);
    }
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
