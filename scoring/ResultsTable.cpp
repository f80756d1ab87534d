/*
 * Prepares the results table for scoring one class. loadClassRows opens the show's results,
 * removes rows that have neither score nor runtime, creates or refreshes a row for each entry
 * taking part, and then filters the table to the class. The steps depend on their order: the purge
 * clears the filter so it sees every record, the refresh looks rows up in REGKEY order, and
 * showOnlyClass switches to DBKEY before setting the filter. expressionLiteral quotes text for
 * that filter, keeping any double quotes. EntryPosition returns the entry table to the record it
 * was on.
 */
#include "ResultsTable.h"

#include "ClassKey.h"
#include "FieldScan.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <vector>

namespace vardel {

namespace {

// The entry's reg is padded to this width before it joins the REGKEY lookup.
constexpr std::size_t kRegWidth = 10;

// Restores the entries' cursor however the loop ends.
class EntryPosition {
public:
    // The bookmark is taken at construction and restored in the destructor, so an early return or
    // an exception also puts the entries back.
    explicit EntryPosition(TTzDbf& entries) : entries_(entries), bookmark_(entries.GetBookmark()) {}
    ~EntryPosition()
    {
        // A bookmark of 0 is not restored.
        if (bookmark_ != 0)
            entries_.GotoBookmark(bookmark_);
    }
    EntryPosition(const EntryPosition&) = delete;
    EntryPosition& operator=(const EntryPosition&) = delete;

private:
    TTzDbf& entries_;
    uint32_t bookmark_;
};

bool takesPart(TTzDbf& entries, const ClassKey& key, Section section, const std::string& flag)
{
    // Deleted and unflagged entries are skipped. In Agility the entry's ht_div must also equal the
    // key's division digit.
    if (entries.Deleted() || !entries.GetFieldBool(flag))
        return false;
    return section != Section::Agility ||
           entries.GetFieldText("ht_div") == key.divisionDigit(section);
}

// Rally keys put a space between the right-trimmed class key and the reg. Other sections join them
// directly.
std::string regKeyOf(const std::string& classKey, Section section, const std::string& reg)
{
    if (section == Section::Rally)
        return rightTrimmed(classKey) + " " + reg;
    return classKey + reg;
}

void copyBool(TTzDbf& entries, TTzDbf& results, const char* from, const char* to)
{
    results.PutFieldBool(to, entries.GetFieldBool(from));
}

// The fields a later load refreshes.
void putRefreshedFields(TTzDbf& entries, TTzDbf& results, Section section)
{
    // Both a refreshed row and a new row get these fields.
    results.PutFieldText("dog", entries.GetFieldText("dog"));
    results.PutFieldText("breed", entries.GetFieldText("breed"));
    results.PutFieldText("armband", entries.GetFieldText("arm"));
    // FamObed copies handicap only when its row is created, in appendRow.
    if (section == Section::Agility || section == Section::Obedience)
        copyBool(entries, results, "handicap", "handicap");
    if (section == Section::Agility) {
        copyBool(entries, results, "giant", "giant");
        // The entry's "veteran" field goes to the results field "vet".
        copyBool(entries, results, "veteran", "vet");
    }
}

void appendRow(TTzDbf& entries, TTzDbf& results, const ClassKey& key, Section section)
{
    results.Append();
    results.PutFieldInteger("shownum", entries.GetFieldInteger("shownum"));
    results.PutFieldText("day", key.day);
    results.PutFieldText("trial", key.trial);
    results.PutFieldText("db_key", key.dbKey);
    results.PutFieldText("reg", entries.GetFieldText("reg"));
    putRefreshedFields(entries, results, section);
    if (section == Section::Obedience) {
        // An Obedience class whose code starts with G or S is marked nonreg.
        char first = key.classCode(section).front();
        results.PutFieldBool("nonreg", first == 'G' || first == 'S');
    } else if (section == Section::Rally) {
        // Rally's div is written only when the row is created, never on refresh.
        results.PutFieldText("div", entries.GetFieldText("ht_div"));
    } else if (section == Section::FamObed) {
        copyBool(entries, results, "handicap", "handicap");
        results.PutFieldBool("nonreg", false);
    }
    results.Post();
}

}  // namespace

// Builds a double-quoted literal, adding +'"' for each quote in the text. Example: a"b gives
// "a"+'"'+"b", and empty text gives "".
std::string expressionLiteral(const std::string& text)
{
    std::string literal;
    std::size_t start = 0;
    while (true) {
        std::size_t quote = text.find('"', start);
        // substr with npos takes the rest of the text after the last quote.
        std::string piece = text.substr(start, quote == std::string::npos ? quote : quote - start);
        // Empty pieces are dropped unless nothing has been written yet, so the literal never
        // starts with +.
        if (!piece.empty() || literal.empty())
            literal += (literal.empty() ? "\"" : "+\"") + piece + "\"";
        if (quote == std::string::npos)
            return literal;
        literal += "+'\"'";
        start = quote + 1;
    }
}

std::string classFilterExpression(const std::string& classKey)
{
    // The filter compares the joined day, trial and db_key fields against the quoted key.
    return "day + trial + db_key==" + expressionLiteral(classKey);
}

std::size_t purgeUnscoredRows(TTzDbf& results)
{
    // The filter is cleared so rows of every class are considered, not only the loaded one.
    results.SetFilterTo("");
    FieldScan score(results, "score");
    FieldScan runtime(results, "runtime");
    std::vector<uint32_t> unscored;
    // FieldScan reads the fields by record number, from 1 to the record count.
    for (uint32_t recNo = 1; recNo <= score.recordCount(); ++recNo) {
        if (score.text(recNo).empty() && runtime.text(recNo).empty())
            unscored.push_back(recNo);
    }
    for (uint32_t recNo : unscored) {
        results.Go(recNo);
        results.DeleteRec();
    }
    // Pack runs once, only after every marked record is deleted, so the collected record numbers
    // stay valid while deleting.
    if (!unscored.empty())
        results.Pack();
    return unscored.size();
}

void createOrRefreshClassRows(Tdmod& dmod, const std::string& classKey, Section section)
{
    TTzDbf& entries = dmod.TzDbf1;
    TTzDbf& results = dmod.Results;
    ClassKey key = ClassKey::parse(classKey);
    std::string flag = key.flagField(section);
    // With no filter and REGKEY order, Find can match any existing row of the entry.
    results.SetFilterTo("");
    results.SetOrderToTag("REGKEY");
    EntryPosition keep(entries);
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (!takesPart(entries, key, section, flag))
            continue;
        std::string reg = paddedTo(entries.GetFieldText("reg"), kRegWidth);
        // A found row is refreshed in place. Otherwise a new row is appended.
        if (results.Find(regKeyOf(key.text(), section, reg))) {
            results.Edit();
            putRefreshedFields(entries, results, section);
            results.Post();
        } else {
            appendRow(entries, results, key, section);
        }
    }
}

bool showOnlyClass(TTzDbf& results, const std::string& classKey)
{
    std::string key = ClassKey::parse(classKey).text();
    results.SetOrderToTag("DBKEY");
    results.First();
    // When no row of the class exists the table stays in DBKEY order with no filter, and false is
    // returned.
    if (!results.Find(key))
        return false;
    results.SetFilterTo(classFilterExpression(key));
    results.First();
    return true;
}

bool loadClassRows(Tdmod& dmod, const std::string& classKey, Section section)
{
    dmod.openResults(dmod.currentShowNumber);
    purgeUnscoredRows(dmod.Results);
    createOrRefreshClassRows(dmod, classKey, section);
    // False when the class has no row even after creation, e.g. when no entry takes part.
    return showOnlyClass(dmod.Results, classKey);
}

void deleteHighlightedRow(TTzDbf& results)
{
    // Only marks the current row. Nothing packs the table here.
    results.DeleteRec();
}

}  // namespace vardel
