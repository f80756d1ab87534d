/*
 * Runs the main form's results menu commands against one entered show and checks what each command
 * produces. Each parameterized case names a command by member pointer and first strips one
 * precondition from the show with apply. The test then compares three outputs: the message texts
 * the scripted dialogs recorded, the captions of windows caught by the modal runner installed in
 * SetUp, and each previewed document reduced to "pages" or its notice. A separate test checks that
 * the agility high combined report leaves the entry table on its own index and record.
 */
#include "EntryPanelFixture.h"

#include "CaseName.h"
#include "HighCombined.h"

#include <QDialog>

namespace vardel {
namespace {

// The results commands on the fixture's show (agility and obedience on day 1 trial 1), with a
// dog entered in Agility I-B and II-B there, the club and secretary named and one result typed.
class MainFormResultsTest : public EntryPanelFixture {
protected:
    void SetUp() override
    {
        // The base setup must come first, since everything below uses root, dmod and form from it.
        EntryPanelFixture::SetUp();
        ProgramSettings settings(root);
        settings.setClubName("Valley Dog Club");
        settings.setSecretaryName("Sue Jones");
        // R2 is the only dog with class entries and an armband. R1 gets an armband but enters
        // nothing.
        appendRow(dmod->TzDbf1, {{"reg", "R2"},
                                 {"dog", "Bravo"},
                                 {"arm", "102"},
                                 {"ht_div", "1"},
                                 {"d1t1a1b", "T"},
                                 {"d1t1a2b", "T"}});
        appendRow(dmod->TzDbf1, {{"reg", "R1"}, {"dog", "Alpha"}, {"arm", "101"}});
        dmod->openResults(38);
        // The single result: day 1, trial 1, key A1B1, dog R2, score 190. The high combined test
        // looks for it printed as "190.00".
        appendRow(
            dmod->Results,
            {{"day", "1"}, {"trial", "1"}, {"db_key", "A1B1"}, {"reg", "R2"}, {"score", "190"}});
        // Windows are not shown. Their titles are recorded instead, so a command returns at once
        // without user input.
        form->setModalRunner(
            [this](QDialog& window) { opened.push_back(window.windowTitle().toStdString()); });
    }
    std::vector<std::string> messages() const
    {
        // Only calls whose what is "message" count, so file or button dialogs never appear in a
        // case's expected messages.
        std::vector<std::string> texts;
        for (const ScriptedDialogs::Call& call : scripted.calls())
            if (call.what == "message")
                texts.push_back(call.text);
        return texts;
    }
    std::vector<std::string> previews() const
    {
        std::vector<std::string> texts;
        // A document with at least one page becomes "pages". An empty one becomes its notice, so a
        // case can tell a printed report from an empty preview.
        for (const ReportDocument& document : scripted.previewedDocuments())
            texts.push_back(document.pages.empty() ? document.notice : "pages");
        return texts;
    }

