#pragma once

#include "ClassCodes.h"
#include "ReportChoices.h"
#include "ScoreSheetLabels.h"
#include "TLabelForm.h"

class QTabBar;

namespace vardel {

class CheckedList;

// "Score Sheet Labels": the ticked classes of a day and ring, a label per dog (three for the
// obedience sheets) in running order; "Get Data" makes the labels and shows the start position,
// "&Go" prints and comes back to the classes.
class TScoreSheetLabelsForm1 : public TLabelForm {
    Q_OBJECT

public:
    TScoreSheetLabelsForm1(Tdmod& dmod, Section section, bool dayOfShowOnly,
                           QWidget* parent = nullptr);
    ~TScoreSheetLabelsForm1() override;

    void DayTabChange(int index);
    void RingTabChange(int index);

    QTabBar* dayTabs() const { return dayTabs_; }
    QTabBar* ringTabs() const { return ringTabs_; }
    CheckedList* classes() const { return classes_; }

protected:
    bool beginJob() override;
    std::optional<LabelJob> makeJob() override;
    void optionsShownAgain() override;

private:
    void fillClasses();
    int day() const;

    Section section_;
    bool dayOfShowOnly_;
    QWidget* selection_ = nullptr;
    QTabBar* dayTabs_ = nullptr;
    QTabBar* ringTabs_ = nullptr;
    CheckedList* classes_ = nullptr;
    std::vector<DayTab> days_;
    std::vector<std::string> keys_;
    ScoreSheetLabels labels_;
};

}  // namespace vardel
