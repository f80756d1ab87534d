#pragma once

#include "Dialogs.h"

#include <memory>

class QPrinter;
class QWidget;

namespace vardel {

// The dialogs the user sees: the program's message dialog and Qt's standard dialogs, each modal
// over the active window. main() installs one with setDialogs(&qtDialogs).
class QtDialogs : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;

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
    // The print and set-up dialogs work on one printer kept for the whole run, so what the
    // user chose carries over to the next report.
    bool printDialog() override;
    void printerSetupDialog() override;
    // The preview window, maximized and modal; it prints on printer().
    void previewReport(const ReportDocument& document) override;

    QPrinter& printer();

private:
    static QWidget* owner();
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace vardel
