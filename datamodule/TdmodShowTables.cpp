// The per-show operations of the data module: tables in catdata/catNNNNN/, indexed in indexs/
// under their base name followed by the show number text.

#include "DataModuleError.h"
#include "TableOpening.h"
#include "Tdmod.h"

#include <system_error>

namespace vardel {

namespace fs = std::filesystem;

namespace {

// File name of the catalog template, looked up without regard to case in the program data folder
// by copyCatalogTemplate.
constexpr const char* kCatalogTemplate = "catdb5.dbf";

// Index files live in the indexs folder, not in the show's data folder. The name is the table's
// index base, then the show number text, then ".mdx".
fs::path showIndexFile(const ProgramFolders& folders, const TableDefinition& definition,
                       int showNumber)
{
    return folders.indexs() / (definition.indexBase + showNumberText(showNumber) + ".mdx");
}

// Uses the non-throwing remove so that a failure becomes an EDataModuleError naming the path. A
// file that is already absent makes remove return false without setting an error, so it passes
// silently.
void removeOrThrow(const fs::path& file)
{
    std::error_code ec;
    fs::remove(file, ec);
    if (ec)
        throw EDataModuleError("Cannot delete " + file.generic_string());
}

}  // namespace

// Resolves the table's defined file name inside the show's data folder without regard to case, so
// a file whose name differs only in case on disk is still matched.
fs::path Tdmod::showTableFile(const TTzDbf& table, int showNumber) const
{
    const TableDefinition& definition = tableDefinition(table.Name());
    return findFileNoCase(folders_.showDataFolder(showNumber), definition.fileName);
}

bool Tdmod::isOpenForShow(const TTzDbf& table, int showNumber) const
{
    // A table left open on another show's file must not serve this show.
    return table.Active() && table.DbfFileName() == showTableFile(table, showNumber).string();
}

// Creates the show data folder before the open, so a show that has no folder yet still gets one
// for its table file.
void Tdmod::openShowDataTable(TTzDbf& table, int showNumber)
{
    const TableDefinition& definition = tableDefinition(table.Name());
    folders_.makeShowDataFolder(showNumber);
    openDefinedTable(table, definition, showTableFile(table, showNumber),
                     showIndexFile(folders_, definition, showNumber));
}

// Skips the reopen only when the table is active on exactly this show's file; a table left open on
// another show is reopened.
void Tdmod::openShowDataTableIfClosed(TTzDbf& table, int showNumber)
{
    if (!isOpenForShow(table, showNumber))
        openShowDataTable(table, showNumber);
}

void Tdmod::openShowJudges(int showNumber)
{
    openShowDataTableIfClosed(ShwJudges, showNumber);
}

void Tdmod::openRunOrder(int showNumber)
{
    openShowDataTableIfClosed(RunOrder, showNumber);
}

void Tdmod::openResults(int showNumber)
{
    openShowDataTableIfClosed(Results, showNumber);
}

// Course times and the mini catalog are reopened on every call, even when already open on this
// show's file.
void Tdmod::openCourseTimes(int showNumber)
{
    openShowDataTable(SCT, showNumber);
}

void Tdmod::openMiniCatalog(int showNumber)
{
    openShowDataTable(MinCat, showNumber);
}

void Tdmod::openJuniorResults(int showNumber)
{
    openShowDataTableIfClosed(JRInfo, showNumber);
}

void Tdmod::openWpResults(int showNumber)
{
    openShowDataTableIfClosed(WpResults, showNumber);
}

// The summary is closed first so that its files can be removed. The table file and its index are
// then deleted when present, so openShowDataTable finds no earlier summary on disk.
void Tdmod::openAgilitySummary(int showNumber)
{
    vHitSum.Close();
    const fs::path file = showTableFile(vHitSum, showNumber);
    const fs::path index = showIndexFile(folders_, tableDefinition(vHitSum.Name()), showNumber);
    // exists with an error code reports false when the check itself fails, so such a path is
    // skipped here rather than passed to removeOrThrow.
    for (const fs::path& old : {file, index}) {
        std::error_code ec;
        if (fs::exists(old, ec))
            removeOrThrow(old);
    }
    openShowDataTable(vHitSum, showNumber);
}

// An already open catalog of this show is kept as is. Otherwise a missing catalog file is first
// written from the template, so the open finds a file with the template's fields.
void Tdmod::openCatalog(int showNumber)
{
    if (isOpenForShow(Catalog, showNumber))
        return;
    folders_.makeShowDataFolder(showNumber);
    fs::path file = showTableFile(Catalog, showNumber);
    std::error_code ec;
    if (!fs::exists(file, ec))
        copyCatalogTemplate(file);
    openShowDataTable(Catalog, showNumber);
}

// The template is opened read-only under its own table object and used to write catalogFile
// through CopyStruTo. It is then closed, leaving the Catalog table itself untouched.
void Tdmod::copyCatalogTemplate(const fs::path& catalogFile)
{
    TTzDbf templateTable("CatalogTemplate");
    // The template is installation data: a missing one is an error, never made up here.
    templateTable.CreateIfNotFound = false;
    templateTable.ReadOnly = true;
    templateTable.SetDbfFileName(findFileNoCase(folders_.pgmData(), kCatalogTemplate).string());
    templateTable.Open();
    templateTable.CopyStruTo(catalogFile.string());
    templateTable.Close();
}

// The catalog is closed before its files are removed. When the table file is absent nothing is
// removed, not even a leftover index. When the file is present the index is removed after it, and
// a missing index raises no error.
void Tdmod::deleteCatalog(int showNumber)
{
    Catalog.Close();
    fs::path file = showTableFile(Catalog, showNumber);
    std::error_code ec;
    if (!fs::exists(file, ec))
        return;
    removeOrThrow(file);
    removeOrThrow(showIndexFile(folders_, tableDefinition(Catalog.Name()), showNumber));
}

// The catalog is opened with only its field list and an empty index path, so rows are appended
// with no index attached. indexCatalog must follow the appends to build the tags and set the
// order.
void Tdmod::openCatalogForBuild(int showNumber)
{
    deleteCatalog(showNumber);
    folders_.makeShowDataFolder(showNumber);
    const fs::path file = showTableFile(Catalog, showNumber);
    copyCatalogTemplate(file);
    openDefinedTable(Catalog, TableDefinition{.fields = tableDefinition(Catalog.Name()).fields},
                     file, {});
}

// Rebuilds every defined tag into the show's index file and attaches it. It then selects the
// definition's initial order and moves to the first row in that order.
void Tdmod::indexCatalog(int showNumber)
{
    const TableDefinition& definition = tableDefinition(Catalog.Name());
    const std::string index = showIndexFile(folders_, definition, showNumber).string();
    Catalog.MakeIndex(definition.tags, index);
    Catalog.SetIndexTo(index);
    Catalog.SetOrderToTag(definition.initialOrder);
    Catalog.First();
}

// A failed existence check counts as no run order.
bool Tdmod::runOrderExists(int showNumber) const
{
    std::error_code ec;
    return fs::exists(showTableFile(RunOrder, showNumber), ec);
}

}  // namespace vardel
