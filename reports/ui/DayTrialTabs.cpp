/*
 * Shows two stacked tab bars: the show's days, then the trials of the chosen day, which a
 * caller-supplied callback provides. fill replaces the days and selects the first one. chooseDay
 * rebuilds the trial tabs, and every choice emits chosen(day, trial), with 0 standing for none.
 * Each rebuild runs with its bar's signals blocked, so the programmatic tab changes do not call
 * back into chooseDay or chooseTrial.
 */
#include "DayTrialTabs.h"

#include "AnsiText.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Removes the first tab until none are left.
void removeTabs(QTabBar& tabs)
{
    while (tabs.count() > 0)
        tabs.removeTab(0);
}

}  // namespace

DayTrialTabs::DayTrialTabs(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    dayTabs_ = new QTabBar(this);
    dayTabs_->setObjectName(QStringLiteral("DayTabs"));
    dayTabs_->setAccessibleName(QStringLiteral("Days"));
    dayTabs_->setExpanding(false);
    layout->addWidget(dayTabs_);
    trialTabs_ = new QTabBar(this);
    trialTabs_->setObjectName(QStringLiteral("TrialTabs"));
    trialTabs_->setAccessibleName(QStringLiteral("Trials"));
    trialTabs_->setExpanding(false);
    layout->addWidget(trialTabs_);
    connect(dayTabs_, &QTabBar::currentChanged, this, &DayTrialTabs::chooseDay);
    connect(trialTabs_, &QTabBar::currentChanged, this, &DayTrialTabs::chooseTrial);
}

void DayTrialTabs::fill(std::vector<DayTab> days, TrialsOfDay trialsOf)
{
    days_ = std::move(days);
    trialsOf_ = std::move(trialsOf);
    {
        // Adding the first tab would fire currentChanged, so signals are blocked and chooseDay
        // runs once afterwards with 0, or with -1 when there are no days.
        QSignalBlocker blocker(dayTabs_);
        removeTabs(*dayTabs_);
        for (const DayTab& tab : days_)
            dayTabs_->addTab(toQString(tab.text));
    }
    chooseDay(days_.empty() ? -1 : 0);
}

void DayTrialTabs::chooseDay(int index)
{
    {
        // Blocked because a direct call with a new index would otherwise fire currentChanged and
        // run chooseDay a second time.
        QSignalBlocker blocker(dayTabs_);
        dayTabs_->setCurrentIndex(index);
    }
    showTrialsOf(index);
    emit chosen(day(), trial());
}

void DayTrialTabs::chooseTrial(int index)
{
    {
        QSignalBlocker blocker(trialTabs_);
        trialTabs_->setCurrentIndex(index);
    }
    emit chosen(day(), trial());
}

void DayTrialTabs::showTrialsOf(int dayIndex)
{
    // There are no trials when no day is chosen or no callback was given.
    trials_ = dayIndex < 0 || !trialsOf_ ? std::vector<int>{}
                                         : trialsOf_(days_[static_cast<std::size_t>(dayIndex)].day);
    QSignalBlocker blocker(trialTabs_);
    removeTabs(*trialTabs_);
    for (int number : trials_)
        trialTabs_->addTab(QStringLiteral("Trial # %1").arg(number));
    // An empty trial bar has index -1, which trial() turns into 0.
    trialTabs_->setCurrentIndex(trials_.empty() ? -1 : 0);
    // A day without trials has nothing to choose (and an empty tab bar has no name).
    trialTabs_->setVisible(!trials_.empty());
}

const DayTab* DayTrialTabs::currentDay() const
{
    const int index = dayTabs_->currentIndex();
    // Index -1, meaning no days, gives nullptr, which day() turns into 0.
    return index < 0 ? nullptr : &days_[static_cast<std::size_t>(index)];
}

int DayTrialTabs::day() const
{
    const DayTab* tab = currentDay();
    return tab ? tab->day : 0;
}

int DayTrialTabs::trial() const
{
    const int index = trialTabs_->currentIndex();
    return index < 0 ? 0 : trials_[static_cast<std::size_t>(index)];
}

}  // namespace vardel
