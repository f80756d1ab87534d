// Writes one PDF of each judge's book and blank book of a small sample show into the output
// folder, to look at by eye and to picture in the README (pdftoppm turns pages into PNG files).

#include "JudgeBookFill.h"
#include "JudgeBookLayout.h"
#include "ProgramSettings.h"
#include "ReportOutput.h"
#include "ScreenshotRun.h"
#include "Tdmod.h"

#include <QApplication>

#include <cstdio>
#include <string>

using namespace vardel;

namespace {

// Builds a one-day sample show numbered 12. It appends a date record with day 1 trial 1 ticked for
// agility, obedience, rally and family obedience, and opens a show table copied from the Show
// table's structure. It then stores the club settings, adds one judge per class key and appends
// seven entries, each in one class of each section. Must run after dmodCreate, which creates the
// tables it writes.
void addShow(Tdmod& dmod)
{
    TTzDbf& dates = dmod.ShowDates;
    dates.ClearRecord();
    dates.PutFieldInteger("show_num", 12);
    dates.PutFieldInteger("num_days", 1);
    dates.PutFieldText("show_date", "03/08/2025");
    for (const char* flag : {"d1t1ag", "d1t1ob", "d1t1ro", "d1t1fo"})
        dates.PutFieldBool(flag, true);
    dates.AppendRec();
    // The show table's file name carries the show number and date, and the table is copied from
    // the structure of the Show table.
    const std::filesystem::path show = dmod.folders().root() / "shows" / "QRB-00012-03-08-2025.dbf";
    dmod.Show.CopyStruTo(show.string());
    dmod.openShowTable(show);
    dmod.currentShowNumber = 12;
    ProgramSettings settings(dmod.folders().root());
    settings.setClubName("Prairie Dog Training Club");
    settings.setClubId("PD-0417");
    // The judges table of show 12 is opened before any judge rows are appended to it.
    dmod.openShowJudges(12);
    // These keys are class db_keys without day and trial, which go in their own fields. The book
    // keys in main are these same keys with "11" in front.
    const std::pair<const char*, const char*> judges[] = {{"A1A2", "Margaret Olsen"},
                                                          {"UA", "Henry Walsh"},
                                                          {"R1A", "Rosa Diaz"},
                                                          {"FO", "Ian Pike"}};
    for (const auto& [key, judge] : judges) {
        dmod.ShwJudges.ClearRecord();
        dmod.ShwJudges.PutFieldText("day_num", "1");
        dmod.ShwJudges.PutFieldText("trial_num", "1");
        dmod.ShwJudges.PutFieldText("db_key", key);
        dmod.ShwJudges.PutFieldText("judge", judge);
        dmod.ShwJudges.AppendRec();
    }
    const char* const dogs[] = {
        "Sundance Quick Step", "Maple Hollow Blue",     "Tallgrass Echo",  "Riverbend Lady Jane",
        "Copper Creek Rascal", "Northwind Silver Bell", "Brightwater Finn"};
    const char* const breeds[] = {
        "Border Collie",        "Shetland Sheepdog", "Australian Shepherd", "Labrador Retriever",
        "Jack Russell Terrier", "Papillon",          "Golden Retriever"};
    TTzDbf& entries = dmod.TzDbf1;
    // Armbands run from 201 to 207 and registration numbers from QR480113 in steps of 37. Every
    // dog has the same owner and height division 2, and each is ticked for the four day 1 trial 1
    // classes whose judges were added above.
    for (int i = 0; i < 7; ++i) {
        entries.ClearRecord();
        entries.PutFieldText("arm", std::to_string(201 + i));
        entries.PutFieldText("reg", "QR" + std::to_string(480113 + i * 37));
        entries.PutFieldText("dog", dogs[i]);
        entries.PutFieldText("breed", breeds[i]);
        entries.PutFieldText("first", "Pat");
        entries.PutFieldText("last", "Morgan");
        entries.PutFieldText("ht_div", "2");
        for (const char* flag : {"d1t1a1a", "d1t1ua", "d1t1r1a", "d1t1fo"})
            entries.PutFieldBool(flag, true);
        entries.AppendRec();
    }
    // Leaves the entries in ARMBAND order for the book fills that follow.
    entries.SetOrderToTag("ARMBAND");
}

// Fills the book work table, either as a blank form or for the classes of `key`, then builds the
// book document and saves it as a PDF at `file`. On failure it writes the outcome's message to
// stderr. Returns whether the save worked.
bool writeBook(Tdmod& dmod, BookKind kind, const char* key, bool blank,
               const std::filesystem::path& file)
{
    BookPrintOptions options;
    options.blank = blank;
    if (blank)
        fillBlankBook(dmod, kind);
    else
        fillJudgeBook(dmod, kind, {key}, false);
    Notes notes;
    const OutputOutcome outcome =
        saveReportPdf(judgeBookDocument(dmod, kind, options, notes), file);
    if (!outcome.ok)
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
    return outcome.ok;
}

}  // namespace

// Usage: judge_book_samples OUTPUT_FOLDER
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    screenshots::ScreenshotRun run(argc, argv, "judge_book_samples", "vardel-book-samples");
    // A run that cannot be used ends with exit code 2, which keeps it apart from code 1 for a book
    // that failed to save.
    if (!run.usable())
        return 2;
    const std::filesystem::path output = argv[1];
    bool ok = true;
    {
        Tdmod dmod(run.root());
        dmod.dmodCreate();
        // The sample show has to exist before any book is filled from it.
        addShow(dmod);
        const std::tuple<BookKind, const char*, const char*> books[] = {
            {BookKind::Agility, "11A1A2", "agility"},
            {BookKind::Obedience, "11UA", "obedience"},
            {BookKind::Rally, "11R1A", "rally"},
            {BookKind::FamObed, "11FO", "family-obedience"}};
        for (const auto& [kind, key, name] : books) {
            const std::string stem = std::string("judges-book-") + name;
            // writeBook is called before `&& ok` is evaluated, so every book is still written
            // after an earlier failure; written as `ok && writeBook(...)`, the first failure would
            // skip the remaining books.
            ok = writeBook(dmod, kind, key, false, output / (stem + ".pdf")) && ok;
            ok = writeBook(dmod, kind, key, true, output / (stem + "-blank.pdf")) && ok;
        }
    }
    // Exit code 0 only when all eight PDFs were saved.
    return ok ? 0 : 1;
}
