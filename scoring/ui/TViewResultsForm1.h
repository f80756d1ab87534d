#pragma once

#include "Notes.h"
#include "ResultsLetter.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QPushButton;
class QTextEdit;

namespace vardel {

class Tdmod;

// "View Results for Current Dog": the results letter of the entry the show entry table is on,
// in an editable rich text area, to print, save as text, copy or send to the owner by e-mail.
// The settings are read when the window is made.
class TViewResultsForm1 : public QDialog {
    Q_OBJECT

public:
    explicit TViewResultsForm1(Tdmod& dmod, QWidget* parent = nullptr);
    ~TViewResultsForm1() override;

    // What the letter's lookups had to say (class names missing from the class table).
    const Notes& notes() const { return notes_; }
    // The letter as it stands now, edits included, one line per paragraph.
    std::vector<std::string> lines() const;

    QTextEdit* richEdit() const { return RichEdit1; }

    void SaveAs1Click();
    void Print1Click();
    void Exit1Click();
    void SelectAll1Click();
    void Undo1Click();
    void Copy1Click();
    void Paste1Click();
    void Cut1Click();
    void CloseButtonClick();
    void SendEmailButtonClick();
    // Prints the letter with the window title at the top of each page and "Page n" at the foot.
    void printOn(QPrinter& printer);

private:
    void createMenus();
    void createToolBar();
    QPrinter& printer();

    Tdmod& dmod_;
    LetterSettings settings_;
    Notes notes_;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* SendEmailButton = nullptr;
    std::unique_ptr<QPrinter> localPrinter_;
};

}  // namespace vardel
