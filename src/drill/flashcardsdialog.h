#pragma once

#include <QElapsedTimer>

#include <array>
#include <functional>
#include <optional>

#include "core/drillstate.h"
#include "core/fsrs.h"
#include "drill/drilldialog.h"

class QFrame;
class QLabel;
class QPushButton;
class SpeakControl;

// Drills the pairs of a two-column list as flash cards: the card shows its question, Space, a click on the
// card or Turn shows the answer, and the learner grades how well it was known with 1 Again, 2 Hard, 3 Good or
// 4 Easy (keys or buttons). Again brings the card back after the others; the grade goes to the learner's
// memory as given. It reads the list file itself when it opens and reports its end by finished(), however
// it is closed.
class FlashCardsDialog : public DrillDialog
{
    Q_OBJECT

public:
    // listPath: the list open in the main window; options: the direction, the order and the number of cards
    // (a card graded Again always comes back, as in practice mode); sound plays the right sound for a known
    // card and the wrong one for Again, when sounds are on.
    FlashCardsDialog(QWidget* owner, const QString& listPath, const TestOptions& options, bool largeText,
                     std::function<void(bool right)> sound);
    ~FlashCardsDialog() override;

    // A card is on screen with its answer hidden.
    bool canTurn() const;
    // The card on screen shows its answer and waits for a grade.
    bool isTurned() const { return m_turned && controller().isAsking(); }

    // Shows the answer of the card on screen; nothing when there is none or it is turned already.
    void turn();
    // Grades the turned card; nothing before the turn.
    void grade(fsrs::Grade given);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void loadCaptions();
    void applyLargeText(bool large);
    bool loadPairs(const QString& listPath);
    void showMessage(const QString& text);
    void setGradeButtons(bool on);
    void keepFocusOnCard();
    // Tells a screen reader what the drill shows now, on the control that has the focus.
    void announce(const QString& text);

    // The drill's view.
    void showPhase(drillSession::Phase phase, drillSession::Phase before) override;
    void showQuestion(const DrillState& state) override;
    void showRight() override;
    void showWrong(const drillSession::Answer& answer, const QString& given) override;
    void hideMark() override;
    void showSummary() override;

    SpeakControl* m_speak =
        nullptr; // F9 and the Speak button: the card's question, after the turn its answer
    std::function<void(bool)> m_sound;
    QString m_question; // the card on screen as asked (a number in its usual form)
    QString m_answer;
    bool m_turned = false;
    QElapsedTimer m_shown;              // since the card on screen was shown
    qint64 m_msToTurn = 0;              // from the card shown to its turn
    std::optional<fsrs::Grade> m_given; // the grade being booked
    QString m_gradeSaid;                // the last grade, for a screen reader with the next card
    std::array<int, 4> m_gradeCounts{}; // every grade given, Again first

private:
    // Controls; each carries its name as its object name.
    QFrame* fraCard;
    QLabel* lblQuestion;
    QFrame* linCard;
    QLabel* lblAnswer;
    QPushButton* btnTurn;
    QPushButton* btnAgain;
    QPushButton* btnHard;
    QPushButton* btnGood;
    QPushButton* btnEasy;
    QLabel* lblKeys;
    QLabel* lblSummary;
    QPushButton* btnMissed;
    QPushButton* btnClose;
};
