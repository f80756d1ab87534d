/*
 * Tests the main form's judge's book, confirmation, score, check-in, gate sheet and label
 * commands. A parameterized suite checks which guard messages each command shows and whether its
 * window opens. Plain tests check that the entry table's order, record, record tracking and hidden
 * deletes come back after the window. MainFormReportsTest builds a show with three numbered
 * entries, club and secretary names and two classes placed in ring 1. Its modal runner records
 * each caption and the entry tag current as the window opens, then runs whileOpen so a test can
 * act as the window would. MainFormReportsGuardTest adds apply, which takes one thing away before
 * the command runs.
 */
#include "EntryPanelFixture.h"

#include "CaseName.h"

#include <QDialog>

#include <functional>

namespace vardel {
namespace {

// The judge's book commands on the fixture's show, with two entries numbered, the club named and
// the agility and rally classes placed in rings; each case takes one of these away.
class MainFormReportsTest : public EntryPanelFixture {
protected:
    void SetUp() override
    {
        EntryPanelFixture::SetUp();
        ProgramSettings(root).setClubName("Valley Dog Club");
        ProgramSettings(root).setSecretaryName("Sam Lee");
        // Entries are appended out of armband order, so record 1 holds armband 102 and ARMBAND
        // order differs from record order. The books test relies on this when it expects 101
        // first.
        appendRow(dmod->TzDbf1, {{"reg", "R2"}, {"dog", "Bravo"}, {"arm", "102"}});
        appendRow(dmod->TzDbf1, {{"reg", "R1"}, {"dog", "Alpha"}, {"arm", "101"}});
        appendRow(dmod->TzDbf1, {{"reg", "R3"}, {"dog", "Charlie"}, {"arm", "103"}});
        // The running order table must be open before placeClass appends to it.
        dmod->openRunOrder(38);
        // "11" is split by placeClass into day 1, trial 1.
        placeClass("11", "Agility", "A1A1", "1");
        placeClass("21", "Rally", "R1A", "1");
        form->setModalRunner([this](QDialog& window) {
            opened.push_back(window.windowTitle().toStdString());
            // Taken before whileOpen runs, so it shows the order the command itself set and not
            // what the hook changes.
            orderWhileOpen = dmod->TzDbf1.CurrentTag();
            // whileOpen is empty unless a test sets it, and calling an empty std::function would
            // throw.
            if (whileOpen)
                whileOpen();
        });
    }
    // Only the first two characters of dayTrial are read, day then trial. For example, "21" gives
    // day_num "2" and trial_num "1". NotPlaced passes ring "0" for a class left out of any ring.
    void placeClass(const char* dayTrial, const char* section, const char* dbKey, const char* ring)
    {
        appendRow(dmod->RunOrder, {{"day_num", std::string(1, dayTrial[0])},
                                   {"trial_num", std::string(1, dayTrial[1])},
                                   {"section", section},
                                   {"db_key", dbKey},
                                   {"ring", ring}});
    }
    // Clears one offered flag on the first show-dates record. Edit must come before the change and
    // Post after it.
    void unoffer(const char* flag)
    {
        dmod->ShowDates.First();
        dmod->ShowDates.Edit();
        dmod->ShowDates.PutFieldBool(flag, false);
        dmod->ShowDates.Post();
    }
    // Every scripted call's text, in order.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const ScriptedDialogs::Call& call : scripted.calls())
            texts.push_back(call.text);
        return texts;
    }

