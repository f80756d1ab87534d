/*
 * Stands in for Dialogs in tests: every call appends a Call record, and each call that expects an
 * answer takes the next queued Answer from the front. All dialog kinds share one queue and read it
 * in order, so a test queues answers in the order the code under test asks. An Answer queued for
 * one kind and taken by another gives its default fields, such as button 0 or an empty text.
 */
#include "ScriptedDialogs.h"

namespace vardel {

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next()
{
    if (answers_.empty())
        return std::nullopt;
    // Copied out before pop_front, which destroys the front element.
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

char ScriptedDialogs::messageDialog(const std::string& caption, char kind, const std::string& text,
                                    const std::string& buttons)
{
    calls_.push_back(Call{"message", caption, kind, text, buttons});
    auto answer = next();
    // Any queued Answer counts, whichever helper queued it; one from answerPath gives button 0.
    return answer ? answer->button : acceleratorOf(buttonCaptions(buttons).front());
}

Dialogs::TextAnswer ScriptedDialogs::messageDialogWithText(const std::string& caption, char kind,
                                                           const std::string& text,
                                                           const std::string& buttons,
                                                           const std::string& initialText)
{
    calls_.push_back(Call{"messageWithText", caption, kind, text, buttons});
    auto answer = next();
    if (!answer)
        return TextAnswer{acceleratorOf(buttonCaptions(buttons).front()), initialText};
    // The queued text replaces initialText even when it is empty, as after answerButton.
    return TextAnswer{answer->button, answer->text};
}

void ScriptedDialogs::informationBox(const std::string& caption, const std::string& text)
{
    // Records only and takes nothing from the queue, so a queued answer waits for the next dialog
    // that asks.
    calls_.push_back(Call{"information", caption, 'I', text, "&OK"});
}

std::string ScriptedDialogs::inputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultValue)
{
    calls_.push_back(Call{"input", caption, 0, prompt, {}});
    auto answer = next();
    return answer ? answer->text : defaultValue;
}

std::optional<std::filesystem::path> ScriptedDialogs::openFile(const std::string& caption,
                                                               const std::filesystem::path& folder,
                                                               const std::string& filter,
                                                               const std::string& proposedName)
{
    // Folder and proposed name are joined into the text field and the filter goes into buttons, so
    // tests can check what was proposed.
    calls_.push_back(Call{"open", caption, 0, (folder / proposedName).string(), filter});
    auto answer = next();
    // A queued answerPath(std::nullopt) reads as cancelled, the same as an empty queue.
    return answer ? answer->path : std::nullopt;
}

std::optional<std::filesystem::path> ScriptedDialogs::saveFile(const std::string& caption,
                                                               const std::filesystem::path& folder,
                                                               const std::string& filter,
                                                               const std::string& proposedName)
{
    calls_.push_back(Call{"save", caption, 0, (folder / proposedName).string(), filter});
    auto answer = next();
    return answer ? answer->path : std::nullopt;
}

std::optional<std::filesystem::path> ScriptedDialogs::pickFolder(const std::string& caption,
                                                                 const std::filesystem::path& start)
{
    calls_.push_back(Call{"folder", caption, 0, start.string(), {}});
    auto answer = next();
    return answer ? answer->path : std::nullopt;
}

bool ScriptedDialogs::printDialog()
{
    calls_.push_back(Call{"print", {}, 0, {}, {}});
    auto answer = next();
    // Only a queued answer with yes set accepts; entries from answerButton or answerText read as
    // no.
    return answer && answer->yes;
}

void ScriptedDialogs::printerSetupDialog()
{
    calls_.push_back(Call{"printerSetup", {}, 0, {}, {}});
}

void ScriptedDialogs::previewReport(const ReportDocument& document)
{
    calls_.push_back(Call{"preview", document.name, 0, {}, {}});
    // Keeps a copy, so a test can read it after the caller's document is gone.
    previewed_.push_back(document);
}

}  // namespace vardel
