/*
 * Makes a one-day sample show with six division 2 dogs in agility and obedience. It then saves
 * pictures of the results letter, the absentee counts window and the preview of the agility High
 * Combined report. addShow writes the rows, sets the course times and club settings, and leaves
 * the entry table on armband 101. The letter window takes the entry the table is on and reads the
 * settings when it is made, so addShow must run first. The High Combined rows are built before the
 * report preview is made from them.
 */
#include "CourseTimes.h"
#include "HighCombined.h"
#include "HighCombinedReport.h"
#include "ProgramSettings.h"
#include "ScreenshotRun.h"
#include "TAbsCtsForm1.h"
#include "TReportPreview.h"
#include "TViewResultsForm1.h"
#include "Tdmod.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

using namespace vardel;

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Clears the record buffer, puts each field as text and appends the row.
void addRow(TTzDbf& table, const Fields& fields)
{
    table.ClearRecord();
    for (const auto& [name, value] : fields)
        table.PutFieldText(name, value);
    table.AppendRec();
}

void addRun(Tdmod& dmod, const std::string& reg, const std::string& dbKey, const char* score,
            const char* runtime, double courseTime, const char* nq, const char* place)
{
    const bool absent = std::string(runtime) == "ABSENT";
    // The time key is course time minus run time plus 100, for example 60 - 41.20 + 100 = 118.80.
    // An absent run gets 0 without calling std::stod, because "ABSENT" is not a number.
    const double timeKey = absent ? 0 : courseTime - std::stod(runtime) + 100;
    addRow(dmod.Results, {{"day", "1"},
                          {"trial", "1"},
                          {"db_key", dbKey},
                          {"reg", reg},
                          {"score", score},
                          {"runtime", runtime},
                          {"nq", nq},
                          {"place", place},
                          {"sct_act", std::to_string(courseTime)},
                          {"srt_time", std::to_string(timeKey)}});
}

// Show 12 on one weekend day: agility and obedience in trial 1, six dogs in Agility I-B and
// II-B of division 2 with their runs typed, two of them absent from Open B.
void addShow(Tdmod& dmod, const std::filesystem::path& root)
{
    addRow(dmod.ShowDates, {{"show_num", "12"},
                            {"num_days", "1"},
                            {"show_date", "03/08/2025"},
                            {"location", "County Fairgrounds"},
                            {"d1t1ag", "T"},
                            {"d1t1ob", "T"}});
    dmod.currentShowNumber = 12;
    const std::filesystem::path file = root / "shows" / "QRB-00012-03-08-2025.dbf";
    dmod.Show.CopyStruTo(file.string());
    dmod.openShowTable(file);
    dmod.openResults(12);
    // Each pair is one dog's Agility I-B score followed by its Agility II-B score; times holds the
    // run times in the same layout.
    const char* scores[][2] = {{"195", "190"}, {"200", "185"}, {"190", "195"},
                               {"185", "180"}, {"175", "ABS"}, {"200", "200"}};
    const char* times[][2] = {{"41.20", "45.10"}, {"39.85", "47.00"},  {"40.02", "43.95"},
                              {"44.60", "49.30"}, {"48.10", "ABSENT"}, {"37.40", "42.75"}};
    for (int dog = 0; dog < 6; ++dog) {
        const std::string n = std::to_string(101 + dog);
        // Dog 0 gets armband 101 and registration LP101-7.
        const std::string reg = "LP" + n + "-7";
        addRow(dmod.TzDbf1, {{"arm", n},
                             {"reg", reg},
                             {"dog", "Meadow Run Dash " + n},
                             {"first", "Ann"},
                             {"last", "Baker"},
                             {"owner_id", "00001"},
                             {"ht_div", "2"},
                             {"d1t1a1b", "T"},
                             {"d1t1a2b", "T"},
                             {"d1t1ob", "T"}});
        // An absent II-B run is written with score 0 and blank nq and place. The only dog placed
        // is the sixth, first in I-B.
        const bool absent = std::string(times[dog][1]) == "ABSENT";
        addRun(dmod, reg, "A1B2", scores[dog][0], times[dog][0], 60, "Q", dog == 5 ? "1" : "");
        addRun(dmod, reg, "A2B2", absent ? "0" : scores[dog][1], times[dog][1], 58,
               absent ? "" : "Q", "");
        // Dogs 105 and 106 are absent from obedience, which is marked by the score ABSENT.
        if (dog >= 4)
            addRow(dmod.Results, {{"day", "1"},
                                  {"trial", "1"},
                                  {"db_key", "OB"},
                                  {"reg", reg},
                                  {"score", "ABSENT"}});
    }
    dmod.openCourseTimes(12);
    // The day 1 course times row gets the same 60 and 58 seconds that addRun used for I-B and
    // II-B.
    positionOnCourseTimeDay(dmod, 12, '1');
    dmod.SCT.Edit();
    dmod.SCT.PutFieldText("t1a12", "60");
    dmod.SCT.PutFieldText("t1a22", "58");
    dmod.SCT.Post();
    // Armband order and First leave the entry table on dog 101, the dog whose letter the window
    // shows.
    dmod.TzDbf1.SetOrderToTag("ARMBAND");
    dmod.TzDbf1.First();
    // The club and secretary settings are written before main makes the letter window, because the
    // window reads the settings when it is made.
    ProgramSettings settings(root);
    settings.setClubName("Prairie Dog Club");
    settings.setSecretaryName("Sue Jones");
    settings.setSecretaryPhone("555-123-4567");
    settings.setSecretaryEmail("sue@example.org");
}

}  // namespace

// Usage: scoring_screenshots OUTPUT_FOLDER
int main(int argc, char* argv[])
{
    // The preview needs a screen the size of the one the program is tried on.
    QTemporaryDir screen;
    // Set up before QApplication exists; the temporary folder lasts until main returns.
    vardel::testing::useOffscreenScreen(screen, 1280, 1024);
    QApplication app(argc, argv);
    screenshots::ScreenshotRun run(argc, argv, "scoring_screenshots", "vardel-scoring-shots");
    if (!run.usable())
        return 2;
    // ok is first set by the letter's picture; each later save comes before && ok, so it is tried
    // even after a failure.
    bool ok = false;
    {
        Tdmod dmod(run.root());
        dmod.dmodCreate();
        addShow(dmod, run.root());
        TViewResultsForm1 letter(dmod);
        ok = run.save(letter, "results-letter.png");
        letter.hide();
        TAbsCtsForm1 counts(dmod);
        ok = run.save(counts, "absentee-counts.png") && ok;
        counts.hide();

        buildHighCombined(dmod, CombinedSport::Agility);
        QPrinter printer(QPrinter::HighResolution);
        TReportPreview preview(highCombinedReport(dmod, CombinedSport::Agility), printer);
        // The preview sizes itself when shown: the size for the picture comes after.
        preview.show();
        preview.resize(1200, 900);
        ok = run.save(preview, "high-combined-agility.png") && ok;
        preview.hide();
    }
    return ok ? 0 : 1;
}
