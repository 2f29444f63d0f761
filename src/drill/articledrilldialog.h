#pragma once

#include <functional>
#include <memory>

#include "core/articledrill.h"
#include "drill/choicedrilldialog.h"

class QLabel;

// Drills the articles of the nouns of a two-column list: the noun shows alone, with its question as the
// hint, and the learner answers with one key (D, I, A or 1, 2, 3) or a button. A wrong article shows the
// whole entry until the right one is given. Modeless; it reads the list file itself when it opens, is
// deleted when it closes and reports its end by finished(), however it is closed.
class ArticleDrillDialog : public ChoiceDrillDialog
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

    // An article given by key or button.
    void answer(articleDrill::Article article);

private:
    bool loadNouns(const QString& listPath);

    std::optional<int> choiceForKey(int keyCode, int modifierMask) const override;
    bool isRightChoice(int index) const override;
    QString choiceText(int index) const override;
    QString presentQuestion(const DrillState& state) override;
    QString presentCorrection(const drillSession::Answer& answer) override;
    QString summaryText() const override;
    SpeakControl::Spoken spokenQuestion(const DrillState& state) const override;

    std::unique_ptr<articleDrill::Drill> m_drill;

    // Controls; each carries its name as its object name.
    QLabel* lblHint;
    QLabel* lblSeveral;
};
