/*
 * Specializes the report window for the agility judge's summary. Each show coming from the program
 * rebuilds the summary data for one or two show days. Choosing a trial warns when it has no
 * agility scores. readyToPrint decides between a trial with placings and a blank form the user
 * asks for, and buildReport reads blankForm_ to skip the winner calculation. closeTables closes
 * the vHitSum table.
 */
#include "TAgilitySummaryForm.h"

#include "AgilitySummaryReport.h"
#include "Dialogs.h"
#include "ProgramSettings.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "WaitCursor.h"

#include <QLabel>
#include <QShowEvent>

#include <algorithm>

namespace vardel {

namespace {

ReportSetup summarySetup()
{
    ReportSetup setup;
    setup.className = "TAgilitySummaryForm";
    setup.caption = "Agility Judge's Summary";
    setup.section = Section::Agility;
    setup.printCaption = "View Report";
    setup.busyNotice = "Obtaining Data - Please Wait";
    setup.choice = ReportChoice::daySecond;
    // Tabs and two buttons only.
    setup.width = 560;
    setup.height = 200;
    return setup;
}

bool anyDogPlaced(const std::vector<ReportRow>& rows)
{
    // A row counts as placed when arm1, arm2 or arm3 is non-blank after trimming; an empty row
    // list gives false.
    return std::any_of(rows.begin(), rows.end(), [](const ReportRow& row) {
        return !row.trimmed("arm1").empty() || !row.trimmed("arm2").empty() ||
               !row.trimmed("arm3").empty();
    });
}

}  // namespace

TAgilitySummaryForm::TAgilitySummaryForm(Tdmod& dmod, QWidget* parent)
    : TReportForm(dmod, summarySetup(), parent)
{
}

TAgilitySummaryForm::~TAgilitySummaryForm() = default;

void TAgilitySummaryForm::showEvent(QShowEvent* event)
{
    TReportForm::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimizing, and do
    // not rebuild the data.
    if (event->spontaneous())
        return;
    WaitCursor hourglass;
    busyNotice()->show();
    // Painted at once because the rebuild below keeps the event loop from running.
    busyNotice()->repaint();
    int days = 1;
    // Two days only when the show record's num_days is 2; any other value, or no show record
    // found, gives one day.
    if (positionOnShow(dmod(), dmod().currentShowNumber))
        days = dmod().ShowDates.GetFieldInteger("num_days") == 2 ? 2 : 1;
    fillAgilitySummary(dmod(), days);
    busyNotice()->hide();
}

void TAgilitySummaryForm::trialChosen(int day, int trial)
{
    if (!trialHasAgilityScores(dmod(), day, trial))
        dialogs().messageDialog("", 0, "No Scores found for this Trial", "");
}

bool TAgilitySummaryForm::readyToPrint(const ReportSelection& selection)
{
    // Reset on every print attempt so an earlier blank choice does not carry over.
    blankForm_ = false;
    if (anyDogPlaced(summaryRows(dmod(), selection.day, selection.trial)))
        return true;
    // Only a 'Y' answer goes on to print.
    if (dialogs().messageDialog("", '?',
                                "No Scores for this Trial yet.;;Do you want to print a Blank "
                                "Form?",
                                "Yes No") != 'Y')
        return false;
    blankForm_ = true;
    return true;
}

ReportDocument TAgilitySummaryForm::buildReport(const ReportSelection& selection, Notes& notes)
{
    const ProgramSettings settings(dmod().folders().root());
    SummaryHeading heading;
    heading.clubName = settings.clubName();
    heading.clubId = settings.clubId();
    heading.date = selection.dateText;
    if (positionOnShow(dmod(), dmod().currentShowNumber))
        heading.location = dmod().ShowDates.GetFieldString("location");
    heading.trial = selection.trial;
    heading.courseTimes = summaryCourseTimes(dmod(), selection.day, selection.trial);

    const std::vector<ReportRow> rows = summaryRows(dmod(), selection.day, selection.trial);
    SummaryWinners winners;
    // A blank form prints with no winners and adds no winners note.
    if (!blankForm_) {
        winners = summaryWinners(rows);
        if (!winners.message.empty())
            notes.push_back(Message{"", 0, winners.message, ""});
    }
    return agilitySummaryReport(heading, rows, winners);
}

void TAgilitySummaryForm::closeTables()
{
    dmod().vHitSum.Close();
}

}  // namespace vardel
