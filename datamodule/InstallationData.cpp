#include "InstallationData.h"

#include "DataModuleError.h"
#include "DbfFile.h"
#include "TTzDbf.h"
#include "TableDefinition.h"

#include <array>
#include <system_error>

namespace vardel {

namespace fs = std::filesystem;

namespace {

struct ClassRow {
    const char* section;
    const char* classname;
    const char* div;
    int srtcode;
    const char* dbKey;
};

// Sort codes order the catalogs as a secretary reads them: agility by level, A before B, each in
// divisions 1 to 3; obedience from Novice to Utility, then the non-regular classes; rally by
// level; family obedience last.
// The family obedience division is blank: the running order stores a blank division for it and
// finds its db_key by class name and division, and the catalog prints it blank as well.
constexpr std::array<ClassRow, 32> kClassRows = {{
    {"Agility", "Agility I-A", "Div 1", 1, "A1A1"},
    {"Agility", "Agility I-A", "Div 2", 2, "A1A2"},
    {"Agility", "Agility I-A", "Div 3", 3, "A1A3"},
    {"Agility", "Agility I-B", "Div 1", 4, "A1B1"},
    {"Agility", "Agility I-B", "Div 2", 5, "A1B2"},
    {"Agility", "Agility I-B", "Div 3", 6, "A1B3"},
    {"Agility", "Agility II-A", "Div 1", 7, "A2A1"},
    {"Agility", "Agility II-A", "Div 2", 8, "A2A2"},
    {"Agility", "Agility II-A", "Div 3", 9, "A2A3"},
    {"Agility", "Agility II-B", "Div 1", 10, "A2B1"},
    {"Agility", "Agility II-B", "Div 2", 11, "A2B2"},
    {"Agility", "Agility II-B", "Div 3", 12, "A2B3"},
    {"Agility", "Agility III", "Div 1", 13, "A31"},
    {"Agility", "Agility III", "Div 2", 14, "A32"},
    {"Agility", "Agility III", "Div 3", 15, "A33"},
    {"Obedience", "Novice A", "", 16, "NA"},
    {"Obedience", "Novice B", "", 17, "NB"},
    {"Obedience", "Novice C", "", 18, "NC"},
    {"Obedience", "Open A", "", 19, "OA"},
    {"Obedience", "Open B", "", 20, "OB"},
    {"Obedience", "Utility A", "", 21, "UA"},
    {"Obedience", "Utility B", "", 22, "UB"},
    {"Obedience", "Sub-Novice", "", 23, "S"},
    {"Obedience", "Grad Novice", "", 24, "GN"},
    {"Obedience", "Grad Open", "", 25, "GO"},
    {"Rally", "Rally 1-A", "", 26, "R1A"},
    {"Rally", "Rally 1-B", "", 27, "R1B"},
    {"Rally", "Rally 2-A", "", 28, "R2A"},
    {"Rally", "Rally 2-B", "", 29, "R2B"},
    {"Rally", "Rally 3-A", "", 30, "R3A"},
    {"Rally", "Rally 3-B", "", 31, "R3B"},
    {"FamObed", "Family Obed", "", 32, "FO"},
}};

constexpr const char* kClassTableFile = "qrbclass45a.dbf";
constexpr const char* kShowTemplateFile = "showdb5.dbf";
constexpr const char* kCatalogTemplateFile = "catdb5.dbf";

void writeClassTable(const fs::path& file)
{
    TTzDbf table("ShowClasses");
    table.DbfFields = tableDefinition("ShowClasses").fields;
    table.SetDbfFileName(file.string());
    table.SetExclusive(true);
    table.Open();
    for (const ClassRow& row : kClassRows) {
        table.ClearRecord();
        table.PutFieldText("section", row.section);
        table.PutFieldText("classname", row.classname);
        table.PutFieldText("div", row.div);
        table.PutFieldInteger("srtcode", row.srtcode);
        table.PutFieldText("db_key", row.dbKey);
        table.AppendRec();
    }
    table.Close();
}

void writeTables(const fs::path& folder)
{
    writeClassTable(folder / kClassTableFile);
    DbfFile::create(folder / kShowTemplateFile, tableDefinition("Show").fields);
    DbfFile::create(folder / kCatalogTemplateFile, tableDefinition("Catalog").fields);
}

void check(const std::error_code& ec, const std::string& what, const fs::path& path)
{
    if (ec)
        throw EDataModuleError(what + path.generic_string() + " (" + ec.message() + ")");
}

}  // namespace

void writeInstallationData(const fs::path& pgmdataFolder)
{
    fs::path target = pgmdataFolder;
    if (!target.has_filename())
        target = target.parent_path();
    fs::path scratch = target;
    scratch += ".partial";
    std::error_code ec;
    // A scratch folder left by an interrupted run holds nothing worth keeping.
    fs::remove_all(scratch, ec);
    check(ec, "Cannot remove ", scratch);
    fs::create_directory(scratch, ec);
    check(ec, "Cannot create ", scratch);
    writeTables(scratch);
    if (!fs::exists(target, ec)) {
        fs::rename(scratch, target, ec);
        check(ec, "Cannot create ", target);
        return;
    }
    for (const char* name : {kClassTableFile, kShowTemplateFile, kCatalogTemplateFile}) {
        fs::rename(scratch / name, target / name, ec);
        check(ec, "Cannot replace ", target / name);
    }
    fs::remove(scratch, ec);
}

}  // namespace vardel
