/*
 * Builds a sample show in the run's data folder and saves pictures of report windows and print
 * previews. It also writes PDFs of gate sheets, the junior form and the web table to the folder
 * given on the command line. The data helpers run in a fixed order, and each builds on the records
 * the earlier ones left: addShow, then addOwners, addGateClasses and addListingData. Each save
 * result is and-ed into ok after the save runs, so a failure never skips a later save. The program
 * exits with 1 if any save failed and with 2 if the run is not usable.
 */
#include "CheckInLayout.h"
#include "GateSheetLayout.h"
#include "GateSheets.h"
#include "JudgeBookFill.h"
#include "JudgeBookLayout.h"
#include "JuniorClubForm.h"
#include "ProgramSettings.h"
#include "ReportOutput.h"
#include "ScreenshotRun.h"
#include "TCheckInForms.h"
#include "TClassCtsForm.h"
#include "TGateSheetForms.h"
#include "TJudgeBookForm.h"
#include "TListingForms.h"
#include "TReportPreview.h"
#include "TTotalJrForm.h"
#include "Tdmod.h"
#include "WebTable.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

using namespace vardel;

namespace {

// Starts from a cleared record buffer, so fields not named keep their cleared value; each value is
// put as text before the row is appended.
void addRow(TTzDbf& table, const std::vector<std::pair<std::string, std::string>>& fields)
{
    table.ClearRecord();
    for (const auto& [name, value] : fields)
        table.PutFieldText(name, value);
    table.AppendRec();
}

// Show 12 over a weekend: agility in both trials of day 1 in two rings and on day 2, a judge
// assigned, twelve dogs entered in Agility I-A division 2.
void addShow(Tdmod& dmod, const std::filesystem::path& root)
{
    addRow(dmod.ShowDates, {{"show_num", "12"},
                            {"num_days", "2"},
                            {"show_date", "03/08/2025"},
                            {"location", "County Fairgrounds"},
                            {"d1t1ag", "T"},
                            {"d1t2ag", "T"},
                            {"d2t1ag", "T"}});
    // The show number is set before the show table and the per-show tables below are opened for
    // show 12.
    dmod.currentShowNumber = 12;
    const std::filesystem::path file = root / "shows" / "QRB-00012-03-08-2025.dbf";
    // The new show table file gets the Show table's structure and is then opened.
    dmod.Show.CopyStruTo(file.string());
    dmod.openShowTable(file);
    const char* breeds[] = {"Border Collie", "Sheltie", "Papillon", "Mixed Breed"};
    for (int dog = 0; dog < 12; ++dog) {
        // Armbands 101 to 112, each with its registration made from the armband. The breed cycles
        // every four dogs, so dog 5 (armband 106) is a Sheltie.
        const std::string n = std::to_string(101 + dog);
        addRow(dmod.TzDbf1, {{"arm", n},
                             {"reg", "LP" + n + "-7"},
                             {"dog", "Meadow Run Dash " + n},
                             {"breed", breeds[dog % 4]},
                             {"ht_div", "2"},
                             {"d1t1a1a", "T"}});
    }
    dmod.openRunOrder(12);
    // The columns are trial, class, division, key and ring. Every row is for day 1, and the last
    // row is trial 2.
    const std::vector<std::vector<std::string>> classes = {
        {"1", "Agility I-A", "Div 1", "A1A1", "1"},  {"1", "Agility I-A", "Div 2", "A1A2", "1"},
        {"1", "Agility I-B", "Div 2", "A1B2", "1"},  {"1", "Agility II-A", "Div 1", "A2A1", "2"},
        {"1", "Agility II-A", "Div 2", "A2A2", "2"}, {"1", "Agility III", "Div 3", "A33", "2"},
        {"2", "Agility I-A", "Div 2", "A1A2", "1"}};
    for (const auto& c : classes)
        addRow(dmod.RunOrder, {{"day_num", "1"},
                               {"trial_num", c[0]},
                               {"section", "Agility"},
                               {"classname", c[1]},
                               {"div", c[2]},
                               {"db_key", c[3]},
                               {"ring", c[4]}});
    dmod.openShowJudges(12);
    addRow(dmod.ShwJudges,
           {{"day_num", "1"}, {"trial_num", "1"}, {"judge", "Ann Baker"}, {"db_key", "A1A2"}});
    dmod.openJudges();
    addRow(dmod.Judges, {{"first", "Ann"}, {"last", "Baker"}, {"judge_id", "J100"}});
    // The club's name and id are stored in the settings, from which the junior form header and the
    // gate sheets read them later.
    ProgramSettings settings(root);
    settings.setClubName("Prairie Dog Club");
    settings.setClubId("C-77");
}

// Owners for the check-in lists: the twelve dogs shared by five owners, some also in trial 2, in
// Novice B or on day 2.
void addOwners(Tdmod& dmod)
{
    const char* const owners[][2] = {
        {"Adams", "Ann"}, {"Baker", "Bob"}, {"Clark", "Cora"}, {"Dunn", "Dale"}, {"Evans", "Eve"}};
    TTzDbf& entries = dmod.TzDbf1;
    entries.SetOrderToTag("ARMBAND");
    int dog = 0;
    for (entries.First(); !entries.Eof(); entries.Next(), ++dog) {
        // dog * 5 / 12 spreads twelve dogs over five owners: dogs 0 to 2 get owner 0, 3 and 4
        // owner 1, 5 to 7 owner 2, 8 and 9 owner 3, and 10 and 11 owner 4. This holds only while
        // the table has twelve records, which is why addOwners runs before addGateClasses adds
        // more.
        const int owner = dog * 5 / 12;
        entries.Edit();
        entries.PutFieldText("last", owners[owner][0]);
        entries.PutFieldText("first", owners[owner][1]);
        entries.PutFieldText("owner_id", "0000" + std::to_string(owner + 1));
        entries.PutFieldText("ht", dog % 2 == 0 ? "18.5" : "21");
        // Trial 2 takes dogs whose index leaves remainder 0 or 2 when divided by 3. Day 2 takes
        // dogs 0, 4 and 8, and Novice B takes dogs 2 and 7.
        entries.PutFieldBool("d1t2a1a", dog % 3 != 1);
        entries.PutFieldBool("d2t1a1a", dog % 4 == 0);
        entries.PutFieldBool("d1t1nb", dog % 5 == 2);
        entries.Post();
    }
}

// For the gate sheets: run keys in the running order as the running order window numbers them,
// rally and family obedience on day 1 trial 1, and the dogs' jump heights, call names and
// handlers.
void addGateClasses(Tdmod& dmod)
{
    TTzDbf& dates = dmod.ShowDates;
    dates.First();
    dates.Edit();
    dates.PutFieldBool("d1t1ro", true);
    dates.PutFieldBool("d1t1fo", true);
    dates.Post();
    TTzDbf& runOrder = dmod.RunOrder;
    // The order is cleared so the loop walks the run order rows in the table's own order. Position
    // is zero-padded to two digits, so the seven rows from addShow get keys 01 to 07, and the rows
    // added next continue at 08.
    runOrder.SetOrderToTag("");
    int position = 0;
    for (runOrder.First(); !runOrder.Eof(); runOrder.Next()) {
        ++position;
        runOrder.Edit();
        runOrder.PutFieldText("run_key", (position < 10 ? "0" : "") + std::to_string(position));
        runOrder.Post();
    }
    const std::vector<std::vector<std::string>> classes = {
        {"Rally", "Rally 1-A", " ", "R1A", "1", "08"},
        {"Rally", "Rally 3-A", " ", "R3A", "1", "09"},
        {"FamObed", "Family Obed", "", "FO", "2", "10"}};
    for (const auto& c : classes)
        addRow(runOrder, {{"day_num", "1"},
                          {"trial_num", "1"},
                          {"section", c[0]},
                          {"classname", c[1]},
                          {"div", c[2]},
                          {"db_key", c[3]},
                          {"ring", c[4]},
                          {"run_key", c[5]}});
    // Enough dogs for the two-column sheets to reach their second column.
    const char* breeds[] = {"Border Collie", "Sheltie", "Papillon", "Mixed Breed", "Poodle"};
    const char* owners[][2] = {{"Ford", "Fay"}, {"Gray", "Gus"}, {"Hale", "Hal"}};
    // Thirty more dogs, armbands 113 to 142. The breed cycles every five dogs and the owner every
    // three.
    for (int dog = 0; dog < 30; ++dog) {
        const std::string n = std::to_string(113 + dog);
        addRow(dmod.TzDbf1, {{"arm", n},
                             {"reg", "LP" + n + "-7"},
                             {"dog", "Willow Creek Spark " + n},
                             {"breed", breeds[dog % 5]},
                             {"first", owners[dog % 3][1]},
                             {"last", owners[dog % 3][0]},
                             {"d1t1a1a", "T"}});
    }
    const char* callNames[] = {"Dash", "", "Pip", "Rocket", "", "Bee"};
    const char* handlers[] = {"", "", "Sam Ortiz", "", "", ""};
    TTzDbf& entries = dmod.TzDbf1;
    entries.SetOrderToTag("ARMBAND");
    int dog = 0;
    // Walks all 42 entries in armband order; every armband has three digits, so text order matches
    // number order. Only index 2 of each group of six gets a handler. Height division 3 goes only
    // to indexes 2, 5, 8 and 11, all among the first twelve dogs.
    for (entries.First(); !entries.Eof(); entries.Next(), ++dog) {
        entries.Edit();
        entries.PutFieldText("callname", callNames[dog % 6]);
        entries.PutFieldText("handler", handlers[dog % 6]);
        entries.PutFieldText("jmpsort", dog % 2 == 0 ? "16" : "20");
        entries.PutFieldText("crawl", dog % 2 == 0 ? "04" : "08");
        entries.PutFieldBool("deepchest", dog % 3 == 0);
        entries.PutFieldText("ht_div", dog % 3 == 2 && dog < 12 ? "3" : "2");
        entries.PutFieldBool("d1t1r1a", dog % 2 == 0);
        entries.PutFieldBool("d1t1r3a", dog % 3 != 0);
        entries.PutFieldBool("d1t1fo", dog % 4 == 1);
        entries.Post();
    }
}

// One PDF per gate sheet from the show's gate rows, the first page of each made a picture later.
bool saveGateSheets(Tdmod& dmod, const std::filesystem::path& output)
{
    const std::string club = ProgramSettings(dmod.folders().root()).clubName();
    const std::string date = "03/08/2025";
    Notes notes;
    // The work tables must be open before the gate rows are filled.
    dmod.openWorkTables();
    // Collects the keys of day 1's gate classes of one section and ring, in the given class order.
    auto keysOf = [&](Section section, int ring, GateClassOrder order) {
        std::vector<std::string> keys;
        for (const ClassChoice& choice : gateClasses(dmod, section, 1, ring, order))
            keys.push_back(choice.key);
        return keys;
    };
    bool ok = true;
    auto save = [&](const ReportDocument& document, const char* name) {
        // The save runs before the and, so each PDF is attempted even after an earlier one failed.
        ok = saveReportPdf(document, output / name).ok && ok;
    };
    // Each fill call rebuilds the gate rows that the next document reads with gateRows; the
    // agility rows are filled twice because the two layouts take different class sets.
    fillGateByFlags(dmod, Section::Agility, notes);
    save(agilityTwoColumnDocument(gateRows(dmod, 1, 1), club, runningOrderTitle(1, date, true),
                                  GateFormat::breed),
         "gate-agility-two-columns.pdf");
    fillGateForClasses(dmod, Section::Agility, 1, 1,
                       keysOf(Section::Agility, 1, GateClassOrder::byRing), notes);
    save(agilityFullPageDocument(gateRows(dmod, 1, 1), club, runningOrderTitle(1, date, true),
                                 {true, false}),
         "gate-agility-full-page.pdf");
    fillGateForClasses(dmod, Section::Rally, 1, 1,
                       keysOf(Section::Rally, 1, GateClassOrder::byRing), notes);
    save(rallyFullPageDocument(gateRows(dmod, 1, 1), club, runningOrderTitle(1, date, true), {}),
         "gate-rally-full-page.pdf");
    // The same rally classes again, this time in trial order, for the two-column sheet.
    fillGateForClasses(dmod, Section::Rally, 1, 1,
                       keysOf(Section::Rally, 1, GateClassOrder::byTrial), notes);
    save(rallyTwoColumnDocument(gateRows(dmod, 1, 1), club, runningOrderTitle(1, date, true), true),
         "gate-rally-two-columns.pdf");
    fillGateByFlags(dmod, Section::FamObed, notes);
    save(familyObedienceDocument(gateRows(dmod, 1, 2), club, runningOrderTitle(2, date, true),
                                 GateFormat::breed),
         "gate-family-obedience.pdf");
    dmod.Vgate.Close();
    return ok;
}

// For the listings: notes, amounts paid and two junior handlers with a score.
void addListingData(Tdmod& dmod)
{
    const char* notes[] = {"Needs a crate near ring 1", "", "", "Arrives after 10am", "", ""};
    const char* juniors[] = {"", "JR-2291", "", "", "JR-3304", ""};
    TTzDbf& entries = dmod.TzDbf1;
    entries.SetOrderToTag("ARMBAND");
    int dog = 0;
    for (entries.First(); !entries.Eof(); entries.Next(), ++dog) {
        entries.Edit();
        entries.PutFieldText("notes", notes[dog % 6]);
        entries.PutFieldBool("printit", dog % 6 == 0);
        // The amount cycles 25, 40, 55 as dog % 3 runs 0, 1, 2. Even dogs pay by check and odd
        // dogs in cash.
        entries.PutFieldInteger("amount", 25 + 15 * (dog % 3));
        entries.PutFieldBool("check", dog % 2 == 0);
        entries.PutFieldBool("cash", dog % 2 == 1);
        // Only the first six dogs are considered, so dogs 1 and 4 get junior ids, each with a
        // handler name.
        entries.PutFieldText("juniorid", dog < 6 ? juniors[dog] : "");
        entries.PutFieldText("handler", dog == 1 ? "Tess Adams" : dog == 4 ? "Liam Baker" : "");
        entries.Post();
    }
    // One scored result, score 95 and place 2, for dog LP102-7 in class A1A2 on day 1, trial 1.
    dmod.openResults(12);
    addRow(dmod.Results, {{"day", "1"},
                          {"trial", "1"},
                          {"db_key", "A1A2"},
                          {"reg", "LP102-7"},
                          {"score", "95"},
                          {"place", "2"}});
}

// The listing windows, the junior window, a page of the junior form and of the printed web
// table.
bool saveListings(const screenshots::ScreenshotRun& run, Tdmod& dmod,
                  const std::filesystem::path& output)
{
    // The listing data is added first so that the windows below show it.
    addListingData(dmod);
    bool ok = true;
    TClassCtsForm counts(dmod);
    ok = run.save(counts, "class-counts-window.png") && ok;
    counts.hide();
    // Each listing window comes from its own factory function, paired with the picture file name
    // it is saved under.
    const std::vector<
        std::pair<std::unique_ptr<TextListingForm> (*)(Tdmod&, QWidget*), const char*>>
        listings = {{specialNotesForm, "notes-listing-window.png"},
                    {amountsPaidForm, "amounts-paid-window.png"},
                    {webTableForm, "web-table-window.png"}};
    for (const auto& [make, name] : listings) {
        std::unique_ptr<TextListingForm> form = make(dmod, nullptr);
        form->resize(900, 520);
        ok = run.save(*form, name) && ok;
        form->hide();
    }
    // The junior window stays in scope until the function returns, so the junior form PDF below
    // reads JRInfo as the window left it.
    TTotalJrForm juniors(dmod);
    juniors.resize(1000, 620);
    ok = run.save(juniors, "junior-club-window.png") && ok;
    juniors.hide();

    JuniorFormHeader header{ProgramSettings(dmod.folders().root()).clubName(), "C-77", "03/08/2025",
                            "County Fairgrounds", 1};
    ok = saveReportPdf(juniorFormDocument(juniorPrintRows(dmod.JRInfo, 1, 1), header),
                       output / "junior-club-form.pdf")
             .ok &&
         ok;
    Notes notes;
    dmod.openMiniCatalog(12);
    ok = saveReportPdf(plainLinePages("Web Listing Show Results", webTableLines(dmod, notes)),
                       output / "web-table-print.pdf")
             .ok &&
         ok;
    return ok;
}

void savePreview(const screenshots::ScreenshotRun& run, const ReportDocument& document,
                 const char* fileName, bool& ok)
{
    // Shown before resizing, in the same order as the judge-book preview in main; ok is and-ed in
    // place.
    QPrinter printer(QPrinter::HighResolution);
    TReportPreview preview(document, printer);
    preview.show();
    preview.resize(1200, 900);
    ok = run.save(preview, fileName) && ok;
    preview.hide();
}

}  // namespace