    // Captions of the windows opened, in order.
    std::vector<std::string> opened;
    // Entry tag at the moment the last window opened. Tests clear it to tell "no window" from a
    // real value.
    std::string orderWhileOpen;
    // Optional hook run inside the modal runner, standing in for what the window does while open.
    std::function<void()> whileOpen;
};

// What a case takes away from the fixture's show.
enum class Change {
    None,
    NoArmband,
    // The combined changes let a case show that one guard comes before another, or that a guard is
    // skipped.
    NoArmbandNorWeightPull,
    NoClub,
    NotPlaced,
    // Used to show that the offered-section guard speaks before the club guard, and that commands
    // without a section guard reach the club guard.
    NoAgilityNorClub,
    NoFamObed,
    NoRally,
    NoWeightPullNorClub,
    // Lets the weight pull cases show that the armband guard is skipped and the running order
    // guard still speaks.
    NoArmbandNorRunOrder
};

// messages lists every text the scripted dialogs should see, in order. An empty list means the
// command asked nothing.
struct GuardCase {
    const char* name;
    void (TMainForm::*command)();
    Change change;
    std::vector<std::string> messages;
    const char* window;  // the caption of the window opened; empty: none
};

// gtest prints a parameter with this. Only the name is written.
void PrintTo(const GuardCase& c, std::ostream* os)
{
    *os << c.name;
}

class MainFormReportsGuardTest : public MainFormReportsTest,
                                 public ::testing::WithParamInterface<GuardCase> {
protected:
    void apply(Change change)
    {
        switch (change) {
        case Change::None: break;
        // An entry without an "arm" field trips the armband guard in the commands that have one.
        case Change::NoArmband: appendRow(dmod->TzDbf1, {{"reg", "R9"}, {"dog", "Nine"}}); break;
        case Change::NoArmbandNorWeightPull:
            appendRow(dmod->TzDbf1, {{"reg", "R9"}, {"dog", "Nine"}});
            // With weight pull no longer offered, an entry without an armband trips the slips'
            // armband guard again.
            unoffer("d1wp");
            break;
        // The cases that expect kNoClub show that a club name of "Unknown" trips the club guard.
        case Change::NoClub: ProgramSettings(root).setClubName("Unknown"); break;
        // Adds a second agility class with ring "0", which the running order guards report as
        // unassigned.
        case Change::NotPlaced: placeClass("11", "Agility", "A1B1", "0"); break;
        case Change::NoAgilityNorClub:
            unoffer("d1t1ag");
            ProgramSettings(root).setClubName("Unknown");
            break;
        case Change::NoFamObed: unoffer("d1t2fo"); break;
        case Change::NoRally: unoffer("d2t1ro"); break;
        case Change::NoWeightPullNorClub:
            unoffer("d1wp");
            ProgramSettings(root).setClubName("Unknown");
            break;
        case Change::NoArmbandNorRunOrder:
            appendRow(dmod->TzDbf1, {{"reg", "R9"}, {"dog", "Nine"}});
            // Zap empties RunOrder, so the command finds no running order at all, as opposed to an
            // unassigned class.
            dmod->RunOrder.Zap();
            break;
        }
    }
};

const char* const kNoArmband =
    "There are records with NO ARMBAND NUMBER assigned!!!;Go to TASKS\\Assign Armband Numbers";
// Shown by commands that need only the club. The confirmations use the longer club and secretary
// message.
const char* const kNoClub = "Enter Club Info under Options first";
const char* const kNotPlaced = "You have some UnAssigned Classes in the Running Order.;Please "
                               "correct under Tasks/Define Running Order";

// Applies the change, runs the command once, and compares both the message list and the window
// list exactly.
TEST_P(MainFormReportsGuardTest, OpensItsWindowOnlyWhenTheGuardsPass)
{
    const GuardCase& c = GetParam();
    apply(c.change);
    (form.get()->*c.command)();
    EXPECT_EQ(messages(), c.messages);
    // An empty caption means no window may have opened.
    EXPECT_EQ(opened, std::string(c.window).empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.window});
}

