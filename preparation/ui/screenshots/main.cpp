/*
 * Builds a small show in a scratch folder supplied by ScreenshotRun, places part of its first
 * day's running order, fills in the course times, then saves pictures of the running order window
 * and the course times window. The steps run in order because each one reads what the one before
 * it wrote. The exit code is 2 when the run is unusable, 1 when either picture fails to save, and
 * 0 otherwise.
 */
#include "CourseTimes.h"
#include "RunningOrder.h"
#include "ScreenshotRun.h"
#include "TRunOrderForm2.h"
#include "TSCTForm3.h"
#include "Tdmod.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace vardel;

namespace {

// Show 12 over a weekend: agility in both trials of day 1, obedience in trial 1 of day 1, rally,
// Grad Novice and family obedience on day 2.
void addShow(Tdmod& dmod)
{
    TTzDbf& dates = dmod.ShowDates;
    // Clears the record buffer first so no value from an earlier record is appended with this one.
    dates.ClearRecord();
    dates.PutFieldInteger("show_num", 12);
    dates.PutFieldInteger("num_days", 2);
    dates.PutFieldText("show_date", "03/08/2025");
    dates.PutFieldText("location", "County Fairgrounds");
    for (const char* flag : {"d1t1ag", "d1t2ag", "d1t1ob", "d2t1ro", "d2t1gn", "d2t2fo"})
        dates.PutFieldBool(flag, true);
    dates.AppendRec();
    // Set after the append so that both windows open show 12.
    dmod.currentShowNumber = 12;
}

// Day 1: the obedience classes in ring 2, trial 1 agility of divisions 1 and 2 in ring 1.
void placeDayOne(Tdmod& dmod)
{
    vardel::Notes notes;
    prepareRunOrder(dmod, 12, notes);
    DayLists day = runOrderDay(dmod, '1');
    std::vector<int> obedience;
    // Rows of list 0 that do not mention "Agility" are the obedience classes moved to ring 2.
    for (int row = 0; row < static_cast<int>(day.lists[0].size()); ++row) {
        if (day.lists[0][static_cast<std::size_t>(row)].find("Agility") == std::string::npos)
            obedience.push_back(row);
    }
    DayLists placed = day;
    moveBetweenLists(placed, 0, obedience, 2);
    // The obedience rows were taken out first: find the agility rows again.
    std::vector<int> ringOne;
    // Rows are renumbered once the obedience rows leave list 0, so the indexes found above are
    // stale and the list is scanned again.
    for (int row = 0; row < static_cast<int>(placed.lists[0].size()); ++row) {
        const std::string& text = placed.lists[0][static_cast<std::size_t>(row)];
        // Trial 1 rows other than division 3 go to ring 1; the rest stay unplaced.
        if (text.starts_with("Trial # 1") && text.find("Div 3") == std::string::npos)
            ringOne.push_back(row);
    }
    moveBetweenLists(placed, 0, ringOne, 1);
    saveRunOrderDay(dmod, 12, '1', placed, notes);
}

void fillCourseTimes(Tdmod& dmod)
{
    // positionOnCourseTimeDay needs the table open for show 12 before it can find day 1's row.
    dmod.openCourseTimes(12);
    positionOnCourseTimeDay(dmod, 12, '1');
    TTzDbf& times = dmod.SCT;
    times.Edit();
    const std::vector<std::pair<const char*, const char*>> values = {
        {"a11", "64"}, {"a12", "60"}, {"a13", "56"}, {"a1yds", "145"},
        {"a21", "58"}, {"a22", "55"}, {"a23", "52"}, {"a2yds", "160"},
        {"a31", "52"}, {"a32", "49"}, {"a33", "46"}, {"a3yds", "175"}};
    for (const auto& [field, value] : values) {
        // Each name gets a trial prefix, so "a11" fills both "t1a11" and "t2a11".
        times.PutFieldText(std::string("t1") + field, value);
        times.PutFieldText(std::string("t2") + field, value);
    }
    // Overwrites trial 2 after the loop, so the picture shows one trial 2 time (57) that differs
    // from trial 1 (60).
    times.PutFieldText("t2a22", "57");
    times.Post();
}

}  // namespace

// Usage: preparation_screenshots OUTPUT_FOLDER
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    screenshots::ScreenshotRun run(argc, argv, "preparation_screenshots", "vardel-prep-shots");
    if (!run.usable())
        return 2;
    bool ok = false;
    {
        Tdmod dmod(run.root());
        dmod.dmodCreate();
        addShow(dmod);
        placeDayOne(dmod);
        fillCourseTimes(dmod);
        TRunOrderForm2 order(dmod, 12);
        order.resize(900, 600);
        ok = run.save(order, "running-order.png");
        order.hide();
        TSCTForm3 times(dmod);
        times.resize(700, 360);
        // run.save is evaluated first, so the second picture is taken even when the first failed,
        // and a failure of either leaves ok false.
        ok = run.save(times, "course-times.png") && ok;
        times.hide();
    }
    return ok ? 0 : 1;
}
