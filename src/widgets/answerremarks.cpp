/*
 * Turns two flags of a checked answer into translated message boxes over the given window; with
 * neither set, nothing shows.
 */
#include "widgets/answerremarks.h"

#include "core/drillsession.h"
#include "services/uitext.h"
#include "services/msgbox.h"

using uiText::translate;

void answerRemarks::show(QWidget* window, const drillSession::Answer& answer)
{
    if (answer.verdict.capitalReminder)
        msgBox(window, translate(QStringLiteral("Don't forget to capitalize your nouns!")),
               translate(QStringLiteral("Always Capitalize the Nouns!")), MsgButtons::Ok, MsgIcon::Warning);
    // Not an else: an answer with both flags set gets both messages.
    if (answer.teaseEmptyAnswer)
        msgBox(window, translate(QStringLiteral("You're not even going to try?!")),
               translate(QStringLiteral("Oops!")), MsgButtons::Ok, MsgIcon::Question);
}
