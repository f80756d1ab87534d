#pragma once

#include "ClassCodes.h"

#include <string>

namespace vardel {

class TTzDbf;
class Tdmod;

// The four judge's books, one per section, and what each keeps apart.
enum class BookKind { Agility, Obedience, Rally, FamObed };

Section sectionOfBook(BookKind kind);
// "Agility", "Obedience", "Rally", "Family Obedience": the word of the window captions.
std::string bookWord(BookKind kind);
// Lines of one page: 19 agility and rally, 20 obedience, 16 family obedience.
int bookLinesPerPage(BookKind kind);

// The book's line and count work tables, opened and emptied.
struct BookTables {
    TTzDbf& lines;
    TTzDbf& counts;
};
BookTables openBookTables(Tdmod& dmod, BookKind kind);
// The same tables as they are (the caller opened them).
BookTables bookTables(Tdmod& dmod, BookKind kind);
// The line table's field of the class code: "dbkey3" in the family obedience table, else "db_key".
const char* bookClassField(BookKind kind);

}  // namespace vardel
