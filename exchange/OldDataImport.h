#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The master tables the previous version's data folder can give, in the order they are imported.
enum class OldTable { DogMaster, Owners, Judges, Mailing, HitInfo, Juniors };

struct OldTableInfo {
    OldTable table;
    std::string caption;    // the check box's caption
    std::string oldFile;    // the file in the old data folder
    std::string component;  // the data module table it is appended to
};

const std::array<OldTableInfo, 6>& oldTables();
const OldTableInfo& oldTableInfo(OldTable table);

// The old show dates file the show numbering is taken from.
inline constexpr const char* kOldShowDatesFile = "shwdates45.dbf";
inline constexpr const char* kOldShowNumberLocation = "Max # from Version 4.5";

struct OldTableOutcome {
    enum Kind { Added, Missing, Damaged };
    Kind kind = Added;
    int added = 0;             // rows appended (the counter beside the check box)
    int alreadyPresent = 0;    // old rows left out because the current table has them
    int ownersRenumbered = 0;  // old owners given a new id because theirs is in use
    std::string message;       // the missing or damaged table's message
};

struct ShowNumbering {
    bool tried = false;     // the current show dates table was empty
    bool found = false;     // the old show dates file exists and could be read
    bool appended = false;  // a numbering row was added
    int largest = 0;
    std::string message;  // a damaged old file's message
    int nextShow() const { return largest + 1; }
};

// Appends the master data of the previous version's data folder to the current tables. Rows the
// current tables already hold are left out, so running it again adds nothing; an old owner whose
// id a different current owner has gets a new free id, and the imported dogs that refer to it
// follow. Dog Master and Owners are always imported together.
//
// Use: prepare() once, then importTable() for each chosen table in the order of oldTables(),
// then numberShows(). prepare() reads and checks every chosen old file and copies the current
// tables that will change to a dated backup folder; nothing is written before it succeeds.
class OldDataImport {
public:
    OldDataImport(Tdmod& dmod, std::filesystem::path oldFolder, std::vector<OldTable> chosen);

    // False when the backup could not be made; message() then says why, and nothing may be
    // imported.
    bool prepare();
    const std::string& message() const { return message_; }
    // The backup folder (empty when nothing was going to change).
    const std::filesystem::path& backupFolder() const { return backupFolder_; }

    OldTableOutcome importTable(OldTable table);
    ShowNumbering numberShows();

    // Dog Master and Owners are both chosen when either is.
    bool isChosen(OldTable table) const;

    // The texts the window shows.
    static std::string missingMessage(const std::string& oldFile);
    static std::string nextShowMessage(int nextShow);

private:
    // An old file as read by prepare().
    struct OldFile {
        OldTableOutcome outcome;
        std::filesystem::path file;
        std::vector<std::string> fieldNames;         // lower case
        std::vector<std::vector<std::string>> rows;  // field texts, right-trimmed
        std::vector<bool> deleted;
        std::vector<std::size_t> rowsToAdd;
        std::map<std::size_t, std::string> newOwnerIds;  // row -> the owner id it is given
    };

    OldFile readOldFile(const std::string& name, const std::string& component) const;
    void planOwners();
    void planRows(OldTable table);

    Tdmod& dmod_;
    std::filesystem::path oldFolder_;
    std::vector<OldTable> chosen_;
    std::map<OldTable, OldFile> old_;
    OldFile oldShowDates_;
    bool numberShows_ = false;                     // the current show dates table is empty
    std::map<std::string, std::string> ownerIds_;  // old owner id -> the id the dogs now use
    std::filesystem::path backupFolder_;
    std::string message_;
    bool preparedOk_ = false;
};

}  // namespace vardel
