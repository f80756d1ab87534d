/*
 * Makes a sample show in a fresh data folder and fills it with five dogs' day 1 trial 1 entries
 * and results. It then keeps each section's High In Trial winner and saves pictures of the
 * agility, obedience, rally and winners windows. Each step writes rows into the Tdmod tables
 * through append, and main runs dmodCreate first, then addShow, addDogs and keepWinners in that
 * order. The judges' db_key values are the same class codes that kDogs uses, upper-cased, so each
 * result row has a judge. Given a second folder, the data folders are copied there and the sample
 * show is set as the last one opened.
 */
#include "HighInTrial.h"
#include "HighInTrialWindows.h"
#include "ProgramSettings.h"
#include "ScreenshotRun.h"
#include "TShowHITForm1.h"
#include "Tdmod.h"

#include <QApplication>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace vardel;

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Writes one row: ClearRecord empties the record buffer, each named field is put as text, and
// AppendRec adds the row; any field not named keeps what ClearRecord left in it.
void append(TTzDbf& table, const Fields& fields)
{
    table.ClearRecord();
    for (const auto& [name, value] : fields)
        table.PutFieldText(name, value);
    table.AppendRec();
}

// Show 12 over a weekend offering agility, obedience and rally in both trials of both days, with
// two judges assigned on day 1 trial 1.
void addShow(Tdmod& dmod)
{
    Fields dates = {{"show_num", "12"},
                    {"num_days", "2"},
                    {"show_date", "03/08/2025"},
                    {"location", "County Fairgrounds"}};
    // Adds twelve offered flags, one for each day, trial and section, built by joining strings:
    // "d1t1" with "ag" gives field d1t1ag = T.
    for (const char* dayTrial : {"d1t1", "d1t2", "d2t1", "d2t2"})
        for (const char* offered : {"ag", "ob", "ro"})
            dates.push_back({std::string(dayTrial) + offered, "T"});
    append(dmod.ShowDates, dates);
    // The show file is a copy of the Show table's structure, opened as the show table. main
    // records the same file as the last opened show when copying to a program folder, so the two
    // paths must match.
    const std::filesystem::path file = dmod.folders().root() / "shows" / "QRB-00012-03-08-2025.dbf";
    dmod.Show.CopyStruTo(file.string());
    dmod.openShowTable(file);
    dmod.currentShowNumber = 12;
    dmod.openJudges();
    append(dmod.Judges, {{"first", "Margaret"}, {"last", "Lane"}, {"judge_id", "J1187"}});
    append(dmod.Judges, {{"first", "Victor"}, {"last", "Hale"}, {"judge_id", "J0932"}});
    // The first judge takes the four agility db_keys that kDogs uses, and the second judge the
    // obedience and rally ones. addDogs writes the same keys on its result rows, upper-cased for
    // obedience and rally, so "na" becomes NA.
    dmod.openShowJudges(12);
    for (const char* key : {"A1A2", "A1B1", "A2A2", "A33"})
        append(dmod.ShwJudges, {{"show_num", "12"},
                                {"day_num", "1"},
                                {"trial_num", "1"},
                                {"judge", "Margaret Lane"},
                                {"db_key", key}});
    for (const char* key : {"NA", "OB", "UA", "R1A", "R2B"})
        append(dmod.ShwJudges, {{"show_num", "12"},
                                {"day_num", "1"},
                                {"trial_num", "1"},
                                {"judge", "Victor Hale"},
                                {"db_key", key}});
}

// One dog's entry and its three day 1 trial 1 runs. The class codes are lower case and become
// entry field names after "d1t1".
struct Dog {
    const char* dog;
    const char* breed;
    const char* first;
    const char* last;
    const char* htDiv;
    const char* agility;  // class code of day 1 trial 1, db_key, score, run time, time key
    const char* agilityKey;
    const char* agScore;
    const char* agTime;
    double agKey;
    const char* obedience;  // class code, score, tie
    const char* obScore;
    const char* obTie;
    const char* rally;  // class code, score, run time
    const char* rlScore;
    const char* rlTime;
    bool junior;
};

