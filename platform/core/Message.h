#pragma once

#include <string>

namespace vardel {

// A message or question a rule hands back for a window to show: the message dialog's caption
// (empty: the program title), kind letter, text and buttons (empty: one OK), or the system's
// information box. Rules return these; windows show them and act on the answer.
struct Message {
    std::string caption;
    char kind = 0;
    std::string text;
    std::string buttons;
    bool informationBox = false;

    bool operator==(const Message&) const = default;
};

// Shows the message through the installed dialogs and returns the letter of the pressed button
// ('O' for the information box).
char showMessage(const Message& message);

}  // namespace vardel
