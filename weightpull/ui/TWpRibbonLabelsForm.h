#pragma once

#include "TLabelForm.h"

class QButtonGroup;

namespace vardel {

// "Ribbon Labels For Weight Pull": the placed dogs of the class loaded in the results window,
// one or two labels each, and when asked one for every other dog that pulled a weight.
class TWpRibbonLabelsForm : public TLabelForm {
    Q_OBJECT

public:
    explicit TWpRibbonLabelsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TWpRibbonLabelsForm() override;

    // Button 0 is the first choice of each group.
    QButtonGroup* perPlacement() const { return perPlacement_; }
    QButtonGroup* which() const { return which_; }
    QWidget* options() const { return options_; }
    int labelCount() const { return static_cast<int>(rows_.size()); }

protected:
    bool beginJob() override;
    std::optional<LabelJob> makeJob() override;

private:
    QWidget* options_ = nullptr;
    QButtonGroup* perPlacement_ = nullptr;
    QButtonGroup* which_ = nullptr;
    std::vector<ReportRow> rows_;
};

}  // namespace vardel