// Five dogs, given armbands 101 to 105 in this order by addDogs. Dogs 102 and 105 are juniors, and
// 105 has no rally score, so it gets no rally row.
const Dog kDogs[] = {
    {"SWIFTWIND BLAZE", "Border Collie", "Ann", "Adams", "2", "a1a", "A1A2", "200", "30.10", 109.90,
     "na", "198.5", "+", "r1a", "100", "1.12", false},
    {"KINGS ROW TOBY", "Shetland Sheepdog", "Bob", "Baker", "1", "a1b", "A1B1", "200", "31.00",
     109.00, "ob", "198.5", "", "r2b", "98", "1.30", true},
    {"MEADOW LARK", "Golden Retriever", "Carol", "Clark", "2", "a2a", "A2A2", "195", "28.44",
     115.56, "ua", "191", "", "r1a", "94", "1.45", false},
    {"DUSTY TRAILS", "Labrador Retriever", "Dan", "Dodd", "3", "a3", "A33", "185", "41.02", 102.98,
     "na", "176.5", "", "r2b", "71", "2.05", false},
    {"NORTHERN STAR", "Australian Shepherd", "Eve", "Evans", "2", "a1a", "A1A2", "190", "33.70",
     106.30, "ob", "168", "", "r1a", "", "", true},
};

// Upper-cases a copy. Each char is cast to unsigned char because std::toupper is undefined for
// negative values other than EOF.
std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void addDogs(Tdmod& dmod)
{
    dmod.openResults(12);
    int number = 101;
    for (const Dog& d : kDogs) {
        // For number 101 the registration is QR40101 and the armband is 101; number then steps to
        // 102 for the next dog.
        const std::string reg = "QR" + std::to_string(40000 + number);
        const std::string arm = std::to_string(number++);
        // The entry row marks the dog in its three classes by field name; dog 101 gets d1t1a1a,
        // d1t1na and d1t1r1a. juniorid is filled only for juniors.
        append(dmod.TzDbf1, {{"reg", reg},
                             {"dog", d.dog},
                             {"breed", d.breed},
                             {"first", d.first},
                             {"last", d.last},
                             {"handler", std::string(d.first) + " " + d.last},
                             {"arm", arm},
                             {"shownum", "12"},
                             {"ht_div", d.htDiv},
                             {"juniorid", d.junior ? "JR-2231" : ""},
                             {std::string("d1t1") + d.agility, "T"},
                             {std::string("d1t1") + d.obedience, "T"},
                             {std::string("d1t1") + d.rally, "T"}});
        const double agScore = std::stod(d.agScore);
        // Agility qualifies at 196 in a3 and at 170 otherwise: dog 104's 185 in a3 is NQ, while
        // dog 103's 195 in a2a is Q.
        const bool agQ = agScore >= (std::string(d.agility) == "a3" ? 196 : 170);
        append(dmod.Results, {{"shownum", "12"},
                              {"day", "1"},
                              {"trial", "1"},
                              {"db_key", d.agilityKey},
                              {"reg", reg},
                              {"armband", arm},
                              {"score", d.agScore},
                              {"runtime", d.agTime},
                              {"nq", agQ ? "Q" : "NQ"},
                              {"srt_score", d.agScore},
                              {"srt_time", std::to_string(d.agKey)},
                              {"sct_act", "40"}});
        // Obedience qualifies at 170, so dog 105's 168 is NQ. srt_tie is the length of the tie
        // string, so dog 101's "+" gives 1 and dog 102's empty tie gives 0, splitting their equal
        // 198.5.
        const double obScore = std::stod(d.obScore);
        append(dmod.Results, {{"shownum", "12"},
                              {"day", "1"},
                              {"trial", "1"},
                              {"db_key", upper(d.obedience)},
                              {"reg", reg},
                              {"armband", arm},
                              {"score", d.obScore},
                              {"tie", d.obTie},
                              {"nq", obScore >= 170 ? "Q" : "NQ"},
                              {"srt_score", d.obScore},
                              {"srt_tie", std::to_string(std::string(d.obTie).size())}});
        // An empty rally score means no rally run, so the loop moves to the next dog without
        // writing a rally row.
        if (*d.rlScore == 0)
            continue;
        const std::string time = d.rlTime;
        // The rally time is read as one minute digit, a point, then seconds: "1.12" is 1 * 60 + 12
        // = 72 seconds. srt_time is then 2000 - 72 = 1928, so a faster run gets the larger key.
        const double seconds = std::stod(time.substr(0, 1)) * 60 + std::stod(time.substr(2));
        append(dmod.Results, {{"shownum", "12"},
                              {"day", "1"},
                              {"trial", "1"},
                              {"db_key", upper(d.rally)},
                              {"reg", reg},
                              {"armband", arm},
                              {"score", d.rlScore},
                              {"runtime", d.rlTime},
                              {"nq", std::stod(d.rlScore) >= 70 ? "Q" : "NQ"},
                              {"srt_score", d.rlScore},
                              {"srt_time", std::to_string(2000 - seconds)}});
    }
}

