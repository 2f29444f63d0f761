#pragma once

#include <functional>
#include <optional>

#include "drill/drilldialog.h"
#include "widgets/speakcontrol.h"

class QBoxLayout;
class QColor;
class QLabel;
class QPushButton;

// The window of a drill answered by choosing: the question in a label, a few choice buttons answered by the
// keys 1 to N (and any keys a drill adds) or the mouse, the tick and the cross, the statistics panels, and at
// the end a summary with the missed pairs' review. A wrong choice shows the right one, which the learner then
// picks to go on. A screen reader hears each question and each verdict on the focused control. Reports its
// end by finished(), however it is closed.
class ChoiceDrillDialog : public DrillDialog
{
    Q_OBJECT

public:
    // How the choice buttons stand: side by side, or one below the other.
    enum class ChoiceLayout { Row, Column };
    // The language keys of the window's own texts.
    struct Texts
    {
        const char* keys;    // the hint line that names the keys
        const char* correct; // the hint line while a wrong choice is corrected
        const char* missed;  // the button that opens the review, and the summary's count of missed pairs
    };

    ~ChoiceDrillDialog() override;

    // The choice at this place (from 0), given by key or button; nothing when no question waits for it.
    void choose(int index);
    // A key that gives a choice answers; every other key goes its usual way.
    bool answerKey(int keyCode, int modifierMask);

protected:
    // questionName is the object name of the question's label.
    ChoiceDrillDialog(QWidget* owner, const char* objectName, const char* questionName,
                      const drillSession::Policy& policy, const TestOptions& options, const Texts& texts,
                      ChoiceLayout choiceLayout, std::function<void(bool right)> sound);

    // Building, for a drill's constructor: a choice button (the next key's), and a control below the
    // question.
    QPushButton* addChoice(const char* name, const QString& text);
    void addBelowQuestion(QWidget* control);
    // The window's fonts: the question large and bold, the rest of the drill readable from a distance.
    void applyLargeText(bool large);
    int textPointSize() const { return m_textPoints; }
    // Nothing to drill: the window says why and offers only Close.
    void showNothingToDrill(const QString& text);

    QLabel* questionLabel() const { return lblQuestion; }
    const QList<QPushButton*>& choiceButtons() const { return m_choices; }
    // Shows a question or a correction: a long text steps down to a floor size and then wraps at whole words,
    // the window growing with it, never cut.
    void showQuestionText(const QString& text, const QColor& colour);
    // The text a screen reader hears now, on the control with the focus.
    void announce(const QString& text);

    // What a drill adds. The choice for a key (by default 1 to N, without Ctrl or Alt).
    virtual std::optional<int> choiceForKey(int keyCode, int modifierMask) const;
    // Whether the choice at this place is right for the question on screen, and its text as chosen.
    virtual bool isRightChoice(int index) const = 0;
    virtual QString choiceText(int index) const = 0;
    // Shows the question of the state and returns what a screen reader hears of it.
    virtual QString presentQuestion(const DrillState& state) = 0;
    // Shows the right answer after a wrong choice and returns what a screen reader hears after "Wrong: ".
    virtual QString presentCorrection(const drillSession::Answer& answer) = 0;
    // The figures at the end, above the count of missed pairs.
    virtual QString summaryText() const = 0;
    // What F9 and the Speak button read of the question on screen: by default the question, in its language.
    virtual SpeakControl::Spoken spokenQuestion(const DrillState& state) const;

    // The drill's view.
    void showPhase(drillSession::Phase phase, drillSession::Phase before) override;
    void showQuestion(const DrillState& state) override;
    void showRight() override;
    void showWrong(const drillSession::Answer& answer, const QString& given) override;
    void hideMark() override;
    void showSummary() override;

    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls(ChoiceLayout choiceLayout);
    void loadCaptions();
    void setHintLine(const char* key);

    Texts m_texts;
    std::function<void(bool)> m_sound;
    QList<QPushButton*> m_choices;
    QBoxLayout* m_choiceBox = nullptr; // holds the choice buttons
    QBoxLayout* m_belowQuestion = nullptr;
    QWidget* m_mark = nullptr;       // holds the tick and the cross
    SpeakControl* m_speak = nullptr; // F9 and the Speak button beside the question
    int m_questionPoints = 24;       // a long question is shown smaller than this
    int m_textPoints = 11;

    // Controls; each carries its name as its object name.
    QLabel* lblQuestion;
    QLabel* imgRight;
    QLabel* imgWrong;
    QLabel* lblKeys;
    QLabel* lblSummary;
    QPushButton* btnMissed;
    QPushButton* btnClose;
};
