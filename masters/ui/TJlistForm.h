#pragma once

#include "JudgeList.h"
#include "TextListingForm.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QToolBar;

namespace vardel {

class Tdmod;

// "List of Judges": the judges not marked deleted, one line each, in the order the judges
// window shows them. The list can be edited, saved as text and printed line by line.
class TJlistForm : public TextListingForm {
    Q_OBJECT

public:
    // REQUIRES: the judges table is open.
    explicit TJlistForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TJlistForm() override;

    // Replaces the listing's own printing (the menu item and the speed button call this one):
    // the lines go out one by one with the heading on every page.
    void Print1Click();

    // The memo as it stands, one string per line.
    std::vector<std::string> memoLines() const;
    // The pages of the last print.
    const std::vector<JudgeListPage>& printedPages() const { return printedPages_; }
    // Without the program's dialogs installed, print into this PDF file (tests).
    void setPrintFile(const std::filesystem::path& file) { printFile_ = file; }
    QToolBar* speedButtons() const { return speedButtons_; }

private:
    void buildSpeedButtons();
    void routePrintItem();
    bool printLines(QPrinter& printer, const std::vector<std::string>& lines);
    QPrinter& printer();

    Tdmod& dmod_;
    QToolBar* speedButtons_ = nullptr;
    std::unique_ptr<QPrinter> localPrinter_;
    std::filesystem::path printFile_;
    std::vector<JudgeListPage> printedPages_;
};

}  // namespace vardel
