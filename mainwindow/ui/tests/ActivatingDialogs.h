#pragma once

#include "ScriptedDialogs.h"

#include <QApplication>
#include <QWidget>

namespace vardel {

// Scripted dialogs that behave as the desktop does around a real dialog: the dialog's window
// becomes active while it is open, and the window below is activated again when it closes, with
// the focus events that go with it.
class ActivatingDialogs : public ScriptedDialogs {
public:
    QWidget* below = nullptr;

    char messageDialog(const std::string& caption, char kind, const std::string& text,
                       const std::string& buttons) override
    {
        away();
        char answer = ScriptedDialogs::messageDialog(caption, kind, text, buttons);
        back();
        return answer;
    }
    void informationBox(const std::string& caption, const std::string& text) override
    {
        away();
        ScriptedDialogs::informationBox(caption, text);
        back();
    }
    // A dialog shown and closed, as the owner and junior windows are.
    void cycle()
    {
        away();
        back();
    }

private:
    void away()
    {
        dialog_.show();
        dialog_.activateWindow();
        QApplication::processEvents();
    }
    void back()
    {
        dialog_.hide();
        if (below)
            below->activateWindow();
        QApplication::processEvents();
    }
    QWidget dialog_;
};

}  // namespace vardel
