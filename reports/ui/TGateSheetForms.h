#pragma once

#include "GateSheetLayout.h"
#include "GateSheets.h"
#include "TReportForm.h"

class QAction;
class QGroupBox;
class QRadioButton;

namespace vardel {

enum class GateSheetKind {
    agilityTwoColumn,  // "Agility Gate Sheets - 2 Column Format"
    agilityFullPage,   // "Print Agility Running Order Gate Sheets"
    rallyTwoColumn,    // "Rally Gate Sheets - 2 Column Format"
    rallyFullPage,     // "Rally Gate Sheets - Full Page Format - With Space for SCORE"
    familyObedience    // "Family Obedience Gate Sheets"
};

// The gate sheet windows: day tabs and ring tabs; the full-page and rally two-column windows
// list the ring's classes to check. The two-column agility and family obedience windows fill the
// gate table once when they open and print one ring of it; the others fill it for the checked
// classes on each print. The full-page windows remember their choices in the settings file.
class TGateSheetForm : public TReportForm {
    Q_OBJECT

public:
    TGateSheetForm(Tdmod& dmod, GateSheetKind kind, QWidget* parent = nullptr);
    ~TGateSheetForm() override;

    // Options / "Restore Print Defaults": blank lines between classes.
    void RestorePrintDefaults1Click();

    GateSheetKind kind() const { return kind_; }
    // "Which Format?  " (two-column agility, family obedience); its buttons are format 1 and 2.
    QGroupBox* formatGroup() const { return formatGroup_; }
    QRadioButton* formatButton(int number) const;
    // "Dog's Name  ": registered name (0) or call name (1).
    QRadioButton* dogNameButton(int item) const;
    // "Class Spacing" of the full-page windows: blank lines (0) or page break (1).
    QRadioButton* spacingButton(int item) const;
    QAction* restoreDefaultsAction() const { return restoreDefaults_; }

protected:
    std::vector<ChoiceTab> secondTabs(int day) override;
    std::vector<ClassChoice> classesOf(int day, int ring) override;
    ReportDocument buildReport(const ReportSelection& selection, Notes& notes) override;
    void closeTables() override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool fullPage() const;
    bool fillsOnOpening() const;
    Section section() const;
    void FormActivate();
    void FormDeactivate();
    void fillOnOpening();
    QGroupBox* addChoice(const char* objectName, const char* title,
                         std::initializer_list<const char*> items,
                         std::vector<QRadioButton*>& buttons);

    GateSheetKind kind_;
    int ringCount_ = 1;
    QGroupBox* formatGroup_ = nullptr;
    std::vector<QRadioButton*> formats_;
    std::vector<QRadioButton*> dogNames_;
    std::vector<QRadioButton*> spacings_;
    QAction* restoreDefaults_ = nullptr;
};

}  // namespace vardel
