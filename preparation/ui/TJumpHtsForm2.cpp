/*
 * Sets up the shared report form for obedience jump heights. jumpHeightSetup supplies the captions
 * and labels. buildReport fills the jump height work table for the selected classes and builds the
 * document from it under the club name, and afterPreview reopens that table once the base preview
 * is done.
 */
#include "TJumpHtsForm2.h"

#include "JumpHeights.h"
#include "ProgramSettings.h"
#include "Tdmod.h"

namespace vardel {

namespace {

ReportSetup jumpHeightSetup()
{
    ReportSetup setup;
    setup.className = "TJumpHtsForm2";
    setup.caption = "Obedience Jump Heights";
    setup.section = Section::Obedience;
    setup.printCaption = "Preview/Print";
    // In Qt labels "&&" shows a single ampersand instead of marking a shortcut key.
    setup.labels = {"Select the Day && Trial # and then the Classes to print",
                    "Classes are listed by Trial # per Day.  If SELECT ALL is chosen, only the "
                    "classes for the indicated Day and Trial # will be printed. ",
                    "These lists can be used by the Ring Stewards to set the jumps for the working "
                    "team.",
                    "Separate Pages for each Class && Div"};
    return setup;
}

}  // namespace

TJumpHtsForm2::TJumpHtsForm2(Tdmod& dmod, QWidget* parent)
    : TReportForm(dmod, jumpHeightSetup(), parent)
{
}

ReportDocument TJumpHtsForm2::buildReport(const ReportSelection& selection, Notes& notes)
{
    // Filled first so the document is built from the selected classes; any messages go to notes.
    fillJumpHeights(dmod(), selection.classKeys, notes);
    const std::string club = ProgramSettings(dmod().folders().root()).clubName();
    return jumpHeightsDocument(dmod(), club, selection.trial, selection.dateText);
}

// The work table is emptied after every print.
void TJumpHtsForm2::afterPreview()
{
    TReportForm::afterPreview();
    dmod().openJumpHeightTable();
}

void TJumpHtsForm2::closeTables()
{
    // Closes the Heights table.
    dmod().Heights.Close();
}

}  // namespace vardel
