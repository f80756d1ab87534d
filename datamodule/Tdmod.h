#pragma once

#include "DbfDate.h"
#include "Preferences.h"
#include "ProgramFolders.h"
#include "TTzDbf.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace vardel {

// The data module: every table of the program, the program folders and the state shared by all
// windows. Every open operation opens its table exclusively and rebuilds its production index
// (see openDefinedTable). Folder failures throw EDataModuleError; table file failures raise
// ETableError. Per-show operations take the show number (1..99999); it alone names the show's
// folder and index files.
class Tdmod {
public:
    static constexpr std::size_t kTableCount = 37;

    // `programFolder` holds pgmdata/ and receives the other folders. Opens nothing.
    explicit Tdmod(std::filesystem::path programFolder);
    Tdmod(const Tdmod&) = delete;
    Tdmod& operator=(const Tdmod&) = delete;

    // Start of the run: requires pgmdata/, creates shows/, userdata/ and indexs/ when missing,
    // (re)opens the master tables and the show template `Show` (on its first record), and
    // closes the open show.
    void dmodCreate();

    const ProgramFolders& folders() const { return folders_; }

    // Tables of userdata/ opened on demand; they stay open. Each does nothing when its table is
    // open, except openMail, which always reopens.
    void openJudges();
    void openMail();
    void openJuniors();
    void openHitWinners();

    // Per-show tables, in the show's folder (made, with catdata/, when missing). Each does
    // nothing when its table is open on that show's file, except the course times and the mini
    // catalog, which always reopen.
    void openShowJudges(int showNumber);
    void openRunOrder(int showNumber);
    void openResults(int showNumber);
    void openCourseTimes(int showNumber);
    // A missing catalog.dbf is first made as an empty copy of pgmdata/catdb5.dbf.
    void openCatalog(int showNumber);
    // Closes `Catalog`; when the show's catalog.dbf exists, deletes it and its index file.
    void deleteCatalog(int showNumber);
    // For a build of the catalog: deletes it, opens a fresh empty copy of the template without
    // its index (appended rows then insert no keys), and indexCatalog afterwards builds the index
    // over the rows at once and selects the initial order, on the first row.
    void openCatalogForBuild(int showNumber);
    void indexCatalog(int showNumber);
    void openMiniCatalog(int showNumber);
    void openJuniorResults(int showNumber);
    void openWpResults(int showNumber);
    // The agility judge's summary table: deleted with its index and made again, empty.
    void openAgilitySummary(int showNumber);
    // Whether the show's folder holds runorder.dbf. Creates nothing.
    bool runOrderExists(int showNumber) const;
    // Whether the per-show table is open on that show's file (a table still open on another
    // show's file is not).
    bool isOpenForShow(const TTzDbf& table, int showNumber) const;

    // The gate, score label, check-in, weight pull label, running order view, ribbon and weight
    // pull ribbon work tables; each opened when closed.
    void openWorkTables();
    // The judge's book tables: reopened every time and emptied of all records.
    void openAgilityBookTables();
    void openObedienceBookTables();
    void openFamilyObedienceBookTables();
    // The jump height table of the stewards' lists: reopened every time and emptied.
    void openJumpHeightTable();
    // The High Combined tables, agility and obedience: reopened every time (their tags made
    // anew); their rows are left to the report that fills them.
    void openAgilityCombinedTable();
    void openObedienceCombinedTable();

    // The candidate classes of the judge assignments: Dummy.dbf in pgmdata/ is deleted and made
    // again, empty, with the structure of the show's assignment table (opened first when needed).
    void openCandidateClasses(int showNumber);

    // Opens `TzDbf1` on a show file in shows/ with its index in indexs/ under the show file's
    // base name, order NAME. Closes the open show first.
    void openShowTable(const std::filesystem::path& showFile);
    void closeShowTable();
    // Closes every table, the master tables included (before their files are replaced); then
    // dmodCreate opens the start tables again.
    void closeAllTables();

    // The table member of that component name (exact case); throws std::out_of_range.
    TTzDbf& table(std::string_view component);

    // State shared by the windows.
    int currentShowNumber = 0;  // 0 while no show is open
    DbfDate currentShowDate;
    std::string currentOwnerId;
    Preferences preferences;

    // Master tables.
    TTzDbf Dogs{"Dogs"};
    TTzDbf Owners{"Owners"};
    TTzDbf Breeds{"Breeds"};
    TTzDbf ShowClasses{"ShowClasses"};
    TTzDbf ShowDates{"ShowDates"};
    TTzDbf Judges{"Judges"};
    TTzDbf Mail{"Mail"};
    TTzDbf Juniors{"Juniors"};
    TTzDbf HIT{"HIT"};
    // The show template and the open show.
    TTzDbf Show{"Show"};
    TTzDbf TzDbf1{"TzDbf1"};
    // Per-show tables.
    TTzDbf ShwJudges{"ShwJudges"};
    TTzDbf RunOrder{"RunOrder"};
    TTzDbf Results{"Results"};
    TTzDbf SCT{"SCT"};
    TTzDbf Catalog{"Catalog"};
    TTzDbf MinCat{"MinCat"};
    TTzDbf JRInfo{"JRInfo"};
    TTzDbf WpResults{"WpResults"};
    TTzDbf vHitSum{"vHitSum"};
    // Program-wide work tables.
    TTzDbf Vgate{"Vgate"};
    TTzDbf vScorLabs{"vScorLabs"};
    TTzDbf CheckDB{"CheckDB"};
    TTzDbf WpLabs{"WpLabs"};
    TTzDbf vRunOrd{"vRunOrd"};
    TTzDbf vRibbons{"vRibbons"};
    TTzDbf vWpRibbons{"vWpRibbons"};
    TTzDbf Vagresults{"Vagresults"};
    TTzDbf VagCts{"VagCts"};
    TTzDbf vObResults{"vObResults"};
    TTzDbf vObCts{"vObCts"};
    TTzDbf vFOResults{"vFOResults"};
    TTzDbf vFOCts{"vFOCts"};
    TTzDbf Heights{"Heights"};
    TTzDbf Dummy{"Dummy"};
    TTzDbf vagcomb{"vagcomb"};
    TTzDbf vobcomb{"vobcomb"};

private:
    std::array<TTzDbf*, kTableCount> allTables();
    void attachEvents();

    // Tables with a fixed file in userdata/ or pgmdata/.
    void openFixedTable(TTzDbf& table);
    void openFixedTableIfClosed(TTzDbf& table);
    void openEmptiedTable(TTzDbf& table);

    // Per-show tables (TdmodShowTables.cpp).
    std::filesystem::path showTableFile(const TTzDbf& table, int showNumber) const;
    void openShowDataTable(TTzDbf& table, int showNumber);
    void openShowDataTableIfClosed(TTzDbf& table, int showNumber);
    void copyCatalogTemplate(const std::filesystem::path& catalogFile);

    ProgramFolders folders_;
};

}  // namespace vardel
