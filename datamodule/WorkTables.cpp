// Field lists and index tags of the program-wide work tables in pgmdata/, rebuilt for each task.

#include "CatalogParts.h"

namespace vardel::catalog_parts {

namespace {

// Gate list rows. Each field string gives the name, the type, the width and the decimals. C marks
// a character field, L a logical field, N a numeric field and D a date field. RunKey orders by
// day, ring, runkey and arm, then by the record number as five characters, so rows with equal keys
// keep their record order.
TableDefinition vgateTable()
{
    return {
        .component = "Vgate",
        .folder = TableFolder::PgmData,
        .fileName = "vGate5.dbf",
        .indexBase = "vGate5",
        .initialOrder = "RunKey",
        .fields =
            {
                "day, C, 1, 0",    "trial, C, 1, 0",      "ring, C, 1, 0",     "db_key, C, 4, 0",
                "runkey, C, 2, 0", "arm, C, 5, 0",        "breed, C, 25, 0",   "callname, C, 15, 0",
                "first, C, 22, 0", "last, C, 30, 0",      "handler, C, 30, 0", "deepchest, L, 1, 0",
                "giant, L, 1, 0",  "classname, C, 12, 0", "htdiv, C, 5, 0",    "dogname, C, 40, 0",
                "vet, L, 1, 0",    "jmpsort, C, 2, 0",    "crawl, C, 2, 0",
            },
        .tags =
            {
                tag("RunKey", "day+ring+runkey+arm+str(recno(),5)"),
            },
    };
}

// Score label rows. The RunKey tag has the same shape as the gate table's but uses armband where
// the gate table uses arm, and it carries a one-character section and a 20-character classdiv.
TableDefinition vScorLabsTable()
{
    return {
        .component = "vScorLabs",
        .folder = TableFolder::PgmData,
        .fileName = "vScorLabs5.dbf",
        .indexBase = "vScorLabs5",
        .initialOrder = "RunKey",
        .fields =
            {
                "section, C, 1, 0",
                "day, C, 1, 0",
                "trial, C, 1, 0",
                "ring, C, 1, 0",
                "runkey, C, 2, 0",
                "db_key, C, 4, 0",
                "armband, C, 5, 0",
                "breed, C, 25, 0",
                "reg, C, 10, 0",
                "classdiv, C, 20, 0",
                "judge, C, 30, 0",
                "shldr_ht, C, 5, 0",
                "vet, L, 1, 0",
                "deepch, L, 1, 0",
                "giant, L, 1, 0",
                "jmpsort, C, 2, 0",
                "crawl, C, 2, 0",
            },
        .tags =
            {
                tag("RunKey", "day+ring+runkey+armband+str(recno(),5)"),
            },
    };
}

// Check-in rows, with a day character and t1 and t2 logicals. Both tags start with day, so each
// day's rows stay together. OWNER then sorts by last and first name, armband and srtkey, while
// WtPull sorts by name alone; each tag ends with the record number.
TableDefinition checkDbTable()
{
    return {
        .component = "CheckDB",
        .folder = TableFolder::PgmData,
        .fileName = "CheckDB5.dbf",
        .indexBase = "CheckDB5",
        .initialOrder = "OWNER",
        .fields =
            {
                "day, C, 1, 0",
                "t1, L, 1, 0",
                "t2, L, 1, 0",
                "armband, C, 5, 0",
                "dogfull, C, 60, 0",
                "reg, C, 10, 0",
                "breed, C, 25, 0",
                "first, C, 30, 0",
                "last, C, 20, 0",
                "owner_id, C, 5, 0",
                "ht, C, 5, 0",
                "handler, C, 30, 0",
                "section, C, 9, 0",
                "class, C, 12, 0",
                "div, C, 5, 0",
                "srtkey, C, 2, 0",
                "db_key, C, 4, 0",
                "callname, C, 15, 0",
            },
        .tags =
            {
                tag("OWNER", "day + last + first + armband + srtkey+str(recno(),5)"),
                tag("WtPull", "day + last + first + str(recno(),5)"),
            },
    };
}

// Weight pull label rows, filled by buildWeightPullLabels, where regch receives the entry's
// per-day wpsec. Both tags upper-case their text parts, so case differences in names do not change
// the order. WCLASS groups rows by regch and wclass before the names.
TableDefinition wpLabsTable()
{
    return {
        .component = "WpLabs",
        .folder = TableFolder::PgmData,
        .fileName = "WpLabs.dbf",
        .indexBase = "WpLabs",
        .initialOrder = "OWNER",
        .fields =
            {
                "dog, C, 40, 0",
                "reg, C, 10, 0",
                "callname, C, 15, 0",
                "breed, C, 25, 0",
                "first, C, 30, 0",
                "last, C, 20, 0",
                "handler, C, 30, 0",
                "bodywt, C, 5, 0",
                "regch, C, 4, 0",
                "wclass, C, 9, 0",
                "wdiv, C, 1, 0",
            },
        .tags =
            {
                tag("OWNER", "upper(last + first)+upper(callname)+str(recno(),5)"),
                tag("WCLASS",
                    "upper(regch+wclass)+upper(last + first)+upper(callname)+str(recno(),5)"),
            },
    };
}

// Has no index base and no tags, so no index file is named for it. Its fields are the shared run
// order field list.
TableDefinition vRunOrdTable()
{
    return {
        .component = "vRunOrd",
        .folder = TableFolder::PgmData,
        .fileName = "vRunOrd.dbf",
        .fields = runOrderFields(),
    };
}

// Ribbon rows with a date field and no index. score, sct_act and runtime are stored here as
// six-character texts.
TableDefinition vRibbonsTable()
{
    return {
        .component = "vRibbons",
        .folder = TableFolder::PgmData,
        .fileName = "vribbon5.dbf",
        .fields =
            {
                "showdate, D, 8, 0",
                "trial, C, 1, 0",
                "fullclass, C, 20, 0",
                "reg, C, 10, 0",
                "dog, C, 40, 0",
                "score, C, 6, 0",
                "sct_act, C, 6, 0",
                "runtime, C, 6, 0",
                "judge, C, 20, 0",
                "place, C, 3, 0",
                "clubname, C, 60, 0",
                "achpts, C, 11, 0",
                "arm, C, 5, 0",
                "owner, C, 30, 0",
                "yards, C, 3, 0",
            },
    };
}

// Weight pull ribbon rows with no index. bodywt, pulled and wtperbod are five-character texts, and
// time is six characters.
TableDefinition vWpRibbonsTable()
{
    return {
        .component = "vWpRibbons",
        .folder = TableFolder::PgmData,
        .fileName = "vWpRibbon.dbf",
        .fields =
            {
                "showdate, D, 8, 0",
                "fullclass, C, 20, 0",
                "reg, C, 10, 0",
                "dog, C, 40, 0",
                "callname, C, 15, 0",
                "bodywt, C, 5, 0",
                "pulled, C, 5, 0",
                "wtperbod, C, 5, 0",
                "time, C, 6, 0",
                "judge, C, 20, 0",
                "place, C, 3, 0",
                "clubname, C, 60, 0",
                "owner, C, 30, 0",
            },
    };
}

// Agility result rows with no index. They carry day, trial, db_key and reg, the same four parts
// the REGKEY search key is built from, along with a one-character div and a vet logical.
TableDefinition vagResultsTable()
{
    return {
        .component = "Vagresults",
        .folder = TableFolder::PgmData,
        .fileName = "vAgResults5.dbf",
        .fields =
            {
                "day, C, 1, 0",
                "trial, C, 1, 0",
                "db_key, C, 4, 0",
                "reg, C, 10, 0",
                "armband, C, 5, 0",
                "runtime, C, 8, 0",
                "score, C, 6, 0",
                "tie, C, 4, 0",
                "nq, C, 2, 0",
                "place, C, 1, 0",
                "dog, C, 40, 0",
                "breed, C, 32, 0",
                "div, C, 1, 0",
                "vet, L, 1, 0",
            },
    };
}

// Count rows keyed by a six-character fullkey. entered and shown are three-digit numbers with no
// decimals, so each holds at most 999.
TableDefinition vagCtsTable()
{
    return {
        .component = "VagCts",
        .folder = TableFolder::PgmData,
        .fileName = "vAgCts.dbf",
        .fields =
            {
                "fullkey, C, 6, 0",
                "entered, N, 3, 0",
                "shown, N, 3, 0",
            },
    };
}

// Obedience result rows that match the agility ones but have no runtime, no div and no vet, and
// carry a nonreg logical instead.
TableDefinition vObResultsTable()
{
    return {
        .component = "vObResults",
        .folder = TableFolder::PgmData,
        .fileName = "vObResults5.dbf",
        .fields =
            {
                "day, C, 1, 0",
                "trial, C, 1, 0",
                "db_key, C, 4, 0",
                "reg, C, 10, 0",
                "armband, C, 5, 0",
                "score, C, 6, 0",
                "tie, C, 4, 0",
                "nq, C, 2, 0",
                "place, C, 1, 0",
                "dog, C, 40, 0",
                "nonreg, L, 1, 0",
                "breed, C, 32, 0",
            },
    };
}

// Count rows with a five-character fullkey, one character shorter than the agility counts' key,
// and only an entered count.
TableDefinition vObCtsTable()
{
    return {
        .component = "vObCts",
        .folder = TableFolder::PgmData,
        .fileName = "vObCts45.dbf",
        .fields =
            {
                "fullkey, C, 5, 0",
                "entered, N, 3, 0",
            },
    };
}

// Result rows that use a three-character dbkey3 in place of the four-character db_key, and carry a
// 40-character handler field.
TableDefinition vFoResultsTable()
{
    return {
        .component = "vFOResults",
        .folder = TableFolder::PgmData,
        .fileName = "vFOResults5.dbf",
        .fields =
            {
                "day, C, 1, 0",
                "trial, C, 1, 0",
                "dbkey3, C, 3, 0",
                "reg, C, 10, 0",
                "armband, C, 5, 0",
                "score, C, 6, 0",
                "tie, C, 4, 0",
                "nq, C, 2, 0",
                "place, C, 1, 0",
                "dog, C, 40, 0",
                "handler, C, 40, 0",
            },
    };
}

// Counts per day, trial and dbkey3, with four armband slots and four ten-character score slots,
// numbered 1 to 4.
TableDefinition vFoCtsTable()
{
    return {
        .component = "vFOCts",
        .folder = TableFolder::PgmData,
        .fileName = "vFOCts5.dbf",
        .fields =
            {
                "day, C, 1, 0",
                "trial, C, 1, 0",
                "dbkey3, C, 3, 0",
                "entered, N, 3, 0",
                "shown, N, 3, 0",
                "arm1, C, 5, 0",
                "arm2, C, 5, 0",
                "arm3, C, 5, 0",
                "arm4, C, 5, 0",
                "score1, C, 10, 0",
                "score2, C, 10, 0",
                "score3, C, 10, 0",
                "score4, C, 10, 0",
            },
    };
}

// Jump height rows with no index. The five-character div fits "Div " followed by one character,
// the form catalogDivision writes.
TableDefinition heightsTable()
{
    return {
        .component = "Heights",
        .folder = TableFolder::PgmData,
        .fileName = "vjmphts5.dbf",
        .fields =
            {
                "day, C, 1, 0",
                "trial, C, 1, 0",
                "db_key, C, 4, 0",
                "breed, C, 25, 0",
                "reg, C, 10, 0",
                "ht, C, 5, 0",
                "class, C, 12, 0",
                "div, C, 5, 0",
                "srtkey, C, 2, 0",
                "armband, C, 5, 0",
                "veteran, L, 1, 0",
                "callname, C, 15, 0",
            },
    };
}

// The High Combined reports' tables. `delta_time` is one character wider than the other text
// fields: the margin is written with two decimals in seven characters, and a six-character field
// would cut its last decimal off (and with it the tie-break it decides).
TableDefinition vagCombTable()
{
    // The calc tag descends over its whole key, so later days and trials come first. Within each
    // day and trial, the highest comb_score text comes first, and delta_time and then armband
    // break ties, also in descending order.
    return {
        .component = "vagcomb",
        .folder = TableFolder::PgmData,
        .fileName = "vAgComb5.dbf",
        .indexBase = "vagcomb5",
        .initialOrder = "armband",
        .fields =
            {
                "day, C, 1, 0",
                "trial, C, 1, 0",
                "armband, C, 11, 0",
                "ag1_score, C, 6, 0",
                "ag1_time, C, 6, 0",
                "ag1_sct, C, 6, 0",
                "ag1_sort, C, 6, 0",
                "ag2_score, C, 6, 0",
                "ag2_time, C, 6, 0",
                "ag2_sct, C, 6, 0",
                "ag2_sort, C, 6, 0",
                "comb_score, C, 6, 0",
                "delta_time, C, 7, 0",
                "placement, N, 3, 0",
            },
        .tags =
            {
                tag("armband", "armband+day+trial+str(recno(),5)"),
                tag("report", "day+trial+armband+str(recno(),5)"),
                tag("calc", "day+trial+comb_score+delta_time+armband+str(recno(),5)", kDescending),
            },
    };
}

// Has the same three tags as the agility combined table. Here the single combined field decides
// calc, in place of comb_score and delta_time.
TableDefinition vobCombTable()
{
    return {
        .component = "vobcomb",
        .folder = TableFolder::PgmData,
        .fileName = "vobcomb.dbf",
        .indexBase = "vobcomb",
        .initialOrder = "armband",
        .fields =
            {
                "day, C, 1, 0",
                "trial, C, 1, 0",
                "armband, C, 11, 0",
                "open, C, 6, 0",
                "utility, C, 6, 0",
                "combined, C, 6, 0",
                "placement, N, 3, 0",
            },
        .tags =
            {
                tag("armband", "armband+day+trial+str(recno(),5)"),
                tag("report", "day+trial+armband+str(recno(),5)"),
                tag("calc", "day+trial+combined+armband+str(recno(),5)", kDescending),
            },
    };
}

// The judge assignment window's candidate classes. Its file is remade from the assignment
// table's structure each time; these fields only describe that structure.
TableDefinition dummyTable()
{
    return {
        .component = "Dummy",
        .folder = TableFolder::PgmData,
        .fileName = "Dummy.dbf",
        .fields = judgeAssignmentFields(),
    };
}

}  // namespace

// Builds a fresh list of all 17 work table definitions on each call. The list order is not the
// order of the definitions above: dummy comes before the two combined tables.
std::vector<TableDefinition> workTables()
{
    return {vgateTable(),   vScorLabsTable(),  checkDbTable(),    wpLabsTable(),
            vRunOrdTable(), vRibbonsTable(),   vWpRibbonsTable(), vagResultsTable(),
            vagCtsTable(),  vObResultsTable(), vObCtsTable(),     vFoResultsTable(),
            vFoCtsTable(),  heightsTable(),    dummyTable(),      vagCombTable(),
            vobCombTable()};
}

}  // namespace vardel::catalog_parts