// The blank rally book still opens after its not-offered message. The blank agility book ignores
// armbands, and the obedience book ignores unplaced classes.
INSTANTIATE_TEST_SUITE_P(
    JudgeBooks, MainFormReportsGuardTest,
    ::testing::Values(
        GuardCase{"AgilityBook",
                  &TMainForm::AgilityJudgeForm1Click,
                  Change::None,
                  {},
                  "Preview && Print Agility Judge's Book"},
        // Only the first failing guard speaks.
        GuardCase{"AgilityNotOffered",
                  &TMainForm::AgilityJudgeForm1Click,
                  Change::NoAgilityNorClub,
                  {"This Report is for Agility Classes ONLY - this show doesn't have any."},
                  ""},
        GuardCase{"AgilityWithoutArmband",
                  &TMainForm::AgilityJudgeForm1Click,
                  Change::NoArmband,
                  {kNoArmband},
                  ""},
        GuardCase{"AgilityWithoutClub",
                  &TMainForm::AgilityJudgeForm1Click,
                  Change::NoClub,
                  {kNoClub},
                  ""},
        GuardCase{"AgilityClassNotPlaced",
                  &TMainForm::AgilityJudgeForm1Click,
                  Change::NotPlaced,
                  {kNotPlaced},
                  ""},
        GuardCase{
            "RallyClassNotPlaced", &TMainForm::Rally1Click, Change::NotPlaced, {kNotPlaced}, ""},
        GuardCase{"ObedienceNeedsNoRunningOrder",
                  &TMainForm::ObedJudgeBook1Click,
                  Change::NotPlaced,
                  {},
                  "Preview && Print Obedience Judge's Book"},
        GuardCase{"FamilyObedienceNotOffered",
                  &TMainForm::FamilyObedience1Click,
                  Change::NoFamObed,
                  {"This Report is for Family Obedience Classes ONLY - this show doesn't have "
                   "any."},
                  ""},
        GuardCase{"FamilyObedienceWithoutArmband",
                  &TMainForm::FamilyObedience1Click,
                  Change::NoArmband,
                  {kNoArmband},
                  ""},
        GuardCase{"BlankRallyNotOfferedPrintsAnyway",
                  &TMainForm::BlankRally1Click,
                  Change::NoRally,
                  {"This Report is for Rally Classes ONLY - this show doesn't have any."},
                  "Print a Blank Rally Judge's Book"},
        GuardCase{"BlankAgilityNeedsNoArmbands",
                  &TMainForm::BlankAgility1Click,
                  Change::NoArmband,
                  {},
                  "Print a Blank Agility Judge's Book"},
        GuardCase{"BlankObedienceWithoutClub",
                  &TMainForm::BlankObedience1Click,
                  Change::NoClub,
                  {kNoClub},
                  ""},
        GuardCase{"BlankFamilyObedience",
                  &TMainForm::BlankFamilyObedience1Click,
                  Change::None,
                  {},
                  "Print a Blank Family Obedience Judge's Book"}),
    testing::CaseName());

// Expected from slips and the current-dog view when the club is missing.
const char* const kNoClubNorSecretary = "Enter Club Info and Secretary Info under Options first";

// The email and verify cases run under NoClub to show that those commands ask for no club.
INSTANTIATE_TEST_SUITE_P(
    Confirmations, MainFormReportsGuardTest,
    ::testing::Values(
        GuardCase{
            "Slips", &TMainForm::ExhibitorSlips1Click, Change::None, {}, "Print Exhibitor Slips"},
        // Weight pullers need no armband, so a show with weight pull prints slips without one.
        GuardCase{"SlipsWithoutArmbandAtAWeightPullShow",
                  &TMainForm::ExhibitorSlips1Click,
                  Change::NoArmband,
                  {},
                  "Print Exhibitor Slips"},
        GuardCase{"SlipsWithoutArmband",
                  &TMainForm::ExhibitorSlips1Click,
                  Change::NoArmbandNorWeightPull,
                  {kNoArmband},
                  ""},
        GuardCase{"SlipsWithoutClub",
                  &TMainForm::ExhibitorSlips1Click,
                  Change::NoClub,
                  {kNoClubNorSecretary},
                  ""},
        GuardCase{"View",
                  &TMainForm::ViewEntryConfirmationforCurrentDog1Click,
                  Change::None,
                  {},
                  "View Exhibitor Confirmation for Current Dog"},
        GuardCase{"ViewWithoutClub",
                  &TMainForm::ViewEntryConfirmationforCurrentDog1Click,
                  Change::NoClub,
                  {kNoClubNorSecretary},
                  ""},
        GuardCase{"EmailNames",
                  &TMainForm::ListofEmailAddressesinShow1Click,
                  Change::NoClub,
                  {},
                  "Email Addresses in Current Show"},
        GuardCase{"EmailString",
                  &TMainForm::EmailAddressesseparatedbycommas1Click,
                  Change::None,
                  {},
                  "String of Emails"},
        GuardCase{"Sent",
                  &TMainForm::ListofEmailConfirmationsSent1Click,
                  Change::None,
                  {},
                  "Email Confirmation Sent Listing"},
        GuardCase{"NotSent",
                  &TMainForm::ListofEmailConfirmationsNOTSent1Click,
                  Change::None,
                  {},
                  "Email Confirmation NOT Sent Listing"},
        GuardCase{"VerifyByInputOrder",
                  &TMainForm::ByInputOrder1Click,
                  Change::NoClub,
                  {},
                  "Verify Data Input Listing"},
        GuardCase{"VerifyByOwnerName",
                  &TMainForm::ByOwnersLastName1Click,
                  Change::None,
                  {},
                  "Verify Data Input Listing"}),
    testing::CaseName());

