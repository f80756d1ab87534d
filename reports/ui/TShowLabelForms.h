#pragma once

#include "ArmbandLabels.h"
#include "RibbonLabels.h"
#include "TLabelForm.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace vardel {

// "Armband Labels": the options (sheet, day, dog's name, owner), then "Begin" makes the labels
// and shows the start position and the counts.
class TArmbandLabelsForm : public TLabelForm {
    Q_OBJECT

public:
    explicit TArmbandLabelsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TArmbandLabelsForm() override;

    // The options' radio groups, their buttons numbered from 0 as listed.
    QButtonGroup* sizes() const { return sizes_; }
    QButtonGroup* days() const { return days_; }
    QButtonGroup* dogNames() const { return dogNames_; }
    QButtonGroup* owners() const { return owners_; }
    QWidget* options() const { return options_; }

protected:
    bool beginJob() override;
    std::optional<LabelJob> makeJob() override;

private:
    QWidget* options_ = nullptr;
    QButtonGroup* sizes_ = nullptr;
    QButtonGroup* days_ = nullptr;
    QButtonGroup* dogNames_ = nullptr;
    QButtonGroup* owners_ = nullptr;
    std::vector<ReportRow> rows_;
};

// "Check-In Envelope Labels": an owner's name with the owner's dogs for the check-in envelopes,
// or the owner's name alone on the small labels.
class TCheckInEnvelopesForm : public TLabelForm {
    Q_OBJECT

public:
    explicit TCheckInEnvelopesForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TCheckInEnvelopesForm() override;

    QCheckBox* withArmbands() const { return withArmbands_; }
    QCheckBox* ownerOnly() const { return ownerOnly_; }
    QCheckBox* thirty() const { return thirty_; }
    QCheckBox* eighty() const { return eighty_; }
    QWidget* options() const { return options_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }

protected:
    bool beginJob() override;
    std::optional<LabelJob> makeJob() override;

private:
    // Keeps the coupled boxes each other's opposite; `changed` was just ticked or unticked.
    void couple(QCheckBox* changed);

    QWidget* options_ = nullptr;
    QCheckBox* withArmbands_ = nullptr;
    QCheckBox* ownerOnly_ = nullptr;
    QCheckBox* thirty_ = nullptr;
    QCheckBox* eighty_ = nullptr;
    LabelStartChooser* smallStart_ = nullptr;
    std::vector<ReportRow> rows_;
};

// "Placement and Qualifying Ribbon Labels": the qualifying dogs of the class loaded in a score
// window, in placement or armband order, one label each or two for a placed dog.
class TRibbonLabelsForm : public TLabelForm {
    Q_OBJECT

public:
    TRibbonLabelsForm(Tdmod& dmod, RibbonClass ribbonClass, QWidget* parent = nullptr);
    ~TRibbonLabelsForm() override;

    QButtonGroup* perPlacement() const { return perPlacement_; }
    QButtonGroup* order() const { return order_; }
    QWidget* options() const { return options_; }

protected:
    bool beginJob() override;
    std::optional<LabelJob> makeJob() override;

private:
    RibbonClass class_;
    QWidget* options_ = nullptr;
    QButtonGroup* perPlacement_ = nullptr;
    QButtonGroup* order_ = nullptr;
    RibbonLabels labels_;
};

}  // namespace vardel
