#include "BulkBackup.h"

#include "ProgramSettings.h"
#include "ShowFileNames.h"
#include "Tdmod.h"

#include <ctime>
#include <vector>

namespace vardel {

namespace fs = std::filesystem;

namespace {

// The show whose entry table is open: the current show, or the show file another window opened
// (the mailing list processes one without making it current); 0 when none is open.
int openShowNumber(Tdmod& dmod)
{
    if (!dmod.TzDbf1.Active())
        return 0;
    if (dmod.currentShowNumber > 0)
        return dmod.currentShowNumber;
    return showNumberFromFileName(fs::path(dmod.TzDbf1.DbfFileName()).filename().string());
}

// The open show's entry table and its folder (indexes are made anew whenever a table opens).
std::vector<fs::path> showPaths(Tdmod& dmod)
{
    std::vector<fs::path> paths;
    if (!dmod.TzDbf1.Active())
        return paths;
    paths.push_back(dmod.TzDbf1.DbfFileName());
    if (const int show = openShowNumber(dmod); show > 0)
        paths.push_back(dmod.folders().showDataFolder(show));
    return paths;
}

BackupOutcome backUp(Tdmod& dmod, const std::string& reason, std::vector<fs::path> paths)
{
    // The copies must hold every record written so far, counts in the headers included.
    for (TTzDbf* table : {&dmod.TzDbf1, &dmod.ShwJudges, &dmod.RunOrder, &dmod.Results, &dmod.SCT,
                          &dmod.JRInfo, &dmod.WpResults})
        if (table->Active())
            table->FlushDbf();
    const fs::path root = dmod.folders().root();
    BackupOutcome outcome =
        takeBackup(root, {openShowNumber(dmod), reason, std::move(paths)}, localDateTimeText());
    if (outcome.ok)
        pruneBackups(root, ProgramSettings(root).backupsKept());
    return outcome;
}

}  // namespace

std::string localDateTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

BackupOutcome backUpBeforeChange(Tdmod& dmod, const std::string& reason,
                                 std::initializer_list<TTzDbf*> tables)
{
    std::vector<fs::path> paths = showPaths(dmod);
    for (TTzDbf* table : tables) {
        if (table->Active()) {
            table->FlushDbf();
            paths.push_back(table->DbfFileName());
        }
    }
    return backUp(dmod, reason, std::move(paths));
}

BackupOutcome dailyBackup(Tdmod& dmod)
{
    if (!dmod.TzDbf1.Active() || !needsDailyBackup(dmod.folders().root(), dmod.currentShowNumber,
                                                   localDateTimeText().substr(0, 10)))
        return {true, {}, {}};
    return backUp(dmod, "First opening of the day", showPaths(dmod));
}

}  // namespace vardel
