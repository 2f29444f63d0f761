/*
 * Ties one action and one button to a text supplied by the window through m_source. The source is
 * asked afresh at each refresh and each reading, so no text is stored here. refresh() works out
 * whether reading is possible and puts the answer into the enabled state, which speak() then
 * relies on. Changes in Speech, a new question and a focus change among the followed controls lead
 * to a refresh too.
 */
#include "widgets/speakcontrol.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

#include "services/speech.h"
#include "services/uitext.h"
#include "widgets/accessiblename.h"

using uiText::translate;

SpeakControl::SpeakControl(QWidget* window, QWidget* buttonParent, Source source)
    : QObject(window), m_source(std::move(source))
{
    m_action = new QAction(window);
    m_action->setObjectName(QStringLiteral("actSpeak"));
    m_action->setShortcut(QKeySequence(Qt::Key_F9));
    window->addAction(m_action);
    m_button = new QPushButton(buttonParent);
    m_button->setObjectName(QStringLiteral("btnSpeak"));
    // A click leaves the focus where it was (the answer box goes on taking the keys); Tab still reaches it.
    m_button->setFocusPolicy(Qt::TabFocus);
    // In a dialog, Enter could otherwise press this button.
    m_button->setAutoDefault(false);
    connect(m_action, &QAction::triggered, this, &SpeakControl::speak);
    connect(m_button, &QPushButton::clicked, this, &SpeakControl::speak);
    connect(&Speech::instance(), &Speech::changed, this, &SpeakControl::refresh);
    // This already calls the source, so whatever the source reads must exist before the control is
    // constructed.
    refresh();
}

void SpeakControl::refresh()
{
    const QString caption = translate(QStringLiteral("Speak"));
    // Set only when it changes: a new text would take a new access key.
    if (caption != m_caption) {
        m_caption = caption;
        m_button->setText(caption);
        m_button->setAccessibleName(accessibleName::spoken(caption));
    }
    // An empty why means the text can be read. The window's own reason comes first; Speech is
    // asked about the language only when there is text. A text of blanks counts as none.
    const Spoken spoken = m_source();
    QString why;
    if (spoken.text.trimmed().isEmpty())
        why = QString::fromLatin1(spoken.whyNot ? spoken.whyNot : "speech_nothing");
    else
        why = Speech::instance().whyNot(spoken.language);
    const QString tip = translate(why.isEmpty() ? QStringLiteral("speech_tip") : why);
    // QAction and QPushButton share only QObject as a base, so the tool tip is set by its property
    // name.
    for (QObject* control : {static_cast<QObject*>(m_action), static_cast<QObject*>(m_button)})
        control->setProperty("toolTip", tip);
    m_action->setEnabled(why.isEmpty());
    m_button->setEnabled(why.isEmpty());
}

void SpeakControl::speak()
{
    // The text may have changed since the last refresh, so the enabled state is brought up to date
    // before it is tested.
    refresh();
    if (!m_action->isEnabled())
        return;
    const Spoken spoken = m_source();
    Speech::instance().say(spoken.text, spoken.language);
}

void SpeakControl::questionShown()
{
    Speech& speech = Speech::instance();
    // Comes before the test of speakQuestions(), so the old reading ends even when new questions
    // are not read aloud.
    speech.stop();
    refresh();
    if (!speech.speakQuestions())
        return;
    // Also while the engine starts: the question waits for it (a newer one takes its place).
    const Spoken spoken = m_source();
    speech.say(spoken.text, spoken.language);
}

void SpeakControl::followFocus(const QList<QWidget*>& controls)
{
    m_followed = controls;
    for (QWidget* control : controls)
        control->installEventFilter(this);
}

bool SpeakControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (QWidget* control : std::as_const(m_followed)) {
            if (control == watched) {
                // Set before the refresh, because the source may ask lastFocused() which text to
                // give.
                m_lastFocused = control;
                refresh();
            }
        }
    }
    // The focus event is only observed; it still reaches the control.
    return QObject::eventFilter(watched, event);
}

SpeechLanguage questionLanguage(const DrillState& state)
{
    // The two functions mirror each other: a question from the first column is German and its
    // answer English, otherwise the reverse.
    return state.questionFromFirstColumn ? SpeechLanguage::German : SpeechLanguage::English;
}

SpeechLanguage answerLanguage(const DrillState& state)
{
    return state.questionFromFirstColumn ? SpeechLanguage::English : SpeechLanguage::German;
}
