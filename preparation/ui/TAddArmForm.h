#pragma once

#include "ArmbandNumbering.h"
#include "TMasterGridForm.h"

#include <array>

class QAction;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace vardel {

// "Add Armband Numbers": the open show's entries in a grid where only the armband is typed, and
// the automatic numbering in the order of the chosen index, by the number groups the show's
// sections allow. Built on the master window pattern (navigator, Find, orders, status bar).
class TAddArmForm : public TMasterGridForm {
    Q_OBJECT

public:
    // `counters` live as long as the program: a second numbering goes on after the first.
    TAddArmForm(Tdmod& dmod, ArmbandCounters& counters, QWidget* parent = nullptr);
    ~TAddArmForm() override;

    void FindButtonClick() override;
    void HideDeletes1Click();
    void AutoAssignClick();
    void StartNumberingClick();
    void CancelNumberingClick();
    void ClearAllNumbers1Click();

    // Controls, for the window's tests.
    QWidget* autoAssignPanel() const { return autoPanel_; }
    QWidget* gridPanel() const { return gridPanel_; }
    QGroupBox* choiceGroup(ArmbandGroupChoice choice) const;
    QRadioButton* choiceOption(ArmbandGroupChoice choice, int option) const;
    QRadioButton* digitsOption(int digits) const;
    QLineEdit* startBox() const { return startBox_; }
    QAction* hideDeletesItem() const { return hideDeletes_; }
    QPushButton* autoAssignButton() const { return autoAssign_; }

protected:
    void positionAtStart() override;
    void done(int result) override;

private:
    static MasterSetup armbandSetup();
    void buildGridPanel();
    void buildAutoAssignPanel();
    QGroupBox* buildChoiceGroup(ArmbandGroupChoice choice);
    void showPanel(bool autoAssign);
    int chosenDigits() const;

    ArmbandCounters& counters_;
    QWidget* gridPanel_ = nullptr;
    QWidget* autoPanel_ = nullptr;
    QPushButton* autoAssign_ = nullptr;
    QAction* hideDeletes_ = nullptr;
    QLineEdit* startBox_ = nullptr;
    std::array<QRadioButton*, 2> digits_{};
    std::array<QGroupBox*, kArmbandGroupChoices> groups_{};
    std::array<std::array<QRadioButton*, 2>, kArmbandGroupChoices> options_{};
};

}  // namespace vardel
