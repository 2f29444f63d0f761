#include "widgets/accesskeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <functional>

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

namespace {
bool isAsciiLetter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z');
}

// The words of a text: its runs of letters, in lower case (a word of an umlaut counts as a word).
struct Word
{
    qsizetype start;
    QString lower;
};

QList<Word> wordsOf(const QString& text)
{
    QList<Word> words;
    for (qsizetype i = 0; i < text.size();) {
        if (!text.at(i).isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end).isLetter())
            ++end;
        words.append({i, text.mid(i, end - i).toLower()});
        i = end;
    }
    return words;
}

// text with '&' before the character at position, every other '&' doubled so that it shows as it is.
QString markedAt(const QString& text, qsizetype position)
{
    QString keyed;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (character == u'&') {
            keyed += QStringLiteral("&&");
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                ++i;
            continue;
        }
        if (i == position)
            keyed += u'&';
        keyed += character;
    }
    return keyed;
}

// The text with the key letter marked at the first place that letter is tried (a word's first letter
// where it is one).
QString withKeyLetter(const QString& text, QChar key, const QSet<QString>& sharedWords)
{
    const QList<Word> words = wordsOf(text);
    auto firstOf = [&](bool naming, bool initialOnly) -> qsizetype {
        for (const Word& word : words) {
            if (sharedWords.contains(word.lower) == naming)
                continue;
            for (qsizetype i = word.start; i < word.start + word.lower.size(); ++i) {
                if (text.at(i).toLower() == key)
                    return i;
                if (initialOnly)
                    break;
            }
        }
        return -1;
    };
    for (const auto& [naming, initialOnly] : {std::pair{true, true}, {true, false}, {false, true}}) {
        if (const qsizetype at = firstOf(naming, initialOnly); at >= 0)
            return markedAt(text, at);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).toLower() == key)
            return markedAt(text, i);
    }
    return text;
}

QSet<QString> sharedWordsOf(const QStringList& texts)
{
    QSet<QString> seen;
    QSet<QString> shared;
    for (const QString& text : texts) {
        QSet<QString> own;
        for (const Word& word : wordsOf(text))
            own.insert(word.lower);
        for (const QString& word : std::as_const(own)) {
            if (seen.contains(word))
                shared.insert(word);
            seen.insert(word);
        }
    }
    return shared;
}
} // namespace

QList<QChar> candidateKeys(const QString& text, const QSet<QString>& sharedWords)
{
    QList<QChar> keys;
    auto add = [&keys](QChar character) {
        const QChar letter = character.toLower();
        if (isAsciiLetter(letter) && !keys.contains(letter))
            keys << letter;
    };
    const QList<Word> words = wordsOf(withoutKey(text));
    const QString plain = withoutKey(text);
    for (const Word& word : words) {
        if (!sharedWords.contains(word.lower))
            add(word.lower.at(0));
    }
    for (const Word& word : words) {
        if (!sharedWords.contains(word.lower)) {
            for (QChar letter : word.lower)
                add(letter);
        }
    }
    for (const Word& word : words)
        add(word.lower.at(0));
    for (QChar character : plain)
        add(character);
    return keys;
}

QString withKey(const QString& text, QSet<QChar>& used, const QSet<QChar>& reserved,
                const QSet<QString>& sharedWords)
{
    if (const QChar key = keyOf(text); !key.isNull()) {
        used.insert(key);
        return text;
    }
    for (QChar key : candidateKeys(text, sharedWords)) {
        if (!used.contains(key) && !reserved.contains(key)) {
            used.insert(key);
            return withKeyLetter(text, key, sharedWords);
        }
    }
    return markedAt(text, -1);
}

