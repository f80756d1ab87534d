/*
 * Lists the main window's menu as one static table and checks that every item is hooked up. Each
 * entry holds its menu path, with '|' between levels, '&' marking the accelerator and '&&' a
 * literal ampersand. It also holds a handler name, when the item may be used, and one way of
 * running: a TMainForm method, a help file to show, or the order flag. Index items use the order
 * flag and are matched by handler name against entryOrders(). unwiredMenuItems() walks the table
 * and names every entry whose ways of running break those rules.
 */
#include "MainMenu.h"

#include "EntryViews.h"
#include "TMainForm.h"

#include <algorithm>

namespace vardel {

namespace {
// Short aliases keep the table rows readable. A items can be used at any time, with or without a
// show.
constexpr auto A = MenuAvailability::Always;
// S items need an open show. Every Index, View, Reports and Tasks item is S, as are a few under
// File, Databases, Labels and Tools.
constexpr auto S = MenuAvailability::ShowOpen;
}  // namespace

// Returns a reference to a function-local static, so the table is built once, on the first call.
// Every caller then sees the same entries in the same order.
const std::vector<MainMenuEntry>& mainMenuEntries()
{
    // Fields are given by position: menu path, handler name, availability, run method, help file,
    // order flag; trailing fields take their defaults when omitted. Index items leave run null and
    // help empty and set the order flag. Help items give only a file name, and qrbMerge.rtf and
    // qrbTranShow2.rtf each back two items. Specify Judge Assignments runs JudgeAssignments1Click,
    // the same method as the Databases item, under its own handler name.
    static const std::vector<MainMenuEntry> entries = {
        {"&File|&New Show", "FileNew", A, &TMainForm::FileNew},
        {"&File|&Open Existing Show...", "FileOpen", A, &TMainForm::FileOpen},
        {"&File|Close Show", "CloseShow1Click", S, &TMainForm::CloseShow1Click},
        {"&File|P&rint Setup...", "FilePrintSetup", A, &TMainForm::FilePrintSetup},
        {"&File|Import Data From  Version 4.5", "ImportFrom1Click", A,
         &TMainForm::ImportFrom1Click},
        {"&File|Restore a Backup...", "RestoreBackup1Click", A, &TMainForm::RestoreBackup1Click},
        {"&File|E&xit", "FileExit", A, &TMainForm::FileExit},

        {"&Databases|Mailing List", "Mailing1Click", A, &TMainForm::Mailing1Click},
        {"&Databases|Show Dates ", "ShowDates1Click", A, &TMainForm::ShowDates1Click},
        {"&Databases|H. I. T. winners", "HITwinners1Click", A, &TMainForm::HITwinners1Click},
        {"&Databases|Dog Master", "DogMaster1Click", A, &TMainForm::DogMaster1Click},
        {"&Databases|Owners", "Owners1Click", A, &TMainForm::Owners1Click},
        {"&Databases|Judges", "Judges1Click", A, &TMainForm::Judges1Click},
        {"&Databases|Judge Assignments", "JudgeAssignments1Click", S,
         &TMainForm::JudgeAssignments1Click},
        {"&Databases|Junior Handlers", "Juniors1Click", A, &TMainForm::Juniors1Click},
        {"&Databases|Breeds", "BreedDatabase1Click", A, &TMainForm::BreedDatabase1Click},
        {"&Databases|Classes && Sort Keys", "Classes1Click", A, &TMainForm::Classes1Click},
        {"&Databases|SCT Info for Current Show (Agility Only)", "StandardCourseTimes1Click", S,
         &TMainForm::StandardCourseTimes1Click},

        {"&Index|Last Name", "LastName1Click", S, nullptr, {}, true},
        {"&Index|QRB #", "QRB1Click", S, nullptr, {}, true},
        {"&Index|Armband #", "ArmbandIndexClick", S, nullptr, {}, true},
        {"&Index|Dog's Name", "DogsName1Click", S, nullptr, {}, true},
        {"&Index|Ascending Heights (Division-DeepCh-JmpHts)",
         "AscendingHeights1Click",
         S,
         nullptr,
         {},
         true},
        {"&Index|Descending Heights  (Division-DeepCh-JmpHts)",
         "DescendingHeights1Click",
         S,
         nullptr,
         {},
         true},
        {"&Index|Input Order", "InputOrder1Click", S, nullptr, {}, true},

        {"&View|View Entry Confirmation for Current Dog",
         "ViewEntryConfirmationforCurrentDog1Click", S,
         &TMainForm::ViewEntryConfirmationforCurrentDog1Click},
        {"&View|Grid Format", "ShowGrid1Click", S, &TMainForm::ShowGrid1Click},
        {"&View|Hide Deletes", "HideDeletes1Click", S, &TMainForm::HideDeletes1Click},
        {"&View|View Results for Current Dog", "ViewResultsforCurrentDog1Click", S,
         &TMainForm::ViewResultsforCurrentDog1Click},

        {"&Reports|Class Counts", "ClassCounts1Click", S, &TMainForm::ClassCounts1Click},
        {"&Reports|Absentee Counts", "AbsenteeCounts1Click", S, &TMainForm::AbsenteeCounts1Click},
        {"&Reports|Print Exhibitor Confirmation Slips", "ExhibitorSlips1Click", S,
         &TMainForm::ExhibitorSlips1Click},
        {"&Reports|Names && Email Addresses in Show", "ListofEmailAddressesinShow1Click", S,
         &TMainForm::ListofEmailAddressesinShow1Click},
        {"&Reports|Email Addresses (separated by commas)", "EmailAddressesseparatedbycommas1Click",
         S, &TMainForm::EmailAddressesseparatedbycommas1Click},
        {"&Reports|Judge's Book|Agility", "AgilityJudgeForm1Click", S,
         &TMainForm::AgilityJudgeForm1Click},
        {"&Reports|Judge's Book|Obedience", "ObedJudgeBook1Click", S,
         &TMainForm::ObedJudgeBook1Click},
        {"&Reports|Judge's Book|Rally", "Rally1Click", S, &TMainForm::Rally1Click},
        {"&Reports|Judge's Book|Family Obedience", "FamilyObedience1Click", S,
         &TMainForm::FamilyObedience1Click},
        {"&Reports|Judge's Book|Blank Agility Form", "BlankAgility1Click", S,
         &TMainForm::BlankAgility1Click},
        {"&Reports|Judge's Book|Blank Obedience Form", "BlankObedience1Click", S,
         &TMainForm::BlankObedience1Click},
        {"&Reports|Judge's Book|Blank Rally Form", "BlankRally1Click", S,
         &TMainForm::BlankRally1Click},
        {"&Reports|Judge's Book|Blank Family Obedience Form", "BlankFamilyObedience1Click", S,
         &TMainForm::BlankFamilyObedience1Click},
        {"&Reports|Catalog|Mini Catalog", "MiniCatalog1Click", S, &TMainForm::MiniCatalog1Click},
        {"&Reports|Catalog|Exhibitor Index List", "ExhibitorIndexListClick", S,
         &TMainForm::ExhibitorIndexListClick},
        {"&Reports|Catalog|Breeds Entered", "BreedsEntered1Click", S,
         &TMainForm::BreedsEntered1Click},
        {"&Reports|Check-In Lists|By Owner Per Day", "ByOwnerPerDay1Click", S,
         &TMainForm::ByOwnerPerDay1Click},
        {"&Reports|Check-In Lists|Multi-Day By Class", "ByClassMultiday1Click", S,
         &TMainForm::ByClassMultiday1Click},
        {"&Reports|Check-In Lists|Multi-Day by Owner", "MultiDaybyOwner1Click", S,
         &TMainForm::MultiDaybyOwner1Click},
        {"&Reports|Check-In Lists|Weight Pull Only", "WeightPullOnly1Click", S,
         &TMainForm::WeightPullOnly1Click},
        {"&Reports|List Of Confirmations Sent Via Email", "ListofEmailConfirmationsSent1Click", S,
         &TMainForm::ListofEmailConfirmationsSent1Click},
        {"&Reports|List Of Confirmations NOT Sent Via Email",
         "ListofEmailConfirmationsNOTSent1Click", S,
         &TMainForm::ListofEmailConfirmationsNOTSent1Click},
        {"&Reports|Agility - Special Reports|Agility - Gate Sheets Running Order (Full Page)",
         "RunningOrderbyClass1Click", S, &TMainForm::RunningOrderbyClass1Click},
        {"&Reports|Agility - Special Reports|Agility - 2 Column Gate Sheets",
         "Agility2ColumnGateSheets1Click", S, &TMainForm::Agility2ColumnGateSheets1Click},
        {"&Reports|Agility - Special Reports|Agility - Judge's Summary Sheet",
         "AgilityJudgesSummarySheet1Click", S, &TMainForm::AgilityJudgesSummarySheet1Click},
        {"&Reports|Agility - Special Reports|Agility - High Combined Report",
         "AgilityHighCombinedReport1Click", S, &TMainForm::AgilityHighCombinedReport1Click},
        {"&Reports|Obedience (&& FamOB) - Special Reports|Obedience - High Combined Report",
         "ObedienceHiCombinedList1Click", S, &TMainForm::ObedienceHiCombinedList1Click},
        {"&Reports|Obedience (&& FamOB) - Special Reports|Obedience - Jump Height Lists (for "
         "Stewards)",
         "JumpHeightLists1Click", S, &TMainForm::JumpHeightLists1Click},
        {"&Reports|Obedience (&& FamOB) - Special Reports|Family Obedience Gate Sheet",
         "FamilyObedienceGateSheet1Click", S, &TMainForm::FamilyObedienceGateSheet1Click},
        {"&Reports|Rally - Special Reports|Rally - Gate Sheets - Full Page with Line for SCORE",
         "RallyGateSheetsFullPage1Click", S, &TMainForm::RallyGateSheetsFullPage1Click},
        {"&Reports|Rally - Special Reports|Rally - Gate Steward Sheets - 2 Columns - No Score "
         "Space",
         "GateSheets2Click", S, &TMainForm::GateSheets2Click},
        {"&Reports|Special Notes Listing", "SpecialNotesListing1Click", S,
         &TMainForm::SpecialNotesListing1Click},
        {"&Reports|Amounts Paid Listing", "AmountsPaidListing1Click", S,
         &TMainForm::AmountsPaidListing1Click},
        {"&Reports|Verify Data Input |By Input Order (Record #)", "ByInputOrder1Click", S,
         &TMainForm::ByInputOrder1Click},
        {"&Reports|Verify Data Input |By Owner's Last Name", "ByOwnersLastName1Click", S,
         &TMainForm::ByOwnersLastName1Click},
        {"&Reports|Web Table of Entries", "WebTableofEntries1Click", S,
         &TMainForm::WebTableofEntries1Click},
        {"&Reports|Total Junior Club Form", "TotalJuniorClubForm1Click", S,
         &TMainForm::TotalJuniorClubForm1Click},

        {"&Labels|Entry Address Labels", "MailingAddressLabels1Click", S,
         &TMainForm::MailingAddressLabels1Click},
        {"&Labels|Return Address Labels", "ReturnAddressLabels1Click", A,
         &TMainForm::ReturnAddressLabels1Click},
        {"&Labels|Check-In Envelopes Labels", "CheckInEnvelopes1Click", S,
         &TMainForm::CheckInEnvelopes1Click},
        {"&Labels|Armbands", "Armbands1Click", S, &TMainForm::Armbands1Click},
        {"&Labels|Score Sheet Labels|Agility", "ScoreSheetLabels10", S,
         &TMainForm::ScoreSheetLabels10Click},
        {"&Labels|Score Sheet Labels|Obedience", "ScoreSheetLabels11", S,
         &TMainForm::ScoreSheetLabels11Click},
        {"&Labels|Score Sheet Labels|Rally ", "ScoreSheetLabels12", S,
         &TMainForm::ScoreSheetLabels12Click},
        {"&Labels|Score Sheet Labels|Family Obedience", "ScoreSheetLabels13", S,
         &TMainForm::ScoreSheetLabels13Click},
        {"&Labels|Score Sheet Labels|Weight Pull", "ScoreSheetLabels14", S,
         &TMainForm::ScoreSheetLabels14Click},
        {"&Labels|Day Of Show Score Sheet Labels|Agility", "ScoreSheetLabels20", S,
         &TMainForm::ScoreSheetLabels20Click},
        {"&Labels|Day Of Show Score Sheet Labels|Obedience", "ScoreSheetLabels21", S,
         &TMainForm::ScoreSheetLabels21Click},
        {"&Labels|Day Of Show Score Sheet Labels|Rally ", "ScoreSheetLabels22", S,
         &TMainForm::ScoreSheetLabels22Click},
        {"&Labels|Day Of Show Score Sheet Labels|Family Obedience", "ScoreSheetLabels23", S,
         &TMainForm::ScoreSheetLabels23Click},
        {"&Labels|Day Of Show Score Sheet Labels|Weight Pull", "ScoreSheetLabels24", S,
         &TMainForm::ScoreSheetLabels24Click},

        {"&Tasks|Define Running Order", "DefineClassorRunningOrder1Click", S,
         &TMainForm::DefineClassorRunningOrder1Click},
        {"&Tasks|Specify Judge Assignments", "SpecifyJudgeAssignments1Click", S,
         &TMainForm::JudgeAssignments1Click},
        {"&Tasks|Assign Armband Numbers", "AddArmbands1Click", S, &TMainForm::AddArmbands1Click},
        {"&Tasks|Input Agility Scores && Times", "InputAgilityScoresTimes1Click", S,
         &TMainForm::InputAgilityScoresTimes1Click},
        {"&Tasks|Input Obedience Scores", "InputObedienceScores1Click", S,
         &TMainForm::InputObedienceScores1Click},
        {"&Tasks|Input Rally Scores", "InputRallyScores1Click", S,
         &TMainForm::InputRallyScores1Click},
        {"&Tasks|Input Family Obed Scores", "InputFamilyObedScores1Click", S,
         &TMainForm::InputFamilyObedScores1Click},
        {"&Tasks|Input Weight Pull Data|Body Weights", "BodyWeights1Click", S,
         &TMainForm::BodyWeights1Click},
        {"&Tasks|Input Weight Pull Data|Most Weight Pulled (Results)", "MaximumWeightPulled1Click",
         S, &TMainForm::MaximumWeightPulled1Click},
        {"&Tasks|Determine High In Trial|Agility", "AgilityHIT1Click", S,
         &TMainForm::AgilityHIT1Click},
        {"&Tasks|Determine High In Trial|Obedience", "ObedHIT1Click", S, &TMainForm::ObedHIT1Click},
        {"&Tasks|Determine High In Trial|Rally", "Rally3Click", S, &TMainForm::Rally3Click},
        {"&Tasks|Determine High In Trial|Weight Pull", "WeightPull3Click", S,
         &TMainForm::WeightPull3Click},
        {"&Tasks|Re-Calc Sort Keys", "ReCalcSortKeys1Click", S, &TMainForm::ReCalcSortKeys1Click},
        {"&Tasks|Pack/Remove Deletes", "PackbtnClick", S, &TMainForm::PackbtnClick},
        {"&Tasks|Check Show Readiness", "CheckShowReadiness1Click", S,
         &TMainForm::CheckShowReadiness1Click},

        {"T&ools|Calendar", "Calendar1Click", A, &TMainForm::Calendar1Click},
        {"T&ools|Calculator", "Calculator1Click", A, &TMainForm::Calculator1Click},
        {"T&ools|Default Settings - Preferences", "Options1Click", A, &TMainForm::Options1Click},
        {"T&ools|Merge Results between PC's|Transfer Results To Disk",
         "TransferResultsToDisk1Click", S, &TMainForm::TransferResultsToDisk1Click},
        {"T&ools|Merge Results between PC's|Merge Results Data", "MergeResultsData1Click", S,
         &TMainForm::MergeResultsData1Click},
        {"T&ools|Merge Results between PC's|How to Merge Results", "HowToMerge2Click", A, nullptr,
         "qrbMerge.rtf"},
        {"T&ools|Backup or Transfer a Show between PC's", "HowToTransfer1Click", A, nullptr,
         "qrbTranShow2.rtf"},

        {"&Help|How to Start A Show", "HowToStart1Click", A, nullptr, "qrbhowto.rtf"},
        {"&Help|Entry Score Sheet Labels", "ScoreSheetLabelsHelp1Click", A, nullptr,
         "qrbscorlabs.rtf"},
        {"&Help|How To Do a Weight Pull Show", "WeightPullHelp1Click", A, nullptr, "qrbwtpull.rtf"},
        {"&Help|Show Readiness and Backups", "ReadinessHelp1Click", A, nullptr, "qrbReadiness.txt"},
        {"&Help|Missing Class Names", "MissingClassNames1Click", A, nullptr, "missingnames.rtf"},
        {"&Help|Backup/Transfer A Show Between PC's", "HowToTransfer2Click", A, nullptr,
         "qrbTranShow2.rtf"},
        {"&Help|Transfer Program To New Secretary", "NewSecretary1Click", A, nullptr,
         "QRBNewSec.txt"},
        {"&Help|How to Merge Results", "HowToMerge1Click", A, nullptr, "qrbMerge.rtf"},
        {"&Help|Version History|Version 5 ", "Version51Click", A, nullptr, "~qrb5Notes.txt"},
        {"&Help|Version History|Version 4", "Version41Click", A, nullptr, "~qrb4Notes.txt"},
        {"&Help|Version History|Version 3", "Version31Click", A, nullptr, "~qrb3Notes.txt"},
        {"&Help|&About...", "HelpAbout", A, &TMainForm::HelpAbout},
    };
    return entries;
}

// Returns the handler names of wrongly wired entries in table order; an empty result means every
// entry has a valid way to run. The views refer to the static table's handler fields, so they stay
// valid after the call.
std::vector<std::string_view> unwiredMenuItems()
{
    std::vector<std::string_view> unwired;
    for (const MainMenuEntry& entry : mainMenuEntries()) {
        // entry.order is tested first, so entryOrders() is searched only for order entries.
        // Example: LastName1Click counts as an order item only if some EntryOrder has that
        // handler.
        const bool isOrder = entry.order && std::any_of(entryOrders().begin(), entryOrders().end(),
                                                        [&](const EntryOrder& o) {
                                                            // Compares handler names, not menu paths, so an
                                                            // Index item's handler string must equal the one its
                                                            // EntryOrder carries.
                                                            return o.handler == entry.handler;
                                                        });
        // Counts how many ways of running the entry sets: a run method, a help file and the order
        // flag each add 1. A row with both a method and a help file gives 2.
        const int ways =
            (entry.run ? 1 : 0) + (entry.helpFile.empty() ? 0 : 1) + (entry.order ? 1 : 0);
        // A NotYetBuilt entry must set none of the three; no table entry uses that value at
        // present. Any other entry must set exactly one, and if that one is the order flag it must
        // also match an EntryOrder. Example: an Index item with ways 1 but no matching EntryOrder
        // is unwired, while a Help item with only its file is wired.
        const bool wired = entry.availability == MenuAvailability::NotYetBuilt
                               ? ways == 0
                               : ways == 1 && (isOrder || !entry.order);
        // Collects the name instead of stopping, so one call reports every unwired entry.
        if (!wired)
            unwired.push_back(entry.handler);
    }
    return unwired;
}

}  // namespace vardel