    std::vector<std::string> opened;
};

// What a case takes away from the fixture's show.
enum class Change { None, NoSecretary, NoArmband, NoAgility, NoResults, NoObedienceDogs };

struct ResultsCase {
    const char* name;
    // Called on the fixture's form by the parameterized test.
    void (TMainForm::*command)();
    Change change;
    std::vector<std::string> messages;
    const char* window;                 // caption of the window opened; empty: none
    std::vector<std::string> previews;  // "pages" or the preview's notice
};

// Lets gtest print a failing case by its name instead of by its raw bytes.
void PrintTo(const ResultsCase& c, std::ostream* os)
{
    *os << c.name;
}

class MainFormResultsCommandTest : public MainFormResultsTest,
                                   public ::testing::WithParamInterface<ResultsCase> {
protected:
    void apply(Change change)
    {
        switch (change) {
        case Change::None:
        // NoObedienceDogs changes nothing here, because the fixture already has no dog in both
        // obedience classes.
        case Change::NoObedienceDogs: break;
        // The expected message shows that a secretary named "Unknown" counts as no secretary
        // entered.
        case Change::NoSecretary: ProgramSettings(root).setSecretaryName("Unknown"); break;
        // The added entry has no arm field, which trips the armband check of the high combined
        // report.
        case Change::NoArmband: appendRow(dmod->TzDbf1, {{"reg", "R9"}, {"dog", "Nine"}}); break;
        case Change::NoAgility:
            // Edit must come before PutFieldBool, and Post writes the cleared d1t1ag back to the
            // first show dates row.
            dmod->ShowDates.First();
            dmod->ShowDates.Edit();
            dmod->ShowDates.PutFieldBool("d1t1ag", false);
            dmod->ShowDates.Post();
            break;
        // Zap leaves the results table empty, so the absentee counts find nothing entered.
        case Change::NoResults: dmod->Results.Zap(); break;
        }
    }
};

TEST_P(MainFormResultsCommandTest, RunsOnlyWhenTheGuardsPass)
{
    const ResultsCase& c = GetParam();
    apply(c.change);
    (form.get()->*c.command)();
    EXPECT_EQ(messages(), c.messages);
    // An empty caption means no window may open. Comparing whole vectors also proves at most one
    // window opened.
    EXPECT_EQ(opened, std::string(c.window).empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.window});
    EXPECT_EQ(previews(), c.previews);
}

INSTANTIATE_TEST_SUITE_P(
    Results, MainFormResultsCommandTest,
    ::testing::Values(ResultsCase{"Letter",
                                  &TMainForm::ViewResultsforCurrentDog1Click,
                                  Change::None,
                                  {},
                                  "View Results for Current Dog",
                                  {}},
                      ResultsCase{"LetterWithoutSecretary",
                                  &TMainForm::ViewResultsforCurrentDog1Click,
                                  Change::NoSecretary,
                                  {"Enter Club Info and Secretary Info under Options first"},
                                  "",
                                  {}},
                      ResultsCase{"AbsenteeCounts",
                                  &TMainForm::AbsenteeCounts1Click,
                                  Change::None,
                                  {},
                                  "Absentee Counts per Trial",
                                  {}},
                      ResultsCase{"AbsenteeCountsWithoutResults",
                                  &TMainForm::AbsenteeCounts1Click,
                                  Change::NoResults,
                                  {"No Results have been entered!"},
                                  "",
                                  {}},
                      ResultsCase{"AgilityHighCombined",
                                  &TMainForm::AgilityHighCombinedReport1Click,
                                  Change::None,
                                  {},
                                  "",
                                  {"pages"}},
                      ResultsCase{
                          "AgilityHighCombinedNotOffered",
                          &TMainForm::AgilityHighCombinedReport1Click,
                          Change::NoAgility,
                          {"This Report is for Agility Classes ONLY - this show doesn't have any."},
                          "",
                          {}},
                      ResultsCase{"AgilityHighCombinedWithoutArmband",
                                  &TMainForm::AgilityHighCombinedReport1Click,
                                  Change::NoArmband,
                                  {"There are records with NO ARMBAND NUMBER assigned!!!;Go to "
                                   "TASKS\\Assign Armband Numbers"},
                                  "",
                                  {}},
                      // No dog in both classes: the message, then the preview's own notice.
                      ResultsCase{"ObedienceHighCombinedWithoutDogs",
                                  &TMainForm::ObedienceHiCombinedList1Click,
                                  Change::NoObedienceDogs,
                                  {kNoObedienceCombinedMessage},
                                  "",
                                  {"There is no data to print."}}),
    testing::CaseName());

// The report is built from the entries in armband order; afterwards they are back in their order
// and on their record.
TEST_F(MainFormResultsTest, HighCombinedPutsTheEntriesBack)
{
    // The dog name order is chosen through its menu handler, then the first record is made
    // current. The status panel text is kept to compare after the report.
    form->selectOrder("DogsName1Click");
    dmod->TzDbf1.Go(1);
    const QString position = form->statusPanelText(2);

    form->AgilityHighCombinedReport1Click();

    // Exactly one preview must have been produced, and its first page must carry the formatted
    // score.
    ASSERT_EQ(scripted.previewedDocuments().size(), 1u);
    EXPECT_NE(findText(scripted.previewedDocuments()[0].pages[0], "190.00"), nullptr);
    // The report reorders the entries by armband, so these checks prove it restores the index tag,
    // the record and the status text.
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "DOGNAME");
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 1u);
    EXPECT_EQ(form->statusPanelText(2), position);
}

}  // namespace
}  // namespace vardel