QStringList withKeys(const QStringList& texts, QSet<QChar>& used, const QSet<QChar>& reserved)
{
    QStringList keyed = texts;
    QList<qsizetype> keyless;
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        const QChar key = keyOf(keyed.at(i));
        if (!key.isNull() && !used.contains(key)) {
            used.insert(key);
            continue;
        }
        if (!key.isNull())
            keyed[i] = withoutKey(keyed.at(i)).replace(u'&', QStringLiteral("&&"));
        if (!withoutKey(keyed.at(i)).trimmed().isEmpty())
            keyless << i;
    }
    QStringList plainTexts;
    for (const QString& text : texts)
        plainTexts << withoutKey(text);
    const QSet<QString> shared = sharedWordsOf(plainTexts);

    // Which text each new key went to; a text gives its key up only to one that would otherwise have none,
    // and only for another free letter of its own.
    QHash<QChar, qsizetype> owner;
    QHash<qsizetype, QList<QChar>> candidates;
    for (qsizetype i : keyless) {
        QList<QChar>& own = candidates[i];
        for (QChar key : candidateKeys(keyed.at(i), shared)) {
            if (!used.contains(key) && !reserved.contains(key))
                own << key;
        }
    }
    std::function<bool(qsizetype, QSet<QChar>&)> place = [&](qsizetype text, QSet<QChar>& visited) {
        for (QChar key : candidates.value(text)) {
            if (!owner.contains(key) && !visited.contains(key)) {
                owner.insert(key, text);
                return true;
            }
        }
        for (QChar key : candidates.value(text)) {
            if (visited.contains(key))
                continue;
            visited.insert(key);
            const qsizetype holder = owner.value(key);
            owner.remove(key);
            if (place(holder, visited)) {
                owner.insert(key, text);
                return true;
            }
            owner.insert(key, holder);
        }
        return false;
    };
    QList<qsizetype> unplaced;
    for (qsizetype i : keyless) {
        QSet<QChar> visited;
        if (!place(i, visited))
            unplaced << i;
    }
    for (auto it = owner.cbegin(); it != owner.cend(); ++it) {
        used.insert(it.key());
        keyed[it.value()] = withKeyLetter(keyed.at(it.value()), it.key(), shared);
    }
    // Better a key that the umlaut typing of a text box shadows than none at all.
    for (qsizetype i : unplaced)
        keyed[i] = withKey(keyed.at(i), used, {}, shared);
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

QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return static_cast<const QAbstractButton*>(widget)->text();
}

// Gives the items of one window or menu their keys (withKeys), changing only the texts that change.
template <typename Item>
void assignKeys(const QList<Item*>& items, QSet<QChar>& used, const QSet<QChar>& reserved)
{
    QStringList texts;
    for (const Item* item : items)
        texts << item->text();
    const QStringList keyed = withKeys(texts, used, reserved);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (keyed.at(i) != texts.at(i))
            items.at(i)->setText(keyed.at(i));
    }
}

// The label that carries the key of a button without a text of its own (a choice whose words stand after
// a box, as in "( ) [10] words").
QLabel* keyCarrier(QAbstractButton* button)
{
    if (!button->text().isEmpty())
        return nullptr;
    for (QLabel* label : button->window()->findChildren<QLabel*>()) {
        if (label->buddy() == button)
            return label;
    }
    return nullptr;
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
            QWidget* keyed = qobject_cast<QAbstractButton*>(watched);
            if (auto* label = qobject_cast<QLabel*>(watched); label && label->buddy())
                keyed = label;
            if (keyed && keyed->property(keyedTextProperty).isValid() &&
                keyed->property(keyedTextProperty).toString() != textOf(keyed))
                assign(keyed->window());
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
    QList<QLabel*> carriers;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window)
            continue;
        if (QLabel* label = keyCarrier(button))
            carriers << label;
        else
            buttons << button;
    }
    // A label names the value box beside it ("New words a day [20]"): its key reaches the box.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->window() == window && qobject_cast<QAbstractSpinBox*>(label->buddy()))
            carriers << label;
    }
    const QSet<QChar> reserved = window->findChild<QLineEdit*>() ? umlautLetters : QSet<QChar>();
    // The buttons first: their keys are the ones a learner looks for.
    assignKeys(buttons, used, reserved);
    assignKeys(carriers, used, reserved);
    for (QAbstractButton* button : buttons)
        button->setProperty(keyedTextProperty, button->text());
    for (QLabel* label : carriers)
        label->setProperty(keyedTextProperty, label->text());
}

void assign(QMenu* menu)
{
    QSet<QChar> used;
    QList<QAction*> items;
    for (QAction* item : menu->actions()) {
        if (!item->isSeparator())
            items << item;
    }
    assignKeys(items, used, {});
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
