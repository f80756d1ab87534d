/*
 * Asks findQuestion first. On a refusal it shows the message and returns the remembered text
 * unchanged. Otherwise it opens the input box with the offered text, and findAnswer searches and
 * gives the text to remember next time.
 */
#include "EntryFind.h"

#include "Dialogs.h"
#include "EntryViews.h"
#include "Message.h"

namespace vardel {

std::string askAndFindEntry(TTzDbf& entries, const std::string& remembered)
{
    const FindQuestion question = findQuestion(entries, remembered);
    if (question.refusal) {
        showMessage(*question.refusal);
        return remembered;
    }
    const std::string typed =
        dialogs().inputBox(question.caption, question.prompt, question.offered);
    const FindResult result = findAnswer(entries, question, remembered, typed);
    if (result.message)
        showMessage(*result.message);
    return result.remembered;
}

}  // namespace vardel
