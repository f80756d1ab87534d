#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vardel {

struct ReportDocument;

// Every interaction that blocks on the user. Rules and windows reach it through dialogs(); the
// application installs the Qt implementation, tests a ScriptedDialogs.
class Dialogs {
public:
    struct TextAnswer {
        char button = 0;
        std::string text;
    };

    virtual ~Dialogs() = default;

    // The program's message dialog. `caption` empty: the program title. `kind`: '!' warning,
    // '?' question, 'H' stop, 'I' information, 'A' program icon, 0 none. In `text` ';' and CR/LF
    // break lines and " CENTERTEXT" is dropped. `buttons` is a blank-separated list ("Yes No",
    // "&Cancel Pack"; '&' marks the accelerator); empty means one "&OK". Returns the upper-case
    // accelerator (or first letter) of the pressed button.
    virtual char messageDialog(const std::string& caption, char kind, const std::string& text,
                               const std::string& buttons) = 0;
    // The same with a one-line text box; returns the button and the edited text.
    virtual TextAnswer messageDialogWithText(const std::string& caption, char kind,
                                             const std::string& text, const std::string& buttons,
                                             const std::string& initialText) = 0;
    // The system's standard box with the information icon and OK.
    virtual void informationBox(const std::string& caption, const std::string& text) = 0;
    // Returns the typed text, or `defaultValue` when cancelled.
    virtual std::string inputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultValue) = 0;
    // `filter` as "Table files (*.dbf)"; nullopt when cancelled.
    virtual std::optional<std::filesystem::path> openFile(const std::string& caption,
                                                          const std::filesystem::path& folder,
                                                          const std::string& filter,
                                                          const std::string& proposedName) = 0;
    virtual std::optional<std::filesystem::path> saveFile(const std::string& caption,
                                                          const std::filesystem::path& folder,
                                                          const std::string& filter,
                                                          const std::string& proposedName) = 0;
    virtual std::optional<std::filesystem::path> pickFolder(const std::string& caption,
                                                            const std::filesystem::path& start) = 0;
    // True when the user chose to print.
    virtual bool printDialog() = 0;
    virtual void printerSetupDialog() = 0;
    // Shows the report's pages (or its notice when it has none) until the user closes the
    // preview; printing and saving happen from there.
    virtual void previewReport(const ReportDocument& document) = 0;
};

Dialogs& dialogs();
// Installs the implementation (the caller keeps it alive); nullptr restores the default, which
// answers like ScriptedDialogs with an empty queue.
void setDialogs(Dialogs* implementation);

// The lines of a message text: ';' and CR/LF break lines, " CENTERTEXT" is removed.
std::vector<std::string> messageLines(const std::string& text);
// The captions of a button list; an empty list gives "&OK".
std::vector<std::string> buttonCaptions(const std::string& buttons);
// The upper-case accelerator letter of a caption ('&' marks it), else its first letter.
char acceleratorOf(const std::string& caption);

}  // namespace vardel