// The score windows refuse with "There are NO … for this Show" rather than the books' "This Report
// is for … ONLY" wording.
INSTANTIATE_TEST_SUITE_P(
    ScoreWindows, MainFormReportsGuardTest,
    ::testing::Values(GuardCase{"Agility",
                                &TMainForm::InputAgilityScoresTimes1Click,
                                Change::None,
                                {},
                                "Input/Update Agility Scores"},
                      GuardCase{"AgilityNotOffered",
                                &TMainForm::InputAgilityScoresTimes1Click,
                                Change::NoAgilityNorClub,
                                {"There are NO Agility Classes for this Show"},
                                ""},
                      GuardCase{"AgilityWithoutArmband",
                                &TMainForm::InputAgilityScoresTimes1Click,
                                Change::NoArmband,
                                {kNoArmband},
                                ""},
                      GuardCase{"ObedienceClassNotPlaced",
                                &TMainForm::InputObedienceScores1Click,
                                Change::NotPlaced,
                                {kNotPlaced},
                                ""},
                      GuardCase{"Rally",
                                &TMainForm::InputRallyScores1Click,
                                Change::None,
                                {},
                                "Input/Update Rally Scores"},
                      GuardCase{"FamilyObedienceNotOffered",
                                &TMainForm::InputFamilyObedScores1Click,
                                Change::NoFamObed,
                                {"There are NO Family Obedience Classes for this Show"},
                                ""},
                      GuardCase{"FamilyObedience",
                                &TMainForm::InputFamilyObedScores1Click,
                                Change::None,
                                {},
                                "Input/Update Family Obedience Scores"}),
    testing::CaseName());

// Entries without an armband are a question only: Continue (the first button) goes on.
INSTANTIATE_TEST_SUITE_P(
    JumpHeights, MainFormReportsGuardTest,
    ::testing::Values(
        GuardCase{
            "Opens", &TMainForm::JumpHeightLists1Click, Change::None, {}, "Obedience Jump Heights"},
        GuardCase{"WithoutArmbandContinues",
                  &TMainForm::JumpHeightLists1Click,
                  Change::NoArmband,
                  {"There are records with NO ARMBAND # assigned!!!;;Go to TASKS\\Assign "
                   "Armband Numbers to add them.;"},
                  "Obedience Jump Heights"},
        GuardCase{"WithoutClub", &TMainForm::JumpHeightLists1Click, Change::NoClub, {kNoClub}, ""},
        GuardCase{"ClassNotPlaced",
                  &TMainForm::JumpHeightLists1Click,
                  Change::NotPlaced,
                  {kNotPlaced},
                  ""}),
    testing::CaseName());

