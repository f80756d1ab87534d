// The main window's results commands: the results letter, the absentee counts and the High
// Combined reports.

#include "TMainForm.h"

#include "AbsenteeCounts.h"
#include "Dialogs.h"
#include "HighCombined.h"
#include "HighCombinedReport.h"
#include "MainGuards.h"
#include "ProgramSettings.h"
#include "ShowPanel1.h"
#include "TAbsCtsForm1.h"
#include "TViewResultsForm1.h"
#include "Tdmod.h"

#include <functional>
#include <initializer_list>

namespace vardel {

void TMainForm::ViewResultsforCurrentDog1Click()
{
    if (!settleEntry() || !passes({[&] { return clubAndSecretaryGuard(*settings_); }}))
        return;
    {
        TViewResultsForm1 letter(dmod_, this);
        for (const Message& note : letter.notes())
            showMessage(note);
        runModal(letter);
    }
    entryPanel_->refreshRecord();
    refreshStatus();
}

void TMainForm::AbsenteeCounts1Click()
{
    if (!settleEntry())
        return;
    dmod_.openResults(dmod_.currentShowNumber);
    if (dmod_.Results.RecordCount() == 0) {
        dialogs().messageDialog({}, 0, kNoResultsMessage, "");
        return;
    }
    TAbsCtsForm1 counts(dmod_, this);
    runModal(counts);
}

// The report's window is never shown: the work table is built and its report goes straight to
// the preview, after the build's messages.
void TMainForm::highCombinedCommand(CombinedSport sport)
{
    const OfferedSection section =
        sport == CombinedSport::Agility ? OfferedSection::Agility : OfferedSection::Obedience;
    if (!settleEntry() ||
        !passes({[&] { return offeredGuard(dmod_, section, OfferedWording::Report); },
                 [&] { return armbandsGuard(dmod_); }}))
        return;
    runInArmbandOrder([&] {
        const CombinedBuild build = buildHighCombined(dmod_, sport);
        for (const std::string& text : build.messages)
            dialogs().messageDialog({}, '!', text, "");
        dialogs().previewReport(highCombinedReport(dmod_, sport));
    });
}

void TMainForm::AgilityHighCombinedReport1Click()
{
    highCombinedCommand(CombinedSport::Agility);
}

void TMainForm::ObedienceHiCombinedList1Click()
{
    highCombinedCommand(CombinedSport::Obedience);
}

}  // namespace vardel
