/*
 * Checks the three weight pull commands at a show where day 1 offers weight pull and at one where
 * d1wp is cleared. In the first case the command must open its window; in the second it must give
 * only the refusal message. Either way, after the command the entry table must be back in NAME
 * order on its starting record, with no BeforePost handler attached. While a window is open, the
 * modal runner counts the entry records it can see.
 */
#include "EntryPanelFixture.h"

#include "CaseName.h"

#include <QDialog>

#include <functional>

namespace vardel {
namespace {

struct WeightPullCommandCase {
    const char* name;
    void (TMainForm::*command)();
    // When false, the test clears d1wp on the first show dates row before running the command.
    bool offered;         // the show has weight pull on day 1
    const char* message;  // empty: none
    const char* window;   // the caption of the window opened; empty: none
};

void PrintTo(const WeightPullCommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class MainFormWeightPullTest : public EntryPanelFixture,
                               public ::testing::WithParamInterface<WeightPullCommandCase> {};

// Each command opens its window only at a show with weight pull, with the entries' tracking
// suspended meanwhile; the entries come back in their order on their record.
TEST_P(MainFormWeightPullTest, OpensItsWindowOnlyAtAWeightPullShow)
{
    const WeightPullCommandCase& c = GetParam();
    // Only Alpha has d1wtpull set, so a window limited to the day's pullers sees one record out of
    // two.
    appendRow(dmod->TzDbf1, {{"reg", "R1"}, {"dog", "Alpha"}, {"last", "Zorn"}, {"d1wtpull", "T"}});
    appendRow(dmod->TzDbf1, {{"reg", "R2"}, {"dog", "Beta"}, {"last", "Abel"}});
    if (!c.offered) {
        dmod->ShowDates.First();
        dmod->ShowDates.Edit();
        dmod->ShowDates.PutFieldBool("d1wp", false);
        dmod->ShowDates.Post();
    }
    dmod->TzDbf1.SetOrderToTag("NAME");
    dmod->TzDbf1.Last();
    // The last record in NAME order, kept to prove the command returns to it.
    const uint32_t record = dmod->TzDbf1.RecNo();
    std::vector<std::string> opened;
    // Stays -1 unless the runner ran, so a count of 0 or more also shows a window opened.
    int shownWhileOpen = -1;
    form->setModalRunner([&](QDialog& window) {
        opened.push_back(window.windowTitle().toStdString());
        shownWhileOpen = 0;
        // Walking the table moves its record pointer, so the RecNo check below also proves the
        // command repositions the table after the window closes.
        for (dmod->TzDbf1.First(); !dmod->TzDbf1.Eof(); dmod->TzDbf1.Next())
            ++shownWhileOpen;
    });
    (form.get()->*c.command)();
    std::vector<std::string> messages;
    // Every dialog call is collected here, not only messages, so an unexpected file or button
    // dialog also fails the case.
    for (const ScriptedDialogs::Call& call : scripted.calls())
        messages.push_back(call.text);
    EXPECT_EQ(messages,
              *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(opened, *c.window ? std::vector<std::string>{c.window} : std::vector<std::string>{});
    if (*c.window && std::string(c.name) == "BodyWeights") {
        EXPECT_EQ(shownWhileOpen, 1);  // the day's pullers only
    }
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");
    EXPECT_EQ(dmod->TzDbf1.RecNo(), record);
    // The handler converting to false means no BeforePost hook is left on the entries after the
    // command.
    EXPECT_FALSE(static_cast<bool>(dmod->TzDbf1.BeforePost));
}

// Shared by two cases. The Highs refusal is worded differently and is spelled out in its case.
const char* const kNoWeightPull =
    "This Report is for Weight Pull Classes ONLY - this show doesn't have any.";

INSTANTIATE_TEST_SUITE_P(
    Commands, MainFormWeightPullTest,
    ::testing::Values(
        WeightPullCommandCase{"BodyWeights", &TMainForm::BodyWeights1Click, true, "",
                              "Input Body Weight for Weight Pull Entries"},
        WeightPullCommandCase{"BodyWeightsNotOffered", &TMainForm::BodyWeights1Click, false,
                              kNoWeightPull, ""},
        WeightPullCommandCase{"Results", &TMainForm::MaximumWeightPulled1Click, true, "",
                              "Input Weight Pull Results"},
        WeightPullCommandCase{"ResultsNotOffered", &TMainForm::MaximumWeightPulled1Click, false,
                              kNoWeightPull, ""},
        WeightPullCommandCase{"Highs", &TMainForm::WeightPull3Click, true, "",
                              "Weight Pull HIGHS in Trial "},
        WeightPullCommandCase{"HighsNotOffered", &TMainForm::WeightPull3Click, false,
                              "This is for Weight Pull Classes ONLY - this show doesn't have any.",
                              ""}),
    testing::CaseName());

}  // namespace
}  // namespace vardel