// ByOwnerPerDay1Click and MultiDaybyOwner1Click check armbands. ByClassMultiday1Click skips that
// check and opens even with an unplaced class.
INSTANTIATE_TEST_SUITE_P(
    CheckInLists, MainFormReportsGuardTest,
    ::testing::Values(
        GuardCase{
            "ByDay", &TMainForm::ByOwnerPerDay1Click, Change::None, {}, "Check-In List by Day"},
        GuardCase{"ByDayWithoutArmband",
                  &TMainForm::ByOwnerPerDay1Click,
                  Change::NoArmband,
                  {kNoArmband},
                  ""},
        GuardCase{
            "ByDayWithoutClub", &TMainForm::ByOwnerPerDay1Click, Change::NoClub, {kNoClub}, ""},
        // Neither an offered section nor the running order is asked for.
        GuardCase{"ByClassWithoutAgilityNorClub",
                  &TMainForm::ByClassMultiday1Click,
                  Change::NoAgilityNorClub,
                  {kNoClub},
                  ""},
        GuardCase{"ByClassClassNotPlaced",
                  &TMainForm::ByClassMultiday1Click,
                  Change::NotPlaced,
                  {},
                  "Multi-Day Check-In List by Class"},
        GuardCase{"ByOwnerWithoutArmband",
                  &TMainForm::MultiDaybyOwner1Click,
                  Change::NoArmband,
                  {kNoArmband},
                  ""},
        GuardCase{"ByOwner",
                  &TMainForm::MultiDaybyOwner1Click,
                  Change::None,
                  {},
                  "Multi-Day Check-In List by Owner"}),
    testing::CaseName());

// The agility sheets check offered section, armbands, club and placement. The rally two-column
// sheet's not-offered text is expected exactly as that command shows it.
INSTANTIATE_TEST_SUITE_P(
    GateSheets, MainFormReportsGuardTest,
    ::testing::Values(GuardCase{"AgilityFullPage",
                                &TMainForm::RunningOrderbyClass1Click,
                                Change::None,
                                {},
                                "Print Agility Running Order Gate Sheets"},
                      GuardCase{"AgilityTwoColumns",
                                &TMainForm::Agility2ColumnGateSheets1Click,
                                Change::None,
                                {},
                                "Agility Gate Sheets - 2 Column Format"},
                      GuardCase{"AgilityNotOffered",
                                &TMainForm::Agility2ColumnGateSheets1Click,
                                Change::NoAgilityNorClub,
                                {"This Report is for Agility Classes ONLY - this show doesn't "
                                 "have any."},
                                ""},
                      GuardCase{"AgilityWithoutArmband",
                                &TMainForm::RunningOrderbyClass1Click,
                                Change::NoArmband,
                                {kNoArmband},
                                ""},
                      GuardCase{"AgilityWithoutClub",
                                &TMainForm::Agility2ColumnGateSheets1Click,
                                Change::NoClub,
                                {kNoClub},
                                ""},
                      GuardCase{"AgilityClassNotPlaced",
                                &TMainForm::RunningOrderbyClass1Click,
                                Change::NotPlaced,
                                {kNotPlaced},
                                ""},
                      GuardCase{"FamilyObedience",
                                &TMainForm::FamilyObedienceGateSheet1Click,
                                Change::None,
                                {},
                                "Family Obedience Gate Sheets"},
                      GuardCase{"FamilyObedienceNotOffered",
                                &TMainForm::FamilyObedienceGateSheet1Click,
                                Change::NoFamObed,
                                {"This Report is for Family Obedience Classes ONLY - this show "
                                 "doesn't have any."},
                                ""},
                      GuardCase{"FamilyObedienceClassNotPlaced",
                                &TMainForm::FamilyObedienceGateSheet1Click,
                                Change::NotPlaced,
                                {kNotPlaced},
                                ""},
                      GuardCase{"RallyFullPage",
                                &TMainForm::RallyGateSheetsFullPage1Click,
                                Change::None,
                                {},
                                "Rally Gate Sheets - Full Page Format - With Space for SCORE"},
                      GuardCase{"RallyFullPageNotOffered",
                                &TMainForm::RallyGateSheetsFullPage1Click,
                                Change::NoRally,
                                {"This Report is for Rally Classes ONLY - this show doesn't "
                                 "have any."},
                                ""},
                      GuardCase{"RallyTwoColumns",
                                &TMainForm::GateSheets2Click,
                                Change::None,
                                {},
                                "Rally Gate Sheets - 2 Column Format"},
                      GuardCase{"RallyTwoColumnsNotOffered",
                                &TMainForm::GateSheets2Click,
                                Change::NoRally,
                                {"This Report is for Rallyy Classes ONLY - this show doesn't "
                                 "have any."},
                                ""},
                      GuardCase{"RallyTwoColumnsWithoutClub",
                                &TMainForm::GateSheets2Click,
                                Change::NoClub,
                                {kNoClub},
                                ""}),
    testing::CaseName());

