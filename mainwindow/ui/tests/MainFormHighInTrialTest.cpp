/*
 * Runs each high in trial or judge's summary command of the main form on the fixture's show, after
 * an optional change, and checks which message the scripted dialogs recorded and which window
 * caption was opened. SetUp replaces the form's modal runner so that opening a dialog records its
 * title and does not block. apply changes the entry table or the show dates before the case's
 * member pointer is called on the form. Each case expects at most one message and at most one
 * window, and an empty string in either field means none.
 */
#include "EntryPanelFixture.h"

#include "CaseName.h"

#include <QDialog>

#include <functional>

namespace vardel {
namespace {

// What a case does to the fixture's show (agility on day 1, obedience on day 1, rally on day 2,
// no entries yet) before the command runs.
enum class Change { None, NumberedEntry, EntryWithoutArmband, NoObedience, NoRally };

// One row of the table. The name is all that PrintTo writes for the case.
struct HitCommandCase {
    const char* name;
    // A no-argument TMainForm member, called on the fixture's form through ->*.
    void (TMainForm::*command)();
    Change change;
    const char* message;  // empty: none
    const char* window;   // the caption of the window opened; empty: none
};

// gtest calls this to print a parameter. Printing only the name keeps failure output to the case's
// name and leaves out the struct's raw bytes.
void PrintTo(const HitCommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class MainFormHighInTrialTest : public EntryPanelFixture,
                                public ::testing::WithParamInterface<HitCommandCase> {
protected:
    void SetUp() override
    {
        EntryPanelFixture::SetUp();
        // The runner only records the caption, so a command that opens a window returns at once
        // and the test can see what was opened.
        form->setModalRunner(
            [this](QDialog& window) { opened.push_back(window.windowTitle().toStdString()); });
    }
    void apply(Change change)
    {
        // Clears the given offered flags on the first show-dates record. Edit must come before
        // PutFieldBool and Post after it for the change to be stored.
        auto unoffer = [&](std::initializer_list<const char*> flags) {
            dmod->ShowDates.First();
            dmod->ShowDates.Edit();
            for (const char* flag : flags)
                dmod->ShowDates.PutFieldBool(flag, false);
            dmod->ShowDates.Post();
        };
        switch (change) {
        case Change::None: break;
        case Change::NumberedEntry:
            // An entry with an armband passes both the no-entries guard and the armband guard.
            appendRow(dmod->TzDbf1, {{"reg", "R1"}, {"dog", "Alpha"}, {"arm", "101"}});
            break;
        case Change::EntryWithoutArmband:
            // With no "arm" field the entry exists but trips the armband guard.
            appendRow(dmod->TzDbf1, {{"reg", "R1"}, {"dog", "Alpha"}});
            break;
        // Two flags are cleared at once. The ObedienceNotOffered case expects the not-offered
        // message after this.
        case Change::NoObedience: unoffer({"d1t1ob", "d1t1gn"}); break;
        case Change::NoRally:
            // The numbered entry meets the entry guards, so only the cleared rally flag can stop
            // Rally3Click.
            appendRow(dmod->TzDbf1, {{"reg", "R1"}, {"dog", "Alpha"}, {"arm", "101"}});
            unoffer({"d2t1ro"});
            break;
        }
    }

    // Captions, in the order the modal runner saw them.
    std::vector<std::string> opened;
};

TEST_P(MainFormHighInTrialTest, OpensItsWindowOnlyWhenTheGuardsPass)
{
    const HitCommandCase& c = GetParam();
    apply(c.change);
    (form.get()->*c.command)();
    // Collects every scripted call's text in order, so an extra message fails the comparison as
    // surely as a missing one.
    std::vector<std::string> messages;
    for (const ScriptedDialogs::Call& call : scripted.calls())
        messages.push_back(call.text);
    EXPECT_EQ(messages,
              *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(opened, *c.window ? std::vector<std::string>{c.window} : std::vector<std::string>{});
}

// The exact text the dialogs receive, semicolon included. It is compared whole.
const char* const kNoArmband =
    "There are records with NO ARMBAND NUMBER assigned!!!;Go to TASKS\\Assign Armband Numbers";

// With no entries, agility refuses while obedience and winners still open their windows. A missing
// armband stops agility, obedience and the summary alike.
INSTANTIATE_TEST_SUITE_P(
    Commands, MainFormHighInTrialTest,
    ::testing::Values(
        HitCommandCase{"AgilityWithoutEntries", &TMainForm::AgilityHIT1Click, Change::None,
                       "This Show has no entries yet!", ""},
        HitCommandCase{"Agility", &TMainForm::AgilityHIT1Click, Change::NumberedEntry, "",
                       "Agility High In Trial scores for Current Show"},
        HitCommandCase{"AgilityArmbandMissing", &TMainForm::AgilityHIT1Click,
                       Change::EntryWithoutArmband, kNoArmband, ""},
        HitCommandCase{"ObedienceNeedsNoEntries", &TMainForm::ObedHIT1Click, Change::None, "",
                       "Obedience High In Trial scores for Current Show"},
        HitCommandCase{"ObedienceNotOffered", &TMainForm::ObedHIT1Click, Change::NoObedience,
                       "There are NO Obedience Classes for this Show", ""},
        HitCommandCase{"ObedienceArmbandMissing", &TMainForm::ObedHIT1Click,
                       Change::EntryWithoutArmband, kNoArmband, ""},
        HitCommandCase{"Rally", &TMainForm::Rally3Click, Change::NumberedEntry, "",
                       "Rally High In Trial scores for Current Show"},
        HitCommandCase{"RallyNotOffered", &TMainForm::Rally3Click, Change::NoRally,
                       "There are NO Rally Classes for this Show", ""},
        HitCommandCase{"Winners", &TMainForm::HITwinners1Click, Change::None, "",
                       "High In Trial Winners"},
        HitCommandCase{"Summary", &TMainForm::AgilityJudgesSummarySheet1Click,
                       Change::NumberedEntry, "", "Agility Judge's Summary"},
        HitCommandCase{"SummaryArmbandMissing", &TMainForm::AgilityJudgesSummarySheet1Click,
                       Change::EntryWithoutArmband, kNoArmband, ""}),
    testing::CaseName());

}  // namespace
}  // namespace vardel