// The first row of each section's day 1 trial 1 kept as its winner.
void keepWinners(Tdmod& dmod)
{
    // Each section's catalogue is rebuilt for day 1 trial 1 and then transferred; the notes from
    // the rebuild are dropped.
    for (Section section : {Section::Agility, Section::Obedience, Section::Rally}) {
        Notes notes;
        rebuildHighInTrialCatalog(dmod, section, 1, 1, notes);
        transferToHighInTrial(dmod, section);
    }
}

// Hides the window whether or not the save worked, so it does not stay on screen behind the next
// window's picture.
bool save(const screenshots::ScreenshotRun& run, QWidget& window, const char* file)
{
    const bool ok = run.save(window, file);
    window.hide();
    return ok;
}

}  // namespace

// Usage: hit_screenshots OUTPUT_FOLDER [PROGRAM_FOLDER]
// With PROGRAM_FOLDER the sample show's data folders and settings are copied there, so the
// windows can be tried in the program on the same show.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    screenshots::ScreenshotRun run(argc, argv, "hit_screenshots", "vardel-hit-shots");
    // Exit code 2 sets an unusable run apart from a failed picture, which gives exit code 1.
    if (!run.usable())
        return 2;
    bool ok = true;
    {
        // The Tdmod and the windows exist only inside this block, so they are destroyed before any
        // folder is copied below.
        Tdmod dmod(run.root());
        dmod.dmodCreate();
        addShow(dmod);
        addDogs(dmod);
        keepWinners(dmod);
        TAgilHITForm1 agility(dmod);
        // save is called before && ok, so every later picture is still tried after one fails.
        ok = save(run, agility, "hit-agility.png") && ok;
        TObedHITForm1 obedience(dmod);
        ok = save(run, obedience, "hit-obedience.png") && ok;
        TRallyHITForm1 rally(dmod);
        ok = save(run, rally, "hit-rally.png") && ok;
        TShowHITForm1 winners(dmod);
        // The winners window is given a fixed size before its picture is saved.
        winners.resize(900, 560);
        ok = save(run, winners, "hit-winners.png") && ok;
    }
    // A third argument names the program folder to copy the sample data into.
    if (argc > 2) {
        namespace fs = std::filesystem;
        const fs::path target = argv[2];
        // Each data folder is copied with its subfolders, replacing any files already in the
        // target.
        for (const char* folder : {"shows", "userdata", "indexs", "catdata"})
            fs::copy(run.root() / folder, target / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The copied show file is recorded as the last show opened in the target folder's
        // settings.
        ProgramSettings(target).setLastOpenedShow(
            (target / "shows" / "QRB-00012-03-08-2025.dbf").string());
    }
    return ok ? 0 : 1;
}