// Each score sheet command is paired with one guard, so each guard is shown on a different
// command.
INSTANTIATE_TEST_SUITE_P(
    ShowLabels, MainFormReportsGuardTest,
    ::testing::Values(
        GuardCase{"Armbands", &TMainForm::Armbands1Click, Change::None, {}, "Armband Labels"},
        GuardCase{"ArmbandsWithoutArmband",
                  &TMainForm::Armbands1Click,
                  Change::NoArmband,
                  {kNoArmband},
                  ""},
        // The envelopes ask for nothing.
        GuardCase{"CheckInEnvelopes",
                  &TMainForm::CheckInEnvelopes1Click,
                  Change::NoArmband,
                  {},
                  "Check-In Envelope Labels"},
        GuardCase{"ScoreSheets",
                  &TMainForm::ScoreSheetLabels10Click,
                  Change::None,
                  {},
                  "Score Sheet Labels"},
        GuardCase{"DayOfShowScoreSheets",
                  &TMainForm::ScoreSheetLabels22Click,
                  Change::None,
                  {},
                  "Score Sheet Labels"},
        GuardCase{"ScoreSheetsNotOffered",
                  &TMainForm::ScoreSheetLabels20Click,
                  Change::NoAgilityNorClub,
                  {"There are NO Agility Classes for this Show"},
                  ""},
        GuardCase{"ScoreSheetsWithoutArmband",
                  &TMainForm::ScoreSheetLabels12Click,
                  Change::NoArmband,
                  {kNoArmband},
                  ""},
        GuardCase{"ScoreSheetsWithoutClub",
                  &TMainForm::ScoreSheetLabels13Click,
                  Change::NoClub,
                  {kNoClub},
                  ""},
        GuardCase{"ScoreSheetsNotPlaced",
                  &TMainForm::ScoreSheetLabels11Click,
                  Change::NotPlaced,
                  {kNotPlaced},
                  ""}),
    testing::CaseName());

// Weight pullers need no armband, so none of the weight pull commands asks for one.
INSTANTIATE_TEST_SUITE_P(
    WeightPull, MainFormReportsGuardTest,
    ::testing::Values(
        GuardCase{"CheckIn",
                  &TMainForm::WeightPullOnly1Click,
                  Change::NoClub,
                  {},
                  "Check-In Report for Weight Pull Entries"},
        GuardCase{"CheckInNotOffered",
                  &TMainForm::WeightPullOnly1Click,
                  Change::NoWeightPullNorClub,
                  {"This Report is for Weight Pull Classes ONLY - this show doesn't have any."},
                  ""},
        GuardCase{"JudgeBookLabels",
                  &TMainForm::ScoreSheetLabels14Click,
                  Change::NoArmband,
                  {},
                  "Weight Pull Judge's Book Labels"},
        GuardCase{"DayOfShowJudgeBookLabels",
                  &TMainForm::ScoreSheetLabels24Click,
                  Change::None,
                  {},
                  "Weight Pull Judge's Book Labels"},
        GuardCase{"JudgeBookLabelsNotOffered",
                  &TMainForm::ScoreSheetLabels14Click,
                  Change::NoWeightPullNorClub,
                  {"There are NO Weight Pull Entries for this Show"},
                  ""},
        GuardCase{"JudgeBookLabelsWithoutClub",
                  &TMainForm::ScoreSheetLabels24Click,
                  Change::NoClub,
                  {kNoClub},
                  ""},
        // A class left without a ring does not stop them.
        GuardCase{"JudgeBookLabelsWithClassesNotPlaced",
                  &TMainForm::ScoreSheetLabels24Click,
                  Change::NotPlaced,
                  {},
                  "Weight Pull Judge's Book Labels"},
        GuardCase{"JudgeBookLabelsWithoutRunningOrder",
                  &TMainForm::ScoreSheetLabels14Click,
                  Change::NoArmbandNorRunOrder,
                  {"You have not specified the Running Order for the classes.;Please do so under "
                   "Tasks"},
                  ""}),
    testing::CaseName());

