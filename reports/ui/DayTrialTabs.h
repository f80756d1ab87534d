#pragma once

#include "ReportChoices.h"

#include <QWidget>

#include <functional>
#include <vector>

class QTabBar;

namespace vardel {

// The two rows of tabs of the show-day windows: one tab per show day, then "Trial # n" for each
// trial of the chosen day the window offers. Choosing a day selects its first trial; every
// choice, also of a day without trials (trial 0), is reported through `chosen`.
class DayTrialTabs : public QWidget {
    Q_OBJECT

public:
    using TrialsOfDay = std::function<std::vector<int>(int day)>;

    explicit DayTrialTabs(QWidget* parent = nullptr);

    // Replaces the tabs and chooses the first day and its first trial (reported).
    void fill(std::vector<DayTab> days, TrialsOfDay trialsOf);
    // Chooses a day tab, or a trial tab of the chosen day, as a click on it would.
    void chooseDay(int index);
    void chooseTrial(int index);

    // The chosen day (1, 2) and trial (the number on the tab); 0 when there is none.
    int day() const;
    int trial() const;
    // The chosen day's tab; nullptr when the show has no days.
    const DayTab* currentDay() const;

    QTabBar* dayTabs() const { return dayTabs_; }
    QTabBar* trialTabs() const { return trialTabs_; }

signals:
    void chosen(int day, int trial);

private:
    void showTrialsOf(int dayIndex);

    QTabBar* dayTabs_ = nullptr;
    QTabBar* trialTabs_ = nullptr;
    std::vector<DayTab> days_;
    std::vector<int> trials_;
    TrialsOfDay trialsOf_;
};

}  // namespace vardel
