// The show entry table: one row per dog entered in a show. The open show's table and the empty
// template it is copied from share these fields.

#include "CatalogParts.h"

namespace vardel::catalog_parts {

namespace {

// Most fields are logical class flags. Their names start with d1t1, d1t2, d2t1 or d2t2 for the day
// and trial, followed by a class code. The weight pull fields are kept per day only (d1, d2).
std::vector<std::string> showEntryFields()
{
    return {
        "dog, C, 40, 0",
        "breed, C, 25, 0",
        "reg, C, 10, 0",
        "ht, C, 5, 0",
        "first, C, 30, 0",
        "last, C, 20, 0",
        "ht_div, C, 1, 0",
        "arm, C, 5, 0",
        "handler, C, 30, 0",
        "shownum, N, 5, 0",
        "veteran, L, 1, 0",
        "owner_id, C, 5, 0",
        "titles, C, 20, 0",
        "juniorid, C, 11, 0",
        // class flag fields: agility, then obedience, per day and trial
        "d1t1a1a, L, 1, 0",
        "d1t1a1b, L, 1, 0",
        "d1t1a2a, L, 1, 0",
        "d1t1a2b, L, 1, 0",
        "d1t1a3, L, 1, 0",
        "d1t2a1a, L, 1, 0",
        "d1t2a1b, L, 1, 0",
        "d1t2a2a, L, 1, 0",
        "d1t2a2b, L, 1, 0",
        "d1t2a3, L, 1, 0",
        "d2t1a1a, L, 1, 0",
        "d2t1a1b, L, 1, 0",
        "d2t1a2a, L, 1, 0",
        "d2t1a2b, L, 1, 0",
        "d2t1a3, L, 1, 0",
        "d2t2a1a, L, 1, 0",
        "d2t2a1b, L, 1, 0",
        "d2t2a2a, L, 1, 0",
        "d2t2a2b, L, 1, 0",
        "d2t2a3, L, 1, 0",
        "d1t1ua, L, 1, 0",
        "d1t1ub, L, 1, 0",
        "d1t1oa, L, 1, 0",
        "d1t1ob, L, 1, 0",
        "d1t1na, L, 1, 0",
        "d1t1nb, L, 1, 0",
        "d1t1nc, L, 1, 0",
        "d1t1s, L, 1, 0",
        "d1t1gn, L, 1, 0",
        "d1t1go, L, 1, 0",
        "d1t2ua, L, 1, 0",
        "d1t2ub, L, 1, 0",
        "d1t2oa, L, 1, 0",
        "d1t2ob, L, 1, 0",
        "d1t2na, L, 1, 0",
        "d1t2nb, L, 1, 0",
        "d1t2nc, L, 1, 0",
        "d1t2s, L, 1, 0",
        "d1t2gn, L, 1, 0",
        "d1t2go, L, 1, 0",
        "d2t1ua, L, 1, 0",
        "d2t1ub, L, 1, 0",
        "d2t1oa, L, 1, 0",
        "d2t1ob, L, 1, 0",
        "d2t1na, L, 1, 0",
        "d2t1nb, L, 1, 0",
        "d2t1nc, L, 1, 0",
        "d2t1s, L, 1, 0",
        "d2t1gn, L, 1, 0",
        "d2t1go, L, 1, 0",
        "d2t2ua, L, 1, 0",
        "d2t2ub, L, 1, 0",
        "d2t2oa, L, 1, 0",
        "d2t2ob, L, 1, 0",
        "d2t2na, L, 1, 0",
        "d2t2nb, L, 1, 0",
        "d2t2nc, L, 1, 0",
        "d2t2s, L, 1, 0",
        "d2t2gn, L, 1, 0",
        "d2t2go, L, 1, 0",
        "handicap, L, 1, 0",
        "notes, C, 60, 0",
        "printit, L, 1, 0",
        "deepchest, L, 1, 0",
        "giant, L, 1, 0",
        "class_sort, C, 21, 0",
        "dos1, L, 1, 0",
        "dos2, L, 1, 0",
        "callname, C, 15, 0",
        "emailsent, L, 1, 0",
        // class flag fields: rally, per day and trial
        "d1t1r1a, L, 1, 0",
        "d1t1r1b, L, 1, 0",
        "d1t1r2a, L, 1, 0",
        "d1t1r2b, L, 1, 0",
        "d1t1r3a, L, 1, 0",
        "d1t1r3b, L, 1, 0",
        "d1t2r1a, L, 1, 0",
        "d1t2r1b, L, 1, 0",
        "d1t2r2a, L, 1, 0",
        "d1t2r2b, L, 1, 0",
        "d1t2r3a, L, 1, 0",
        "d1t2r3b, L, 1, 0",
        "d2t1r1a, L, 1, 0",
        "d2t1r1b, L, 1, 0",
        "d2t1r2a, L, 1, 0",
        "d2t1r2b, L, 1, 0",
        "d2t1r3a, L, 1, 0",
        "d2t1r3b, L, 1, 0",
        "d2t2r1a, L, 1, 0",
        "d2t2r1b, L, 1, 0",
        "d2t2r2a, L, 1, 0",
        "d2t2r2b, L, 1, 0",
        "d2t2r3a, L, 1, 0",
        "d2t2r3b, L, 1, 0",
        "amount, N, 4, 0",
        "check, L, 1, 0",
        "cash, L, 1, 0",
        // class flag fields: family obedience, per day and trial
        "d1t1fo, L, 1, 0",
        "d1t2fo, L, 1, 0",
        "d2t1fo, L, 1, 0",
        "d2t2fo, L, 1, 0",
        "jmpsort, C, 2, 0",
        "crawl, C, 2, 0",
        "d1wtpull, L, 1, 0",
        "d1bodywt, C, 5, 0",
        "d1wpsec, C, 4, 0",
        "d1wpdiv, C, 1, 0",
        "d1wpclass, C, 9, 0",
        "d2wtpull, L, 1, 0",
        "d2bodywt, C, 5, 0",
        "d2wpsec, C, 4, 0",
        "d2wpdiv, C, 1, 0",
        "d2wpclass, C, 9, 0",
    };
}

// NAME, REGNUM and DOGNAME wrap their text in upper(), so lookups typed in any case find the same
// row. In NAME, last is padded to its 20 characters before first is appended, so two dogs with
// last "AB" sort by first name.
TagDefinitions showEntryTags()
{
    return {
        tag("NAME", "upper(last + first)+str(recno(),5)"),
        tag("REGNUM", "upper(reg)+str(recno(),5)"),
        tag("DOGNAME", "upper(dog)+str(recno(),5)"),
        tag("ARMBAND", "arm+str(recno(),5)"),
        tag("BREEDNAME", "breed+str(recno(),5)"),
        tag("CLASSES", "class_sort+str(recno(),5)"),
        tag("ajmphts", "ht_div+JmpSort+Crawl+str(recno(),5)"),
        tag("djmphts", "ht_div+JmpSort+Crawl+str(recno(),5)", kDescending),
        tag("CallName", "callname+str(recno(),5)"),
    };
}

}  // namespace

// Both definitions call showEntryFields, so the template and each show file get identical fields.
// A file copied from the template can therefore be opened as the show table.
std::vector<TableDefinition> showEntryTables()
{
    // The template has no tags, so openDefinedTable opens it with no index file and in natural
    // order.
    TableDefinition showTemplate{
        .component = "Show",
        .folder = TableFolder::PgmData,
        .fileName = "showdb5.dbf",
        .fields = showEntryFields(),
    };
    // The file name is chosen per show; the index is named after it.
    TableDefinition openShow{
        .component = "TzDbf1",
        .folder = TableFolder::Shows,
        .initialOrder = "NAME",
        .fields = showEntryFields(),
        .tags = showEntryTags(),
    };
    // The template comes first and the open show second, so the catalog lists Show before TzDbf1.
    return {showTemplate, openShow};
}

}  // namespace vardel::catalog_parts
