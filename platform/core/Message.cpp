#include "Message.h"

#include "Dialogs.h"

namespace vardel {

// Shows a Message as either the information box or the message dialog.
char showMessage(const Message& message)
{
    if (message.informationBox) {
        dialogs().informationBox(message.caption, message.text);
        // The information box has only one button, so its answer is always 'O'.
        return 'O';
    }
    return dialogs().messageDialog(message.caption, message.kind, message.text, message.buttons);
}

}  // namespace vardel