// The gate sheets read the entries with record tracking off; the agility ones close the running
// order afterwards.
TEST_F(MainFormReportsTest, GateSheetsLeaveTheEntriesAsTheyWereAndTheAgilityOnesTheRunningOrder)
{
    // Selects the DOGNAME tag through the form's menu action, so the form knows the order it must
    // restore.
    form->selectOrder("DogsName1Click");
    // Record 3 is Charlie, R3.
    dmod->TzDbf1.Go(3);
    // Status panel 2 shows the record position. It is kept to prove that it does not follow moves
    // made while a window is open.
    const QString position = form->statusPanelText(2);
    // If record tracking were on, moving to the first record inside the window would change the
    // panel.
    whileOpen = [&] {
        dmod->TzDbf1.First();
        EXPECT_EQ(form->statusPanelText(2), position);
        // The running order is still open while any of the sheets is shown.
        EXPECT_TRUE(dmod->RunOrder.Active());
    };
    struct Case {
        void (TMainForm::*command)();
        bool runOrderOpenAfter;
    };
    for (const Case& c : {Case{&TMainForm::RunningOrderbyClass1Click, false},
                          Case{&TMainForm::Agility2ColumnGateSheets1Click, false},
                          Case{&TMainForm::FamilyObedienceGateSheet1Click, true},
                          Case{&TMainForm::RallyGateSheetsFullPage1Click, true},
                          Case{&TMainForm::GateSheets2Click, true}}) {
        // Reopened each pass, since the two agility sheets close it.
        dmod->openRunOrder(38);
        (form.get()->*c.command)();
        EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "DOGNAME");
        EXPECT_EQ(dmod->TzDbf1.RecNo(), 3u);
        // Only the two agility sheets close the running order. The other three leave it open.
        EXPECT_EQ(dmod->RunOrder.Active(), c.runOrderOpenAfter);
    }
    // Five commands, five windows, and no guard spoke.
    EXPECT_EQ(opened.size(), 5u);
    EXPECT_TRUE(scripted.calls().empty());
}

TEST_F(MainFormReportsTest, CheckInListsLeaveTheEntryOrderAndRecordAsTheyWere)
{
    form->selectOrder("DogsName1Click");
    dmod->TzDbf1.Go(3);
    const QString position = form->statusPanelText(2);
    // The hook moves the cursor, so the command must put record 3 back itself.
    whileOpen = [&] {
        // Record tracking is off while the list reads the entries.
        dmod->TzDbf1.First();
        EXPECT_EQ(form->statusPanelText(2), position);
        dmod->TzDbf1.Last();
    };
    for (void (TMainForm::*command)() :
         {&TMainForm::ByOwnerPerDay1Click, &TMainForm::ByClassMultiday1Click,
          &TMainForm::MultiDaybyOwner1Click}) {
        // A command that opened no window would leave this empty, so the next check fails.
        orderWhileOpen.clear();
        (form.get()->*command)();
        // The check-in lists read the entries in the order the panel had.
        EXPECT_EQ(orderWhileOpen, "DOGNAME");
        EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "DOGNAME");
        EXPECT_EQ(dmod->TzDbf1.RecNo(), 3u);
        EXPECT_EQ(form->statusPanelText(2), position);
    }
    EXPECT_EQ(opened.size(), 3u);
    // Moving after the lists changes the panel, so tracking came back on.
    dmod->TzDbf1.Go(1);
    EXPECT_NE(form->statusPanelText(2), position) << "tracking again";
}

TEST_F(MainFormReportsTest, AddressLabelWindowsOpenAndTheEntriesComeBack)
{
    form->selectOrder("DogsName1Click");
    dmod->TzDbf1.Go(3);
    form->MailingAddressLabels1Click();
    // The mailing labels switch to NAME while open but still give DOGNAME and record 3 back.
    EXPECT_EQ(orderWhileOpen, "NAME");
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "DOGNAME");
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 3u);
    // Only its caption is checked.
    form->ReturnAddressLabels1Click();
    // The envelopes read the entries in name order as they open; the armbands when begun.
    orderWhileOpen.clear();
    form->CheckInEnvelopes1Click();
    EXPECT_EQ(orderWhileOpen, "NAME");
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "DOGNAME");
    // The hook leaves NAME order and the last record, so Armbands1Click must restore DOGNAME and
    // record 3 itself.
    whileOpen = [&] {
        dmod->TzDbf1.SetOrderToTag("NAME");
        dmod->TzDbf1.Last();
    };
    form->Armbands1Click();
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "DOGNAME");
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 3u);
    EXPECT_EQ(opened, (std::vector<std::string>{"Address Mailing Labels", "Return Address Labels",
                                                "Check-In Envelope Labels", "Armband Labels"}));
}

