#include "BulkBackup.h"

#include "ProgramSettings.h"
#include "Tdmod.h"

#include <ctime>
#include <vector>

namespace vardel {

namespace fs = std::filesystem;

namespace {

// The open show's entry table and its folder (indexes are made anew whenever a table opens).
std::vector<fs::path> showPaths(Tdmod& dmod)
{
    std::vector<fs::path> paths;
    if (!dmod.TzDbf1.Active())
        return paths;
    paths.push_back(dmod.TzDbf1.DbfFileName());
    paths.push_back(dmod.folders().showDataFolder(dmod.currentShowNumber));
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
    const int show = dmod.TzDbf1.Active() ? dmod.currentShowNumber : 0;
    BackupOutcome outcome = takeBackup(root, {show, reason, std::move(paths)}, localDateTimeText());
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
