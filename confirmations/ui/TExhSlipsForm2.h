#pragma once

#include "ExhibitorSlips.h"
#include "TLabelForm.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace vardel {

class DataSource;
class DbGrid;
class DbNavigator;

// "Print Exhibitor Slips": every entry's slip, one owner's or one dog's, three a page, in the
// order of the owners' names or of the registration numbers. The owner or dog is the one
// highlighted in the window's grid when printing starts.
class TExhSlipsForm2 : public TLabelForm {
    Q_OBJECT

public:
    explicit TExhSlipsForm2(Tdmod& dmod, QWidget* parent = nullptr);
    ~TExhSlipsForm2() override;

    void WhichSlipsClick(SlipsFor which);
    void FindButtonClick();
    SlipsFor which() const { return which_; }
    QRadioButton* choice(SlipsFor which) const;
    DbGrid* grid() const { return grid_; }

    void done(int result) override;

protected:
    std::optional<LabelJob> makeJob() override;

private:
    QWidget* buildChoicePanel();

    SlipsFor which_ = SlipsFor::All;
    std::string openingEntryOrder_;
    std::string openingOwnerOrder_;
    std::string lastSearch_;
    QWidget* panel_ = nullptr;
    QLabel* selectLabel_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    DataSource* source_ = nullptr;
    DbGrid* grid_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    std::vector<QRadioButton*> choices_;
};

}  // namespace vardel
