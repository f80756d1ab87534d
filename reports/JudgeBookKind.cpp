/*
 * Maps each of the four book kinds to the facts the judge's book code needs about it: its section,
 * its caption word, its lines per page, its line and count tables in the data module, and the name
 * of its class code field. Each function switches on the kind, and agility and rally share the
 * agility tables and the 19-line page.
 */
#include "JudgeBookKind.h"

#include "Tdmod.h"

namespace vardel {

Section sectionOfBook(BookKind kind)
{
    switch (kind) {
    case BookKind::Agility: return Section::Agility;
    case BookKind::Obedience: return Section::Obedience;
    case BookKind::Rally: return Section::Rally;
    case BookKind::FamObed: return Section::FamObed;
    }
    // Every listed kind returns inside the switch, so this is reached only by a value outside the
    // four enumerators, such as one cast from an integer, and it falls back to agility.
    return Section::Agility;
}

std::string bookWord(BookKind kind)
{
    switch (kind) {
    case BookKind::Agility: return "Agility";
    case BookKind::Obedience: return "Obedience";
    case BookKind::Rally: return "Rally";
    case BookKind::FamObed: return "Family Obedience";
    }
    return {};
}

int bookLinesPerPage(BookKind kind)
{
    switch (kind) {
    case BookKind::Obedience: return 20;
    case BookKind::FamObed: return 16;
    case BookKind::Agility:
    case BookKind::Rally: break;
    }
    // Agility and rally break out of the switch so that both reach this one shared count.
    return 19;
}

BookTables openBookTables(Tdmod& dmod, BookKind kind)
{
    switch (kind) {
    case BookKind::Obedience: dmod.openObedienceBookTables(); break;
    case BookKind::FamObed: dmod.openFamilyObedienceBookTables(); break;
    case BookKind::Agility:
    case BookKind::Rally: dmod.openAgilityBookTables(); break;
    }
    // The tables are opened first and then handed back through bookTables, so both functions agree
    // on which tables belong to a kind.
    return bookTables(dmod, kind);
}

BookTables bookTables(Tdmod& dmod, BookKind kind)
{
    switch (kind) {
    case BookKind::Obedience: return {dmod.vObResults, dmod.vObCts};
    case BookKind::FamObed: return {dmod.vFOResults, dmod.vFOCts};
    case BookKind::Agility:
    case BookKind::Rally: break;
    }
    return {dmod.Vagresults, dmod.VagCts};
}

const char* bookClassField(BookKind kind)
{
    return kind == BookKind::FamObed ? "dbkey3" : "db_key";
}

}  // namespace vardel
