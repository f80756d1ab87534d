#pragma once

#include "RichText.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QHBoxLayout;
class QPrinter;
class QPushButton;
class QTextEdit;

namespace vardel {

// The window that shows a listing: a read-only rich text area with the menus File ("Save As",
// "Print", "Exit"), Edit ("Select All", "Undo", "Copy", "Paste", "Cut") and "Help", and a
// "Close" button. The caller fills it, shows it modally and releases it afterwards:
//
//   TextListingForm form(QStringLiteral("Email Addresses in Current Show"), this);
//   form.setDocument(listing);
//   form.exec();
class TextListingForm : public QDialog {
    Q_OBJECT

public:
    enum class SaveFormat { RichText, PlainText };

    explicit TextListingForm(const QString& caption, QWidget* parent = nullptr);
    ~TextListingForm() override;

    void setDocument(const RichText& document);
    // One paragraph per line, in the default format.
    void setLines(const std::vector<std::string>& lines);
    // What the window shows now (edits included when it is not read-only).
    RichText document() const;

    // "Save As" writes RTF ("Text files (*.rtf)|*.rtf", ".rtf") unless told to write plain
    // UTF-8 lines; `extension` (with its dot) is added when the chosen name has none.
    void setSaveFormat(SaveFormat format, const std::string& filter, const std::string& extension);
    void setSaveFolder(const std::filesystem::path& folder) { saveFolder_ = folder; }
    // "Help" calls the handler; without one it is disabled.
    void setHelpHandler(std::function<void()> handler);
    void setReadOnly(bool readOnly);
    void setCloseCaption(const QString& caption);
    // "Print" hands the printer to the handler once the print dialog was accepted; without one
    // the rich text prints as it shows.
    void setPrintHandler(std::function<void(QPrinter&)> handler)
    {
        printHandler_ = std::move(handler);
    }

    // A further button, left of "Close".
    QPushButton* addButton(const QString& caption, const QString& objectName);

    QTextEdit* richEdit() const { return RichEdit1; }
    QPushButton* closeButton() const { return CloseButton; }

    void SaveAs1Click();
    void Print1Click();
    void Exit1Click();
    void SelectAll1Click();
    void Undo1Click();
    void Copy1Click();
    void Paste1Click();
    void Cut1Click();
    void Help1Click();

private:
    void createMenus();
    void writeFile(const std::filesystem::path& path) const;
    QPrinter& printer();

    QTextEdit* RichEdit1 = nullptr;
    QPushButton* CloseButton = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QAction* Help1 = nullptr;
    SaveFormat saveFormat_ = SaveFormat::RichText;
    std::string saveFilter_ = "Text files (*.rtf)|*.rtf";
    std::string saveExtension_ = ".rtf";
    std::filesystem::path saveFolder_;
    std::function<void()> helpHandler_;
    std::function<void(QPrinter&)> printHandler_;
    std::unique_ptr<QPrinter> localPrinter_;
};

}  // namespace vardel
