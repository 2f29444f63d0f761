#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "core/drillstate.h"
#include "services/speechbackend.h"

class QAction;
class QPushButton;
class QWidget;

// The Speak action of a window (F9) and its button: reads aloud the text the window gives, with a voice of
// that text's language. Off, with a tool tip that says why, while there is nothing to read, while the speech
// engine is starting, and when there is no engine or no voice for the language: never a message box.
class SpeakControl : public QObject
{
    Q_OBJECT

public:
    // What the window would have read now: an empty text when nothing, whyNot then the language key that
    // says why (a general one when none is given).
    struct Spoken
    {
        QString text;
        SpeechLanguage language = SpeechLanguage::German;
        const char* whyNot = nullptr;
    };
    using Source = std::function<Spoken()>;

    // F9 works anywhere in window; the button (btnSpeak) is made in buttonParent, the action is actSpeak.
    SpeakControl(QWidget* window, QWidget* buttonParent, Source source);

    QPushButton* button() const { return m_button; }
    QAction* action() const { return m_action; }

    // The window's text may have changed: the action, its button and their tool tips follow it (and the
    // interface language).
    void refresh();
    // Reads the window's text now.
    void speak();
    // A new question is on screen: whatever was read stops, and the question is read when the learner
    // chose to hear each one.
    void questionShown();

    // Of these controls, the one that last had the focus (none before any had it): a window whose text
    // comes from where the learner is, as an editor's fields and lists.
    void followFocus(const QList<QWidget*>& controls);
    QWidget* lastFocused() const { return m_lastFocused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Source m_source;
    QAction* m_action;
    QPushButton* m_button;
    QString m_caption; // the button's text as translated, before its access key
    QList<QWidget*> m_followed;
    QPointer<QWidget> m_lastFocused;
};

// The language of the question on screen, and of its answer: a list's first column is German.
SpeechLanguage questionLanguage(const DrillState& state);
SpeechLanguage answerLanguage(const DrillState& state);
