#pragma once

#include "TScoresForm.h"

namespace vardel {

// "Input/Update Agility Scores": run times against the standard course time of the class, the
// extra seconds of veterans, giants and division 1, handicapped handlers' adjusted times, the
// course time window and the check of every scored row against changed course times.
class TAgilScoresForm3 : public TScoresForm {
    Q_OBJECT

public:
    explicit TAgilScoresForm3(Tdmod& dmod, QWidget* parent = nullptr);

    void SCTInfoClick();
    void VerifyClick();
    void JudgesSummaryClick();

    QLabel* levelThreeLabel() const { return levelThree_; }

protected:
    bool prepareLoad(const ClassKey& key) override;
    void afterLoad(const ClassKey& key) override;
    PostingClass postingClass(const ClassKey& key) const override;
    void showClassCaptions(const ClassKey* key) override;
    void done(int result) override;

private:
    void addCourseTimeControls();
    void askAdjustedTime(uint32_t recNo);

    double courseTime_ = 0;
    QLabel* levelThree_ = nullptr;
};

}  // namespace vardel
