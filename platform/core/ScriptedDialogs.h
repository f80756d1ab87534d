#pragma once

#include "Dialogs.h"
#include "ReportDocument.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vardel {

// Dialogs for tests: answers come from a queue, and every call is recorded. With the queue empty
// a message answers with its first button, an input box with its default, file and folder
// pickers with "cancelled", the print dialog with "no". A previewed report is kept (a copy), so
// tests can read which text stands on which page.
class ScriptedDialogs : public Dialogs {
public:
    struct Call {
        std::string what;  // "message", "messageWithText", "information", "input", "open", "save",
                           // "folder", "print", "printerSetup", "preview" (caption: the
                           // document's name)
        std::string caption;
        char kind = 0;
        std::string text;
        std::string buttons;
    };

    struct Answer {
        char button = 0;
        std::string text;
        std::optional<std::filesystem::path> path;
        bool yes = false;
    };

    void answerButton(char button) { answers_.push_back(Answer{button, {}, {}, false}); }
    void answerText(std::string text, char button = 'O')
    {
        answers_.push_back(Answer{button, std::move(text), {}, false});
    }
    void answerPath(std::optional<std::filesystem::path> path)
    {
        answers_.push_back(Answer{0, {}, std::move(path), false});
    }
    void answerYes(bool yes) { answers_.push_back(Answer{0, {}, {}, yes}); }

    const std::vector<Call>& calls() const { return calls_; }
    // The text of the last message of any kind, or empty.
    std::string lastText() const { return calls_.empty() ? std::string() : calls_.back().text; }
    bool queueEmpty() const { return answers_.empty(); }
    // The reports previewed so far, in order.
    const std::vector<ReportDocument>& previewedDocuments() const { return previewed_; }
    void clear()
    {
        calls_.clear();
        answers_.clear();
        previewed_.clear();
    }

    char messageDialog(const std::string& caption, char kind, const std::string& text,
                       const std::string& buttons) override;
    TextAnswer messageDialogWithText(const std::string& caption, char kind, const std::string& text,
                                     const std::string& buttons,
                                     const std::string& initialText) override;
    void informationBox(const std::string& caption, const std::string& text) override;
    std::string inputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultValue) override;
    std::optional<std::filesystem::path> openFile(const std::string& caption,
                                                  const std::filesystem::path& folder,
                                                  const std::string& filter,
                                                  const std::string& proposedName) override;
    std::optional<std::filesystem::path> saveFile(const std::string& caption,
                                                  const std::filesystem::path& folder,
                                                  const std::string& filter,
                                                  const std::string& proposedName) override;
    std::optional<std::filesystem::path> pickFolder(const std::string& caption,
                                                    const std::filesystem::path& start) override;
    bool printDialog() override;
    void printerSetupDialog() override;
    void previewReport(const ReportDocument& document) override;

private:
    std::optional<Answer> next();
    std::vector<Call> calls_;
    std::deque<Answer> answers_;
    std::vector<ReportDocument> previewed_;
};

}  // namespace vardel
