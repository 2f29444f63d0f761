#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

#include "core/distractors.h"
#include "core/drillstate.h"
#include "core/textlist.h"
#include "drill/choicedrilldialog.h"

// Drills the pairs of a two-column list by choosing: each question shows with four answers of the list, the
// right one and three that look like it, in random places, answered by the keys 1 to 4 or a click. A wrong
// choice shows the right one until the learner picks it, and the pair comes back later. Modeless; it reads
// the list file itself, is deleted when it closes and reports its end by finished(), however it is closed.
class MultipleChoiceDialog : public ChoiceDrillDialog
{
    Q_OBJECT

public:
    static constexpr int choiceCount = 4;

    // listPath: the list open in the main window. options: the direction, the order and the number of pairs
    // of the drill; a wrong pair always comes back, as in practice mode. sound plays the right or the wrong
    // sound when sounds are on. When the list cannot be drilled a message box says why and isReady() is
    // false: the window is then deleted without being shown.
    MultipleChoiceDialog(QWidget* owner, const QString& listPath, const TestOptions& options, bool largeText,
                         std::function<void(bool right)> sound);
    ~MultipleChoiceDialog() override;

    // Whether the list was read and holds at least four different answers, and the drill runs.
    bool isReady() const { return m_ready; }
    // The choices on screen, in the order of their keys.
    const QStringList& choices() const { return m_shown; }

private:
    bool loadList(const QString& listPath, const TestOptions& options);
    // The list cannot be drilled: a message box says why, and the window says it too.
    void refuse(const QString& text, const QString& title);

    bool isRightChoice(int index) const override;
    QString choiceText(int index) const override;
    QString presentQuestion(const DrillState& state) override;
    QString presentCorrection(const drillSession::Answer& answer) override;
    QString summaryText() const override;

    bool m_ready = false;
    distractors::Index m_index;
    distractors::Index m_otherIndex; // the shown side's answers, in the mixed direction
    // For a question that stands in the list more than once: every answer it has there, none of which may be
    // offered as a wrong choice.
    QHash<QString, QSet<QString>> m_answersOfQuestion;
    QStringList m_shown;
    int m_right = -1;     // the place of the right choice
    int m_firstRight = 0; // pairs answered right at their first asking
};
