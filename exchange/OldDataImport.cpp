// The previous version's master data appended to the current tables.

#include "OldDataImport.h"

#include "BackupFolder.h"
#include "DbfHeader.h"
#include "EntryLookups.h"
#include "FieldScan.h"
#include "FileOperations.h"
#include "NumberRules.h"
#include "ProgramFolders.h"
#include "TableDefinition.h"
#include "TableError.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

namespace vardel {

namespace fs = std::filesystem;

namespace {

// Field names from old files are compared in lower case, so "REG" and "reg" name the same field.
std::string lowerCased(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Reads a row's field by name; a field the table lacks reads blank.
using FieldReader = std::function<std::string(const std::string& field)>;

// Right-trims and upper-cases, then drops leading spaces, so "  smith  " becomes "SMITH"; an
// all-space text becomes empty.
std::string trimmedUpper(const std::string& text)
{
    std::string value = upperCased(rightTrimmed(text));
    const std::size_t first = value.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : value.substr(first);
}

// Current ids, old ids and the keys of ownerIds_ all pass through this one form, so " a12" and
// "A12 " compare equal.
std::string ownerIdText(const std::string& id)
{
    return trimmedUpper(id);
}

// What makes two rows the same dog, owner, judge, ... : the fields the tables are keyed on.
std::string rowIdentity(OldTable table, const FieldReader& field)
{
    // Gives "LAST|FIRST" in the normalised form, for example "SMITH|JOHN".
    auto name = [&](const char* last, const char* first) {
        return trimmedUpper(field(last)) + "|" + trimmedUpper(field(first));
    };
    switch (table) {
    // A registration number decides when present; otherwise the dog name plus owner id is used.
    // The "R|" and "N|" prefixes stop a registration key from ever equalling a name key.
    case OldTable::DogMaster: {
        const std::string reg = trimmedUpper(field("reg"));
        if (!reg.empty())
            return "R|" + reg;
        return "N|" + trimmedUpper(field("dog")) + "|" + trimmedUpper(field("owner_id"));
    }
    case OldTable::Owners:
    // Owners and mailing rows are the same person when last name, first name and zip all match.
    case OldTable::Mailing: return name("last", "first") + "|" + trimmedUpper(field("zip"));
    case OldTable::Judges: return name("last", "first");
    case OldTable::Juniors: {
        const std::string number = trimmedUpper(field("jrnum"));
        if (!number.empty())
            return "J|" + number;
        return "N|" + name("jrlast", "jrfirst");
    }
    // The show number is parsed, so show texts that parse to the same whole number give the same
    // key regardless of padding.
    case OldTable::HitInfo:
        return std::to_string(wholeNumberFromText(field("show"))) + "|" +
               trimmedUpper(field("section"));
    }
    // An OldTable value outside the cases above gets an empty identity.
    return {};
}

// The current table is found through the component name in oldTables(), so it depends on that
// table's order matching the enum.
TTzDbf& currentTable(Tdmod& dmod, OldTable table)
{
    return dmod.table(oldTableInfo(table).component);
}

void openCurrent(Tdmod& dmod, OldTable table)
{
    // A table that is already active is left as it is; only Judges, Mailing, HitInfo and Juniors
    // are opened here.
    if (currentTable(dmod, table).Active())
        return;
    switch (table) {
    case OldTable::Judges: dmod.openJudges(); break;
    case OldTable::Mailing: dmod.openMail(); break;
    case OldTable::HitInfo: dmod.openHitWinners(); break;
    case OldTable::Juniors: dmod.openJuniors(); break;
    default: break;  // dog master and owners are open for the whole run
    }
}

// The identities of the current table's rows, deleted ones included.
std::set<std::string> currentIdentities(Tdmod& dmod, OldTable table,
                                        std::map<std::string, std::string>* ownerIdOf = nullptr)
{
    // One FieldScan per field name is made the first time rowIdentity asks for that field and is
    // reused for every later record. A field the current table lacks reads blank, matching the
    // FieldReader rule.
    TTzDbf& current = currentTable(dmod, table);
    std::map<std::string, FieldScan> scans;
    std::set<std::string> identities;
    std::optional<FieldScan> ownerIds;
    if (ownerIdOf != nullptr)
        ownerIds.emplace(current, "owner_id");
    // Records are numbered from 1 and every record is visited, so deleted rows count as present
    // too.
    for (uint32_t recNo = 1; recNo <= current.RecordCount(); ++recNo) {
        const std::string identity = rowIdentity(table, [&](const std::string& name) {
            if (findField(current.Fields(), name) < 0)
                return std::string();
            auto at = scans.find(name);
            if (at == scans.end())
                at = scans.emplace(name, FieldScan(current, name)).first;
            return at->second.text(recNo);
        });
        identities.insert(identity);
        // For duplicate identities, emplace keeps the owner id of the first such record.
        if (ownerIdOf != nullptr)
            ownerIdOf->emplace(identity, ownerIdText(ownerIds->text(recNo)));
    }
    return identities;
}

// A table file cut short (a copy that did not finish) still opens; its header says how long it
// must be. Empty when the file is long enough or its header is left to the table store to judge.
std::string shortOfItsRecords(const fs::path& file)
{
    // Worked example: a header length of 100 and 10 records of 50 bytes need 600 bytes, so a
    // 550-byte file gets a message. A file too short even for the prologue, or one whose size
    // cannot be read, returns empty.
    std::ifstream in(file, std::ios::binary);
    unsigned char bytes[kPrologueSize] = {};
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        return {};
    const Prologue prologue = Prologue::decodeFrom(bytes);
    std::error_code error;
    const uint64_t size = fs::file_size(file, error);
    // The record count is widened to 64 bits before multiplying, so a large count times the record
    // length cannot wrap.
    const uint64_t needed =
        prologue.headerLength + uint64_t{prologue.recordCount} * prologue.recordLength;
    if (error || size >= needed)
        return {};
    return "The file holds " + std::to_string(size) + " bytes; its " +
           std::to_string(prologue.recordCount) + " records need " + std::to_string(needed) + ".";
}

}  // namespace

// The array order must match the OldTable enum, since oldTableInfo indexes it by the enum's value.
// The same order is the import order that prepare() walks.
const std::array<OldTableInfo, 6>& oldTables()
{
    static const std::array<OldTableInfo, 6> tables = {{
        {OldTable::DogMaster, "Dog Master", "dogmaster45.dbf", "Dogs"},
        {OldTable::Owners, "Owners", "owners4.dbf", "Owners"},
        {OldTable::Judges, "Judges", "judges4.dbf", "Judges"},
        {OldTable::Mailing, "Mailing", "qrbmail4.dbf", "Mail"},
        {OldTable::HitInfo, "H.I.T. Info", "hitinfo4.dbf", "HIT"},
        {OldTable::Juniors, "Juniors", "juniors.dbf", "Juniors"},
    }};
    return tables;
}

const OldTableInfo& oldTableInfo(OldTable table)
{
    return oldTables()[static_cast<std::size_t>(table)];
}

std::string OldDataImport::missingMessage(const std::string& oldFile)
{
    return "Unable to find the [" + oldFile + "] in the specified folder.  No Records Added.";
}

std::string OldDataImport::nextShowMessage(int nextShow)
{
    return "Your Next Show will be Show # " + std::to_string(nextShow);
}

OldDataImport::OldDataImport(Tdmod& dmod, fs::path oldFolder, std::vector<OldTable> chosen)
    : dmod_(dmod), oldFolder_(std::move(oldFolder)), chosen_(std::move(chosen))
{
    // Dogs refer to owners by id: the two only go together.
    const bool dogs = isChosen(OldTable::DogMaster) || isChosen(OldTable::Owners);
    // Any partner added here goes to the end of chosen_; the import order still comes from
    // oldTables(), not from chosen_.
    if (dogs && !isChosen(OldTable::DogMaster))
        chosen_.push_back(OldTable::DogMaster);
    if (dogs && !isChosen(OldTable::Owners))
        chosen_.push_back(OldTable::Owners);
}

bool OldDataImport::isChosen(OldTable table) const
{
    return std::find(chosen_.begin(), chosen_.end(), table) != chosen_.end();
}

OldDataImport::OldFile OldDataImport::readOldFile(const std::string& name,
                                                  const std::string& component) const
{
    OldFile old;
    old.file = findFileNoCase(oldFolder_, name);
    // A name that resolves to no existing path is reported as Missing before anything is opened.
    if (!fs::exists(old.file)) {
        old.outcome.kind = OldTableOutcome::Missing;
        old.outcome.message = missingMessage(name);
        return old;
    }
    // The length check comes before Open because a file cut short still opens and would yield
    // wrong rows.
    if (const std::string cut = shortOfItsRecords(old.file); !cut.empty()) {
        old.outcome.kind = OldTableOutcome::Damaged;
        old.outcome.message = "The file " + old.file.generic_string() +
                              " is damaged and cannot be read:\n" + cut + "\nNo Records Added.";
        return old;
    }
    ReportingOff quiet;
    try {
        TTzDbf table("OldTable");
        // A missing file is never created; the old file is opened read-only and not exclusively.
        table.CreateIfNotFound = false;
        table.ReadOnly = true;
        table.SetExclusive(false);
        table.SetDbfFileName(old.file.string());
        table.Open();
        for (int i = 1; i <= table.FieldCount(); ++i)
            old.fieldNames.push_back(lowerCased(table.Field(i)));
        // Each definition entry is a comma-separated text whose part before the first comma is the
        // field name, so an entry such as "reg,..." gives "reg".
        const std::vector<std::string>& wanted = tableDefinition(component).fields;
        const bool shared = std::any_of(wanted.begin(), wanted.end(), [&](const std::string& f) {
            const std::string fieldName = lowerCased(f.substr(0, f.find(',')));
            return std::find(old.fieldNames.begin(), old.fieldNames.end(), fieldName) !=
                   old.fieldNames.end();
        });
        // A file sharing no field name with the target table is refused as Damaged instead of
        // being planned.
        if (!shared) {
            old.outcome.kind = OldTableOutcome::Damaged;
            old.outcome.message = "The file " + old.file.generic_string() +
                                  " has none of the fields of this table.  No Records Added.";
            return old;
        }
        // One scan per field in file order, so row[i] lines up with fieldNames[i].
        std::vector<FieldScan> scans;
        for (int i = 1; i <= table.FieldCount(); ++i)
            scans.emplace_back(table, table.Field(i));
        for (uint32_t recNo = 1; recNo <= table.RecordCount(); ++recNo) {
            std::vector<std::string> row;
            for (const FieldScan& scan : scans)
                row.push_back(scan.text(recNo));
            old.rows.push_back(std::move(row));
            // The deletion mark is read through the first field's scan; a table with no fields
            // marks no row deleted. Deleted rows are kept, and the mark later becomes part of the
            // duplicate key.
            old.deleted.push_back(scans.empty() ? false : scans.front().deleted(recNo));
        }
    } catch (const ETableError& e) {
        // Rows read before the error are dropped, so a damaged file has no rows, and prepare()
        // backs up no ShowDates for it.
        old.rows.clear();
        old.deleted.clear();
        old.outcome.kind = OldTableOutcome::Damaged;
        old.outcome.message = "The file " + old.file.generic_string() +
                              " is damaged and cannot be read:\n" +
                              tableErrorMessage(e.code(), e.detail()) + "\nNo Records Added.";
    }
    return old;
}

// Which old owners are added, and the id each old owner id now stands for: an owner the current
// table has keeps the current id; an id a different current owner (or an owner added before it)
// has is replaced by a new one.
void OldDataImport::planOwners()
{
    OldFile& owners = old_[OldTable::Owners];
    // Only an old owners file that was read without problems is planned.
    if (owners.outcome.kind != OldTableOutcome::Added)
        return;
    std::map<std::string, std::string> idOfOwner;
    const std::set<std::string> present = currentIdentities(dmod_, OldTable::Owners, &idOfOwner);
    std::set<std::string> takenIds;
    {
        // Every current owner id, deleted rows included, starts out taken.
        FieldScan ids(dmod_.Owners, "owner_id");
        for (uint32_t recNo = 1; recNo <= ids.recordCount(); ++recNo)
            takenIds.insert(ownerIdText(ids.text(recNo)));
    }
    const auto idAt = std::find(owners.fieldNames.begin(), owners.fieldNames.end(), "owner_id");
    // idField is meaningful only when owner_id exists; oldIdOf checks idAt before using it.
    const std::size_t idField = static_cast<std::size_t>(idAt - owners.fieldNames.begin());
    // Builds a FieldReader over one old row; fields the old file lacks read blank.
    auto reader = [&](std::size_t row) {
        return [&owners, row](const std::string& name) {
            const auto at = std::find(owners.fieldNames.begin(), owners.fieldNames.end(), name);
            return at == owners.fieldNames.end()
                       ? std::string()
                       : owners.rows[row][static_cast<std::size_t>(at - owners.fieldNames.begin())];
        };
    };
    auto oldIdOf = [&](std::size_t row) {
        return idAt == owners.fieldNames.end() ? std::string()
                                               : ownerIdText(owners.rows[row][idField]);
    };

    std::set<std::string> added;  // identity + deletion mark of the rows added so far
    std::vector<std::size_t> needNewId;
    std::vector<std::string> keptIds;
    for (std::size_t row = 0; row < owners.rows.size(); ++row) {
        const std::string identity = rowIdentity(OldTable::Owners, reader(row));
        const std::string oldId = oldIdOf(row);
        // An owner the current table already has is not added. Its old id maps to that current
        // owner's id, so old dogs pointing to it follow the current owner.
        if (present.count(identity) > 0) {
            ++owners.outcome.alreadyPresent;
            if (!oldId.empty())
                ownerIds_.emplace(oldId, idOfOwner[identity]);
            continue;
        }
        // A second old row with the same identity and the same deletion mark is skipped. A deleted
        // copy ("…*") and a live copy ("… ") of one owner are both added.
        if (!added.insert(identity + (owners.deleted[row] ? "*" : " ")).second) {
            ++owners.outcome.alreadyPresent;
            continue;
        }
        owners.rowsToAdd.push_back(row);
        // The old id is kept when no current owner and no earlier added owner holds it; the insert
        // also reserves it for later rows.
        if (!oldId.empty() && takenIds.insert(oldId).second) {
            keptIds.push_back(oldId);
            ownerIds_.emplace(oldId, oldId);
        } else {
            // Rows with a blank or clashing id get new ids only after the loop, when keptIds holds
            // every kept old id.
            needNewId.push_back(row);
        }
    }
    for (std::size_t row : needNewId) {
        // Each new id is pushed onto keptIds before the next is requested.
        const std::string id = nextOwnerId(dmod_, keptIds);
        keptIds.push_back(id);
        owners.newOwnerIds[row] = id;
        // A dog without an owner id stays without one.
        if (!oldIdOf(row).empty())
            ownerIds_.emplace(oldIdOf(row), id);
        ++owners.outcome.ownersRenumbered;
    }
}

void OldDataImport::planRows(OldTable table)
{
    // Runs after planOwners, because dog identities read ownerIds_.
    OldFile& old = old_[table];
    if (old.outcome.kind != OldTableOutcome::Added)
        return;
    const std::set<std::string> present = currentIdentities(dmod_, table);
    std::set<std::string> added;
    for (std::size_t row = 0; row < old.rows.size(); ++row) {
        const std::string identity = rowIdentity(table, [&](const std::string& name) {
            const auto at = std::find(old.fieldNames.begin(), old.fieldNames.end(), name);
            if (at == old.fieldNames.end())
                return std::string();
            const std::string& value =
                old.rows[row][static_cast<std::size_t>(at - old.fieldNames.begin())];
            // A dog's owner id is compared as mapped. A name-keyed dog whose owner was renumbered
            // is therefore checked against current dogs by the id it will carry after import.
            if (table == OldTable::DogMaster && name == "owner_id") {
                const auto mapped = ownerIds_.find(ownerIdText(value));
                if (mapped != ownerIds_.end())
                    return mapped->second;
            }
            return value;
        });
        // The same duplicate rule as for owners: already in the current table, or already planned
        // with the same deletion mark.
        if (present.count(identity) > 0 ||
            !added.insert(identity + (old.deleted[row] ? "*" : " ")).second) {
            ++old.outcome.alreadyPresent;
            continue;
        }
        old.rowsToAdd.push_back(row);
    }
}

bool OldDataImport::prepare()
{
    std::vector<fs::path> changing;
    // All chosen files are read and their current tables opened before any planning, so planning
    // sees every current table.
    for (const OldTableInfo& info : oldTables()) {
        if (!isChosen(info.table))
            continue;
        old_[info.table] = readOldFile(info.oldFile, info.component);
        openCurrent(dmod_, info.table);
    }
    // Owners are planned first because planRows for Dog Master reads the ownerIds_ map that
    // planOwners fills.
    if (isChosen(OldTable::Owners))
        planOwners();
    for (const OldTableInfo& info : oldTables()) {
        if (!isChosen(info.table))
            continue;
        if (info.table != OldTable::Owners)
            planRows(info.table);
        // Only tables that will actually receive rows are copied to the backup.
        if (!old_[info.table].rowsToAdd.empty())
            changing.push_back(fs::path(currentTable(dmod_, info.table).DbfFileName()));
    }
    // Show numbering is considered only when the current ShowDates table has no records at all.
    numberShows_ = dmod_.ShowDates.RecordCount() == 0;
    if (numberShows_) {
        oldShowDates_ = readOldFile(kOldShowDatesFile, "ShowDates");
        // Non-empty rows mean the old show dates file was read without error, since a failed read
        // clears them.
        if (!oldShowDates_.rows.empty())
            changing.push_back(fs::path(dmod_.ShowDates.DbfFileName()));
    }

    if (!changing.empty()) {
        const fs::path backup = datedBackupFolder(dmod_.folders().userData() / "importbackup");
        FileOutcome made = makeFolder(backup);
        // Every chosen table and ShowDates are flushed first, so the copies hold what is in
        // memory.
        for (const OldTableInfo& info : oldTables())
            if (isChosen(info.table))
                currentTable(dmod_, info.table).FlushDbf();
        dmod_.ShowDates.FlushDbf();
        // Copying stops at the first failure; made then carries that error.
        for (const fs::path& file : changing)
            if (made.ok)
                made = copyFileThroughTemporary(file, backup / file.filename());
        if (!made.ok) {
            // A partial backup is removed. preparedOk_ stays false, so importTable and numberShows
            // change nothing afterwards.
            removeFolder(backup);
            message_ = "Could not back up the current tables to " + folderText(backup) + ": " +
                       made.error + "\nNothing was imported.";
            return false;
        }
        backupFolder_ = backup;
    }
    preparedOk_ = true;
    return true;
}

OldTableOutcome OldDataImport::importTable(OldTable table)
{
    OldFile& old = old_[table];
    // When nothing applies, the stored outcome is returned unchanged: Missing and Damaged
    // messages, or an Added outcome with its counts.
    if (!preparedOk_ || !isChosen(table) || old.outcome.kind != OldTableOutcome::Added ||
        old.rowsToAdd.empty())
        return old.outcome;

    // The rows to add go through a copy of the old file holding only them, so the table
    // component's append keeps its rules: same structure byte for byte, else by field name.
    const fs::path work = backupFolder_ / "work";
    // The work folder lives in the backup folder, which prepare() set because rowsToAdd was
    // non-empty.
    makeFolder(work);
    const fs::path staging = work / old.file.filename();
    {
        TTzDbf source("OldTable");
        source.CreateIfNotFound = false;
        source.ReadOnly = true;
        source.SetExclusive(false);
        source.SetDbfFileName(old.file.string());
        source.Open();
        // The staging file starts as an empty copy of the old file's structure.
        source.CopyStruTo(staging.string());
        TTzDbf rows("Staging");
        rows.CreateIfNotFound = false;
        rows.SetExclusive(true);
        rows.SetDbfFileName(staging.string());
        rows.Open();
        // findField gives -1 when the field is absent, which makes ownerField 0, meaning no owner
        // field; field numbers for Peek and Poke count from 1.
        const int ownerField = findField(source.Fields(), "owner_id") + 1;
        for (std::size_t row : old.rowsToAdd) {
            // rowsToAdd holds 0-based row indexes, and readOldFile stored one row per record in
            // record order, so row 0 is record 1.
            const uint32_t from = static_cast<uint32_t>(row + 1);
            rows.AppendBlank();
            const uint32_t to = rows.RecNo();
            for (int field = 0; field <= source.FieldCount(); ++field)
                rows.Poke(source.Peek(field, from), field, to);
            // Owners get their new id only if renumbered; kept rows keep the copied id. Dogs get
            // the mapped id, and an unmapped or empty mapping leaves the old id in place.
            if (ownerField > 0) {
                std::string id;
                if (table == OldTable::Owners) {
                    const auto renumbered = old.newOwnerIds.find(row);
                    if (renumbered != old.newOwnerIds.end())
                        id = renumbered->second;
                } else if (table == OldTable::DogMaster) {
                    const auto mapped = ownerIds_.find(ownerIdText(source.Peek(ownerField, from)));
                    if (mapped != ownerIds_.end() && !mapped->second.empty())
                        id = mapped->second;
                }
                if (!id.empty())
                    rows.Poke(id, ownerField, to);
            }
        }
        // The staging file is flushed, then closed at the end of the scope, before AppendFrom
        // reads it.
        rows.FlushDbf();
    }

    TTzDbf& current = currentTable(dmod_, table);
    const uint32_t before = current.RecordCount();
    current.AppendFrom(staging.string());
    current.FlushDbf();
    // The count added is how far the record count grew, not how many rows were staged.
    old.outcome.added = static_cast<int>(current.RecordCount() - before);
    // Only the work folder is removed; the backup copies stay.
    removeFolder(work);
    const OldTableOutcome outcome = old.outcome;
    old.rowsToAdd.clear();  // a second call adds nothing
    return outcome;
}

ShowNumbering OldDataImport::numberShows()
{
    ShowNumbering numbering;
    numbering.tried = numberShows_;
    if (!preparedOk_ || !numberShows_)
        return numbering;
    // found is true only when the old file was read; message carries text only for a damaged file,
    // not a missing one.
    numbering.found = oldShowDates_.outcome.kind == OldTableOutcome::Added;
    numbering.message = oldShowDates_.outcome.kind == OldTableOutcome::Damaged
                            ? oldShowDates_.outcome.message
                            : std::string();
    // Once a row has been appended, ShowDates is no longer empty, so a second call appends
    // nothing.
    if (oldShowDates_.rows.empty() || dmod_.ShowDates.RecordCount() != 0)
        return numbering;
    // The largest parsed first-field value over all old rows, deleted ones included; rows "12" and
    // "15" give 15, so nextShow() is 16.
    int largest = 0;
    for (const std::vector<std::string>& row : oldShowDates_.rows)
        if (!row.empty())
            largest = std::max(largest, wholeNumberFromText(row.front()));
    numbering.largest = largest;
    TTzDbf& dates = dmod_.ShowDates;
    // A single row is appended holding the largest number and the fixed location text.
    dates.ClearRecord();
    dates.PutFieldInteger("show_num", largest);
    dates.PutFieldText("location", kOldShowNumberLocation);
    dates.AppendRec();
    dates.FlushDbf();
    numbering.appended = true;
    return numbering;
}

}  // namespace vardel
