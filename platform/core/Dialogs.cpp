/*
 * Keeps the one dialog implementation the program uses and the text helpers that implementations
 * share. dialogs() returns the installed implementation, or a function-local ScriptedDialogs when
 * none is installed; setDialogs stores only the pointer, so the caller owns the object.
 * messageLines, buttonCaptions and acceleratorOf turn the message and button strings into display
 * lines, button captions and the key a pressed button reports.
 */
#include "Dialogs.h"

#include "ScriptedDialogs.h"

namespace vardel {

namespace {
Dialogs* g_dialogs = nullptr;
}

Dialogs& dialogs()
{
    // Built on the first call with no implementation installed, and kept until program exit.
    static ScriptedDialogs fallback;
    return g_dialogs ? *g_dialogs : fallback;
}

void setDialogs(Dialogs* implementation)
{
    g_dialogs = implementation;
}

std::vector<std::string> messageLines(const std::string& text)
{
    std::string cleaned = text;
    const std::string token = " CENTERTEXT";
    // Each search restarts at the erase point, because the erase pulls the following text back to
    // that index.
    for (std::size_t at = cleaned.find(token); at != std::string::npos;
         at = cleaned.find(token, at))
        cleaned.erase(at, token.size());
    // Starts with one empty line, so empty text gives one empty line and a trailing ';' gives a
    // trailing empty line.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < cleaned.size(); ++i) {
        char c = cleaned[i];
        if (c == ';') {
            lines.emplace_back();
        } else if (c == '\r' && i + 1 < cleaned.size() && cleaned[i + 1] == '\n') {
            // Only the CR LF pair breaks a line; a lone CR or LF goes to the else branch and stays
            // in the line.
            lines.emplace_back();
            // Skips the LF of the pair.
            ++i;
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

std::vector<std::string> buttonCaptions(const std::string& buttons)
{
    std::vector<std::string> captions;
    std::string current;
    for (char c : buttons) {
        if (c == ' ') {
            // Runs of blanks give no empty captions: "Yes  No" gives "Yes" and "No".
            if (!current.empty())
                captions.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        captions.push_back(current);
    if (captions.empty())
        captions.emplace_back("&OK");
    return captions;
}

char acceleratorOf(const std::string& caption)
{
    std::size_t amp = caption.find('&');
    // Takes the character after the first '&', else the first character; "Save&" gives 'S' and an
    // empty caption gives 0.
    char c = amp != std::string::npos && amp + 1 < caption.size() ? caption[amp + 1]
             : caption.empty()                                    ? 0
                                                                  : caption[0];
    if (c == '&' && !caption.empty())
        c = caption[0] == '&' && caption.size() > 1 ? caption[1] : caption[0];
    // Raises only ASCII lower-case letters ('y' gives 'Y'); digits and other characters are
    // returned as they are.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

}  // namespace vardel