// Usage: reports_screenshots OUTPUT_FOLDER
int main(int argc, char* argv[])
{
    // The preview needs a screen the size of the one the program is tried on.
    QTemporaryDir screen;
    // The offscreen screen is set up before QApplication is built, since Qt picks its platform
    // when the application is constructed.
    vardel::testing::useOffscreenScreen(screen, 1280, 1024);
    QApplication app(argc, argv);
    screenshots::ScreenshotRun run(argc, argv, "reports_screenshots", "vardel-report-shots");
    if (!run.usable())
        return 2;
    bool ok = false;
    {
        // The block scope destroys every form before dmod and closes dmod before main returns.
        // dmodCreate must run before addShow writes any records.
        Tdmod dmod(run.root());
        dmod.dmodCreate();
        addShow(dmod, run.root());
        // The judge book window reads the entries in armband order.
        dmod.TzDbf1.SetOrderToTag("ARMBAND");
        TJudgeBookForm book(dmod, BookKind::Agility);
        book.resize(760, 520);
        book.show();
        // The second class in the list is checked before the picture is taken.
        book.classList()->item(1)->setCheckState(Qt::Checked);
        ok = run.save(book, "judge-book-window.png");
        book.hide();

        Notes notes;
        // The judge book data for one class key is filled in before the document is built from it.
        fillJudgeBook(dmod, BookKind::Agility, {"11A1A2"}, false);
        const ReportDocument document =
            judgeBookDocument(dmod, BookKind::Agility, BookPrintOptions{}, notes);
        QPrinter printer(QPrinter::HighResolution);
        TReportPreview preview(document, printer);
        // The preview sizes itself when shown: the size for the picture comes after.
        preview.show();
        preview.resize(1200, 900);
        ok = run.save(preview, "judge-book-preview.png") && ok;
        preview.hide();

        // Owners are added before the check-in window is built and before addGateClasses grows the
        // entries table.
        addOwners(dmod);
        TCheckInByDayForm byDay(dmod);
        ok = run.save(byDay, "check-in-day-window.png") && ok;
        byDay.hide();
        savePreview(run, printCheckInByDay(dmod, 1, "Saturday  03/08/2025", CheckInTrials{}, notes),
                    "check-in-day-preview.png", ok);
        savePreview(run, printMultiDayCheckIn(dmod, MultiDayList::byClass, notes),
                    "check-in-class-preview.png", ok);
        savePreview(run, printMultiDayCheckIn(dmod, MultiDayList::byOwner, notes),
                    "check-in-owner-preview.png", ok);

        addGateClasses(dmod);
        TGateSheetForm fullPage(dmod, GateSheetKind::agilityFullPage);
        // Opening the window builds its list afresh: the class is checked after.
        fullPage.show();
        fullPage.classList()->item(1)->setCheckState(Qt::Checked);
        ok = run.save(fullPage, "gate-agility-full-page-window.png") && ok;
        fullPage.hide();
        TGateSheetForm rallyColumns(dmod, GateSheetKind::rallyTwoColumn);
        ok = run.save(rallyColumns, "gate-rally-two-columns-window.png") && ok;
        rallyColumns.hide();
        // argv[1] is the output folder named in the usage line above.
        ok = saveGateSheets(dmod, argv[1]) && ok;
        ok = saveListings(run, dmod, argv[1]) && ok;
    }
    // Exit code 0 only when every save succeeded.
    return ok ? 0 : 1;
}
