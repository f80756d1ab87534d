/*
 * Opens and closes the data module's tables. Each open looks up the table's definition by the
 * member's name, finds its file in the folder that the definition names, and passes both, with an
 * .mdx path in indexs/, to openDefinedTable. The constructor only wires post events, so dmodCreate
 * has to run before the master tables are used.
 */
#include "Tdmod.h"

#include "Clock.h"
#include "DataModuleError.h"
#include "TableOpening.h"

#include <stdexcept>
#include <system_error>

namespace vardel {

namespace fs = std::filesystem;

Tdmod::Tdmod(fs::path programFolder) : folders_(std::move(programFolder))
{
    attachEvents();
}

// All 37 members must appear here to fill kTableCount. A table left out could not be found by
// table() or closed by closeAllTables.
std::array<TTzDbf*, Tdmod::kTableCount> Tdmod::allTables()
{
    return {&Dogs,       &Owners,  &Breeds,     &ShowClasses, &ShowDates,  &Judges,     &Mail,
            &Juniors,    &HIT,     &Show,       &TzDbf1,      &ShwJudges,  &RunOrder,   &Results,
            &SCT,        &Catalog, &MinCat,     &JRInfo,      &WpResults,  &Vgate,      &vScorLabs,
            &CheckDB,    &WpLabs,  &vRunOrd,    &vRibbons,    &vWpRibbons, &Vagresults, &VagCts,
            &vObResults, &vObCts,  &vFOResults, &vFOCts,      &Heights,    &Dummy,      &vagcomb,
            &vobcomb,    &vHitSum};
}

void Tdmod::attachEvents()
{
    // Tables edited through the windows are flushed after every post, so a crash loses no
    // saved record and the header count stays right.
    for (TTzDbf* table : {&Dogs, &TzDbf1, &ShowDates, &Owners, &Mail, &RunOrder, &ShowClasses,
                          &Judges, &ShwJudges, &MinCat, &HIT, &vRunOrd})
        table->AfterPost = [](TTzDbf& posted) { posted.FlushDbf(); };
    // Dogs and Owners get today's date in lastdate just before every post, so each of these tables
    // needs a lastdate field.
    auto stampLastDate = [](TTzDbf& posted) { posted.PutFieldDate("lastdate", Clock::today()); };
    Dogs.BeforePost = stampLastDate;
    Owners.BeforePost = stampLastDate;
}

TTzDbf& Tdmod::table(std::string_view component)
{
    for (TTzDbf* candidate : allTables()) {
        if (candidate->Name() == component)
            return *candidate;
    }
    throw std::out_of_range("No table named " + std::string(component));
}

void Tdmod::dmodCreate()
{
    folders_.requirePgmData();
    folders_.createStartFolders();
    // TzDbf1 is closed but never reopened here, so after dmodCreate no show table is open.
    for (TTzDbf* table : {&Dogs, &Breeds, &Owners, &ShowClasses, &ShowDates, &Show, &TzDbf1})
        table->Close();
    for (TTzDbf* table : {&Dogs, &Owners, &Breeds, &ShowClasses, &ShowDates})
        openFixedTable(*table);
    openFixedTable(Show);
}

void Tdmod::openFixedTable(TTzDbf& table)
{
    // tableDefinition throws std::out_of_range when no definition has this member's name.
    const TableDefinition& definition = tableDefinition(table.Name());
    fs::path file = findFileNoCase(folders_.folderOf(definition.folder), definition.fileName);
    fs::path index = folders_.indexs() / (definition.indexBase + ".mdx");
    openDefinedTable(table, definition, file, index);
}

void Tdmod::openFixedTableIfClosed(TTzDbf& table)
{
    if (!table.Active())
        openFixedTable(table);
}

void Tdmod::openEmptiedTable(TTzDbf& table)
{
    openFixedTable(table);
    // Zap runs only when records exist, and First then moves to the top of the now-empty table.
    if (table.RecordCount() > 0)
        table.Zap();
    table.First();
}

void Tdmod::openJudges()
{
    openFixedTableIfClosed(Judges);
}

void Tdmod::openMail()
{
    openFixedTable(Mail);
}

void Tdmod::openJuniors()
{
    openFixedTableIfClosed(Juniors);
}

void Tdmod::openHitWinners()
{
    openFixedTableIfClosed(HIT);
}

void Tdmod::openWorkTables()
{
    for (TTzDbf* table : {&Vgate, &vScorLabs, &CheckDB, &WpLabs, &vRunOrd, &vRibbons, &vWpRibbons})
        openFixedTableIfClosed(*table);
}

void Tdmod::openAgilityBookTables()
{
    openEmptiedTable(Vagresults);
    openEmptiedTable(VagCts);
}

void Tdmod::openObedienceBookTables()
{
    openEmptiedTable(vObResults);
    openEmptiedTable(vObCts);
}

void Tdmod::openFamilyObedienceBookTables()
{
    openEmptiedTable(vFOResults);
    openEmptiedTable(vFOCts);
}

void Tdmod::openJumpHeightTable()
{
    openEmptiedTable(Heights);
}

void Tdmod::openAgilityCombinedTable()
{
    openFixedTable(vagcomb);
}

void Tdmod::openObedienceCombinedTable()
{
    openFixedTable(vobcomb);
}

void Tdmod::openCandidateClasses(int showNumber)
{
    openShowJudges(showNumber);
    // Dummy must be closed before its file can be removed. remove with an error_code does not
    // throw, and a file that is already missing sets no error, so only a real failure to delete
    // throws.
    Dummy.Close();
    const TableDefinition& definition = tableDefinition(Dummy.Name());
    fs::path file = findFileNoCase(folders_.pgmData(), definition.fileName);
    std::error_code ec;
    fs::remove(file, ec);
    if (ec)
        throw EDataModuleError("Cannot delete " + file.generic_string());
    // openShowJudges has just opened ShwJudges, so its structure can be copied. The new file then
    // exists when openFixedTable opens Dummy, so the table is opened rather than created.
    ShwJudges.CopyStruTo(file.string());
    openFixedTable(Dummy);
}

void Tdmod::openShowTable(const fs::path& showFile)
{
    // For shows/QRB-00038-x.dbf, the index becomes indexs/QRB-00038-x.mdx.
    fs::path index = folders_.indexs() / (showFile.stem().string() + ".mdx");
    openDefinedTable(TzDbf1, tableDefinition(TzDbf1.Name()), showFile, index);
}

void Tdmod::closeShowTable()
{
    TzDbf1.Close();
}

void Tdmod::closeAllTables()
{
    // Every member is closed, including tables that were never opened.
    for (TTzDbf* table : allTables())
        table->Close();
}

}  // namespace vardel
