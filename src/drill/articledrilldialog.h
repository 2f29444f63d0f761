#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "core/articledrill.h"
#include "core/drillcontroller.h"

class QColor;
class QLabel;
class QPushButton;
class QTimer;
class StatisticsPanels;

// Drills the articles of the nouns of a two-column list: the noun shows alone, with its question as the
// hint, and the learner answers with one key (D, I, A or 1, 2, 3) or a button. A wrong article shows the
// whole entry until the right one is given. Modeless; it reads the list file itself when it opens, is
// deleted when it closes and reports its end by finished(), however it is closed.
class ArticleDrillDialog : public QDialog, private DrillView
{
    Q_OBJECT

public:
    // listPath: the list open in the main window; sound plays the right or the wrong sound when sounds are
    // on.
    ArticleDrillDialog(QWidget* owner, const QString& listPath, bool largeText,
                       std::function<void(bool right)> sound);
    ~ArticleDrillDialog() override;

    // The article rules, or nullptr when the list could not be read or holds no noun; the drill that runs
    // them.
    const articleDrill::Drill* drill() const { return m_drill.get(); }
    DrillController& controller() { return *m_controller; }

    // An article given by key or button.
    void answer(articleDrill::Article article);
    // D/1, I/2, A/3 answer; every other key goes its usual way.
    bool answerKey(int keyCode, int modifierMask);
    void showMissed();

public slots:
    // Closing during a drill first shows the nouns missed so far, as ending a test does.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void loadCaptions();
    void applyLargeText(bool large);
    bool loadNouns(const QString& listPath);
    void showMessage(const QString& text);
    void showNoun(const QString& text, const QColor& colour);
    // Tells a screen reader what the drill shows now, on the control that has the focus.
    void announce(const QString& text);
    void showSummary();
    void setAnswerButtons(bool on);

    // The drill's view.
    void showPhase(drillSession::Phase phase, drillSession::Phase before) override;
    void showQuestion(const DrillState& state) override;
    void showRight() override;
    void showWrong(const drillSession::Answer& answer, const QString& given) override;
    void hideMark() override;
    void showStats(const drillSession::Stats& stats) override;
    void showClock(const QString& text) override;
    void showEnd(std::optional<qint64> score) override;
    void showReview(const QStringList& answers, const QStringList& questions) override;

    QWidget* m_mark;                     // holds the tick and the cross
    QWidget* m_panelRow = nullptr;       // holds the statistics panels
    StatisticsPanels* m_stats = nullptr; // the panels of the answers, the clock and the nouns
    DrillController* m_controller;
    std::unique_ptr<articleDrill::Drill> m_drill;
    std::function<void(bool)> m_sound;
    int m_nounPointSize = 24; // a long noun is shown smaller than this

private:
    // Controls; each carries its name as its object name.
    QLabel* lblNoun;
    QLabel* lblHint;
    QLabel* lblSeveral;
    QLabel* imgRight;
    QLabel* imgWrong;
    QPushButton* btnDer;
    QPushButton* btnDie;
    QPushButton* btnDas;
    QLabel* lblKeys;
    QLabel* lblSummary;
    QPushButton* btnMissed;
    QPushButton* btnClose;
};