TEST_F(MainFormReportsTest, BooksRunInArmbandOrderThenTheEntryOrderAndRecordComeBack)
{
    form->selectOrder("DogsName1Click");
    dmod->TzDbf1.Go(3);
    const QString position = form->statusPanelText(2);
    // With no hook moving the cursor, a command could pass just by leaving things alone. This one
    // moves to First and Last to force the restore.
    whileOpen = [&] {
        // Record tracking is off: moving the entries leaves the window's record alone.
        dmod->TzDbf1.First();
        // Under ARMBAND the first record is R1 with 101, although R2 was appended first.
        EXPECT_EQ(dmod->TzDbf1.GetFieldString("arm"), "101");
        dmod->TzDbf1.Last();
        EXPECT_EQ(form->statusPanelText(2), position);
    };
    for (void (TMainForm::*command)() :
         {&TMainForm::AgilityJudgeForm1Click, &TMainForm::ObedJudgeBook1Click,
          &TMainForm::Rally1Click, &TMainForm::FamilyObedience1Click,
          &TMainForm::BlankObedience1Click, &TMainForm::BlankFamilyObedience1Click}) {
        // Cleared so each command's own order is checked.
        orderWhileOpen.clear();
        (form.get()->*command)();
        // Every listed book, the blank obedience ones included, switches to ARMBAND before its
        // window opens.
        EXPECT_EQ(orderWhileOpen, "ARMBAND");
        EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "DOGNAME");
        EXPECT_EQ(dmod->TzDbf1.RecNo(), 3u);
        EXPECT_EQ(form->statusPanelText(2), position);
    }
    // Six books, six windows, and no messages.
    EXPECT_EQ(opened.size(), 6u);
    EXPECT_TRUE(scripted.calls().empty());

    // After the window the record on screen follows the entries again.
    dmod->TzDbf1.Go(1);
    EXPECT_NE(form->statusPanelText(2), position);

    // The blank agility and rally books leave the order alone.
    dmod->TzDbf1.Go(3);
    // The hook still moves the cursor here. orderWhileOpen is overwritten when this window opens,
    // so its value comes from this command.
    form->BlankAgility1Click();
    // DOGNAME shows that this book did not switch to ARMBAND.
    EXPECT_EQ(orderWhileOpen, "DOGNAME");
}

// The armband window orders the entries by heights and may hide deleted ones; the entry panel
// gets its order, its record and the deleted entries back.
TEST_F(MainFormReportsTest, ArmbandWindowHandsBackOrderRecordAndDeletedEntries)
{
    form->selectOrder("DogsName1Click");
    // Goes through the form's action, so the form's hide state and the action text are both
    // involved in what must be handed back.
    form->HideDeletes1Click();
    dmod->TzDbf1.Go(3);
    whileOpen = [&] {
        // The armband window orders the entries by the AJMPHTS tag while open.
        EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "AJMPHTS");
        // The hook turns hiding on and moves the cursor, so all three restorations must be done by
        // the command.
        dmod->TzDbf1.SetHideDeletedRecs(true);
        dmod->TzDbf1.Last();
    };
    form->AddArmbands1Click();
    EXPECT_EQ(opened, std::vector<std::string>{"Add Armband Numbers"});
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "DOGNAME");
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 3u);
    // Deleted entries are shown again, whatever the window left.
    EXPECT_FALSE(dmod->TzDbf1.HideDeletedRecs());
    // The action's text is checked along with the table flag, so the menu and the table must
    // agree.
    EXPECT_EQ(form->action("HideDeletes1Click")->text(), QStringLiteral("Hide Deletes"));
    EXPECT_TRUE(scripted.calls().empty());
}

}  // namespace
}  // namespace vardel
