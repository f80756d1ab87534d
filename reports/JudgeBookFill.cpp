/*
 * Fills a judge's book's work tables, lines and counts, from the show entry table. fillJudgeBook
 * reads the section's entries once into memory. For each class key it resolves the day, trial,
 * code, division, flag field and results key, then appends a line for each matching entry, with
 * results if asked. It follows with a count row and blank lines that pad the class to a whole
 * page. fillBlankBook writes one page of blank lines, and completeLoadedClass adds the count row
 * and padding to a class the caller already put in the line table.
 */
#include "JudgeBookFill.h"

#include "Tdmod.h"
#include "TextRules.h"

#include <unordered_set>

namespace vardel {

namespace {

// What a book needs of one entry, read once for all classes.
struct EntryLine {
    // handler holds the handler field or, when that is blank, "first last".
    std::string reg, armband, dog, breed, heightDivision, handler;
    std::unordered_set<std::string> flags;  // the section's flag fields that are true
};

// All flag names for days 1–2 and trials 1–2 over every class code, giving four times the number
// of codes.
std::vector<std::string> flagFieldsOf(Section section)
{
    std::vector<std::string> names;
    for (int day : {1, 2})
        for (int trial : {1, 2})
            for (const ClassCode& code : classCodes(section))
                names.push_back(flagFieldName(day, trial, code));
    return names;
}

std::vector<EntryLine> readEntries(TTzDbf& entries, Section section)
{
    const std::vector<std::string> flagFields = flagFieldsOf(section);
    std::vector<EntryLine> lines;
    for (entries.First(); !entries.Eof(); entries.Skip(1)) {
        if (entries.Deleted())
            continue;
        EntryLine line;
        for (const std::string& field : flagFields)
            if (entries.GetFieldBool(field))
                line.flags.insert(field);
        // Entries set in no class of the section are dropped before their other fields are read.
        if (line.flags.empty())
            continue;
        line.reg = entries.GetFieldString("reg");
        line.armband = entries.GetFieldString("arm");
        line.dog = entries.GetFieldString("dog");
        line.breed = entries.GetFieldString("breed");
        line.heightDivision = entries.GetFieldString("ht_div");
        line.handler = trimmed(entries.GetFieldString("handler"));
        if (line.handler.empty())
            line.handler = trimmed(entries.GetFieldString("first")) + " " +
                           trimmed(entries.GetFieldString("last"));
        lines.push_back(std::move(line));
    }
    // Returns the entry table's cursor to its first row after the scan.
    entries.First();
    return lines;
}

// One class of the book as its key names it.
struct BookClass {
    std::string day, trial;
    std::string dbKey;      // as the lines store it ("A1A1", "UA", "R3A2")
    std::string flag;       // the entry's flag field ("d1t1a1a"); empty for an unknown class
    std::string division;   // the height division a dog must have; empty: any
    std::string resultKey;  // the class part of the results' REGKEY
};

// Agility with dbKey "A1A1" and class key "12A1A1" gives day "1", trial "2", code "A1A" and
// division "1". Its resultKey is "12" + "A1A1" padded to four. Rally "R3A2" splits into "R3A" and
// "2", and its resultKey uses "R3A". Other rally and obedience keys keep no division.
BookClass bookClassOf(BookKind kind, const std::string& classKey)
{
    BookClass c;
    c.day = classKey.substr(0, 1);
    c.trial = classKey.substr(1, 1);
    c.dbKey = rightTrimmed(partOf(classKey, 2));
    std::string code = c.dbKey;
    const bool split = (kind == BookKind::Agility && !code.empty()) ||
                       (kind == BookKind::Rally && code.starts_with("R3") && code.size() == 4);
    if (split) {
        c.division = code.substr(code.size() - 1);
        code.pop_back();
    }
    // A day or trial outside 1–2, or a code the section does not list, leaves flag empty.
    const bool dayTrial = (c.day == "1" || c.day == "2") && (c.trial == "1" || c.trial == "2");
    for (const ClassCode& known : classCodes(sectionOfBook(kind)))
        if (dayTrial && known.code == code)
            c.flag = flagFieldName(c.day[0] - '0', c.trial[0] - '0', known);
    // Agility keeps the division in the results key; Rally 3 drops it.
    c.resultKey = c.day + c.trial + paddedTo(kind == BookKind::Agility ? c.dbKey : code, 4);
    return c;
}

bool belongs(const EntryLine& entry, const BookClass& c)
{
    // An entry belongs when it has the class flag set and, if the class names a division, the same
    // height division.
    return entry.flags.contains(c.flag) &&
           (c.division.empty() || entry.heightDivision == c.division);
}

void putClass(TTzDbf& lines, BookKind kind, const BookClass& c)
{
    lines.PutFieldText("day", c.day);
    lines.PutFieldText("trial", c.trial);
    lines.PutFieldText(bookClassField(kind), c.dbKey);
}

void appendDogLine(TTzDbf& lines, TTzDbf* results, BookKind kind, const BookClass& c,
                   const EntryLine& entry)
{
    lines.ClearRecord();
    putClass(lines, kind, c);
    lines.PutFieldText("reg", entry.reg);
    lines.PutFieldText("armband", entry.armband);
    lines.PutFieldText("dog", entry.dog);
    if (kind == BookKind::FamObed)
        lines.PutFieldText("handler", entry.handler);
    else
        lines.PutFieldText("breed", entry.breed);
    if (kind == BookKind::Rally)
        lines.PutFieldText("div", entry.heightDivision);
    if (kind == BookKind::Obedience)
        lines.PutFieldBool("nonreg", nonRegularObedience(c.dbKey));
    // The key is the class part + the registration padded to ten characters. It matches only
    // because fillJudgeBook set the REGKEY order.
    if (results && results->Find(c.resultKey + paddedTo(entry.reg, 10))) {
        for (const char* field : {"place", "score", "tie", "nq"})
            lines.PutFieldText(field, results->GetFieldString(field));
        // Only agility and rally lines carry a running time.
        if (kind == BookKind::Agility || kind == BookKind::Rally)
            lines.PutFieldText("runtime", results->GetFieldString("runtime"));
    }
    lines.AppendRec();
}

void appendCountRow(TTzDbf& counts, BookKind kind, const BookClass& c, int entered)
{
    counts.ClearRecord();
    // Family obedience count rows store day, trial and class as separate fields. The others store
    // one fullkey, and rally also starts a shown count at 0.
    if (kind == BookKind::FamObed) {
        putClass(counts, kind, c);
    } else {
        counts.PutFieldText("fullkey", c.day + c.trial + c.dbKey);
        if (kind == BookKind::Rally)
            counts.PutFieldInteger("shown", 0);
    }
    counts.PutFieldInteger("entered", entered);
    counts.AppendRec();
}

void appendBlankLines(TTzDbf& lines, BookKind kind, const BookClass& c, int count)
{
    for (int i = 0; i < count; ++i) {
        lines.ClearRecord();
        putClass(lines, kind, c);
        lines.PutFieldText("armband", kBlankLineArmband);
        lines.AppendRec();
    }
}

// Blank lines that fill the last page of a class of `dogs` lines.
int paddingOf(BookKind kind, int dogs)
{
    const int perPage = bookLinesPerPage(kind);
    // With perPage 15, 17 dogs give 17 % 15 = 2 and so 13 blank lines. 0 or 30 dogs give none.
    return dogs == 0 || dogs % perPage == 0 ? 0 : perPage - dogs % perPage;
}

}  // namespace

int fillJudgeBook(Tdmod& dmod, BookKind kind, const std::vector<std::string>& classKeys,
                  bool includeResults)
{
    // With results left null, appendDogLine does no lookups.
    TTzDbf* results = nullptr;
    if (includeResults) {
        dmod.openResults(dmod.currentShowNumber);
        // appendDogLine's Find depends on this order.
        dmod.Results.SetOrderToTag("REGKEY");
        results = &dmod.Results;
    }
    BookTables tables = openBookTables(dmod, kind);
    const std::vector<EntryLine> entries = readEntries(dmod.TzDbf1, sectionOfBook(kind));
    int dogLines = 0;
    for (const std::string& key : classKeys) {
        const BookClass c = bookClassOf(kind, key);
        int dogs = 0;
        for (const EntryLine& entry : entries) {
            if (!belongs(entry, c))
                continue;
            appendDogLine(tables.lines, results, kind, c, entry);
            ++dogs;
        }
        // A count row is written even for zero dogs, and paddingOf then adds no blank lines.
        appendCountRow(tables.counts, kind, c, dogs);
        appendBlankLines(tables.lines, kind, c, paddingOf(kind, dogs));
        // Only dog lines count toward the return value; blank padding does not.
        dogLines += dogs;
    }
    tables.lines.First();
    tables.counts.First();
    return dogLines;
}

void fillBlankBook(Tdmod& dmod, BookKind kind)
{
    BookTables tables = openBookTables(dmod, kind);
    // An empty BookClass leaves day, trial and class blank on every blank line.
    appendBlankLines(tables.lines, kind, BookClass{}, bookLinesPerPage(kind));
    tables.lines.First();
}

void completeLoadedClass(Tdmod& dmod, BookKind kind)
{
    BookTables tables = bookTables(dmod, kind);
    TTzDbf& lines = tables.lines;
    // Counts every row the caller appended, since the table holds only this class's lines.
    const int count = static_cast<int>(lines.RecordCount());
    if (count == 0)
        return;
    lines.First();
    BookClass c;
    // The class is read from the first line, on the basis that every line belongs to one class.
    c.day = lines.GetFieldString("day");
    c.trial = lines.GetFieldString("trial");
    c.dbKey = lines.GetFieldString(bookClassField(kind));
    // The counts table is emptied first so that it holds a single count row.
    if (tables.counts.RecordCount() > 0)
        tables.counts.Zap();
    appendCountRow(tables.counts, kind, c, count);
    appendBlankLines(lines, kind, c, paddingOf(kind, count));
    lines.First();
    tables.counts.First();
}

}  // namespace vardel
