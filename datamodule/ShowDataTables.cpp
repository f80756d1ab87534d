// Field lists and index tags of the tables kept per show in catdata/catNNNNN/.

#include "CatalogParts.h"

namespace vardel::catalog_parts {

// Each entry is "name, type, width, decimals": C is text, N is numeric and L is logical. The ring
// field, one character wide, is what runOrderProblem compares with "0". show_num is N with width
// 5, which holds any show number from 1 to 99999.
std::vector<std::string> runOrderFields()
{
    return {
        "show_num, N, 5, 0", "day_num, C, 1, 0",    "trial_num, C, 1, 0",
        "section, C, 9, 0",  "classname, C, 12, 0", "div, C, 5, 0",
        "db_key, C, 4, 0",   "ring, C, 1, 0",       "run_key, C, 2, 0",
    };
}

// Each judge assignment row ties a judge name and judgeid to one class (classname, div, db_key) on
// a day and trial. The same list also shapes the table that openCandidateClasses copies.
std::vector<std::string> judgeAssignmentFields()
{
    return {"show_num, N, 5, 0",   "day_num, C, 1, 0", "trial_num, C, 1, 0", "judge, C, 30, 0",
            "classname, C, 12, 0", "div, C, 5, 0",     "db_key, C, 4, 0",    "judgeid, C, 10, 0"};
}

namespace {

// Every tag key in this file ends in str(recno(),5), so no two records share a key and rows with
// equal leading fields stay in record order. For example, record 12 adds "   12". DAYKEY, the
// initial order, groups assignments by day, trial and class key.
TableDefinition shwJudgesTable()
{
    return {
        .component = "ShwJudges",
        .folder = TableFolder::ShowData,
        .fileName = "shwjudge4.dbf",
        .indexBase = "shwjudge",
        .initialOrder = "DAYKEY",
        .fields = judgeAssignmentFields(),
        .tags =
            {
                tag("JUDGE", "day_num+trial_num+judge+classname+str(recno(),5)"),
                tag("DAYKEY", "day_num+trial_num+db_key+str(recno(),5)"),
            },
    };
}

// The table opens on CATKEY, which lists classes by day, trial, ring and run_key. With day_num
// "1", ring "2", run_key "03", div "A" and record 7, RingKEY gives "1203   7" (with its padding).
// That puts a whole ring's classes together across both trials of a day.
TableDefinition runOrderTable()
{
    return {
        .component = "RunOrder",
        .folder = TableFolder::ShowData,
        .fileName = "runorder.dbf",
        .indexBase = "runorder",
        .initialOrder = "CATKEY",
        .fields = runOrderFields(),
        .tags =
            {
                tag("RUNKEY", "day_num+trial_num+classname+div+run_key+str(recno(),5)"),
                tag("RingKEY", "day_num+ring+run_key+str(recno(),5)"),
                tag("DbKeyRing", "day_num+trial_num+db_key+str(recno(),5)"),
                tag("CATKEY", "day_num+trial_num+ring+run_key+div+classname+str(recno(),5)"),
            },
    };
}

// The srt_ fields are numeric copies used only for sorting. The text fields score, tie and runtime
// hold what is shown.
TableDefinition resultsTable()
{
    return {
        .component = "Results",
        .folder = TableFolder::ShowData,
        .fileName = "results.dbf",
        .indexBase = "results",
        .initialOrder = "REGKEY",
        .fields =
            {
                "shownum, N, 5, 0",  "day, C, 1, 0",       "trial, C, 1, 0",   "db_key, C, 4, 0",
                "reg, C, 10, 0",     "breed, C, 22, 0",    "armband, C, 5, 0", "handicap, L, 1, 0",
                "score, C, 6, 0",    "tie, C, 4, 0",       "nq, C, 2, 0",      "runtime, C, 8, 0",
                "place, C, 1, 0",    "srt_score, N, 6, 2", "srt_tie, N, 1, 0", "srt_time, N, 7, 2",
                "flipsort, N, 2, 0", "sct_act, N, 6, 2",   "giant, L, 1, 0",   "dog, C, 40, 0",
                "nonreg, L, 1, 0",   "div, C, 1, 0",       "vet, L, 1, 0",
            },
        .tags =
            {
                tag("DBKEY", "day+trial+db_key+armband+reg+str(recno(),5)"),
                tag("REGKEY", "day+trial+db_key+reg+str(recno(),5)"),
                tag("AGSCORE",
                    "day+trial+db_key+str(srt_score,6,2) + str(srt_time,7,2)+ "
                    "str(srt_tie)+str(recno(),5)",
                    kDescending),
                tag("OBSCORE", "day+trial+db_key+str(srt_score,6,2) + str(srt_tie)+str(recno(),5)",
                    kDescending),
            },
    };
}

// Besides show_num and day, the 24 other fields are short text fields named by t1/t2 and a digit
// pattern. The only tag, DBKEY, orders rows by day and then by record number.
TableDefinition sctTable()
{
    return {
        .component = "SCT",
        .folder = TableFolder::ShowData,
        .fileName = "sctinfo.dbf",
        .indexBase = "sctinfo",
        .initialOrder = "DBKEY",
        .fields =
            {
                "show_num, N, 5, 0", "day, C, 1, 0",     "t1a11, C, 3, 0", "t1a12, C, 3, 0",
                "t1a13, C, 3, 0",    "t1a21, C, 3, 0",   "t1a22, C, 3, 0", "t1a23, C, 3, 0",
                "t1a31, C, 3, 0",    "t1a32, C, 3, 0",   "t1a33, C, 3, 0", "t1a1yds, C, 4, 0",
                "t1a2yds, C, 4, 0",  "t1a3yds, C, 4, 0", "t2a11, C, 3, 0", "t2a12, C, 3, 0",
                "t2a13, C, 3, 0",    "t2a21, C, 3, 0",   "t2a22, C, 3, 0", "t2a23, C, 3, 0",
                "t2a31, C, 3, 0",    "t2a32, C, 3, 0",   "t2a33, C, 3, 0", "t2a1yds, C, 4, 0",
                "t2a2yds, C, 4, 0",  "t2a3yds, C, 4, 0",
            },
        .tags =
            {
                tag("DBKEY", "day+str(recno(),5)"),
            },
    };
}

// Catalog rows carry the entry data (dog, handler, class) together with its result fields, so the
// high-in-trial tags can rank across classes. The table opens on DBKEY, which lists each class by
// armband.
TableDefinition catalogTable()
{
    return {
        .component = "Catalog",
        .folder = TableFolder::ShowData,
        .fileName = "catalog.dbf",
        .indexBase = "catalog",
        .initialOrder = "DBKEY",
        .fields =
            {
                "shownum, N, 5, 0", "day, C, 1, 0",       "trial, C, 1, 0",    "db_key, C, 4, 0",
                "dog, C, 40, 0",    "breed, C, 25, 0",    "reg, C, 10, 0",     "ht, C, 5, 0",
                "first, C, 30, 0",  "last, C, 20, 0",     "section, C, 9, 0",  "class, C, 12, 0",
                "div, C, 5, 0",     "srtkey, C, 2, 0",    "armband, C, 5, 0",  "handler, C, 30, 0",
                "score, C, 6, 0",   "tie, C, 4, 0",       "nq, C, 2, 0",       "srt_score, N, 6, 2",
                "srt_tie, N, 1, 0", "flipsort, N, 2, 0",  "runtime, C, 6, 0",  "srt_time, N, 7, 2",
                "veteran, L, 1, 0", "owner_id, C, 5, 0",  "handicap, L, 1, 0", "sct_act, N, 6, 2",
                "place, C, 1, 0",   "deepchest, L, 1, 0", "giant, L, 1, 0",    "callname, C, 15, 0",
                "junior, L, 1, 0",  "juniorid, C, 11, 0",
            },
        .tags =
            {
                tag("DBKEY", "day+trial+db_key+armband+str(recno(),5)"),
                tag("AGSCORE",
                    "day+trial+db_key+str(srt_score,6,2) + str(srt_time,7,2)+ "
                    "str(srt_tie)+str(recno(),5)",
                    kDescending),
                tag("OBSCORE", "day+trial+db_key+str(srt_score,6,2) + str(srt_tie)+str(recno(),5)",
                    kDescending),
                tag("AGHIT",
                    "day+trial+section+nq+str(srt_score,6,2) + str(srt_time,7,2)+ "
                    "str(srt_tie)+str(recno(),5)",
                    kDescending),
                tag("RALLYHIT",
                    "day+trial+section+nq+str(srt_score,6,2) + str(srt_time,7,2)+ "
                    "str(srt_tie)+str(recno(),5)",
                    kDescending),
                tag("BreedAGHIT",
                    "day+trial+section+breed+nq+str(srt_score,6,2) + str(srt_time,7,2)+ "
                    "str(srt_tie)+str(recno(),5)",
                    kDescending),
                tag("AGCLHIT",
                    "day+trial+substr(db_key,1,3)+nq+str(srt_score,6,2) + str(srt_time,7,2)+ "
                    "str(srt_tie)+str(recno(),5)",
                    kDescending),
                tag("AGCLABHIT",
                    "day+trial+substr(db_key,1,3)+str(srt_score,6,2) + str(srt_time,7,2)+ "
                    "str(srt_tie)+str(recno(),5)",
                    kDescending),
                tag("OBHIT",
                    "day+trial+section+nq+str(srt_score,6,2) + str(srt_tie)+str(recno(),5)",
                    kDescending),
                tag("BreedOBHIT",
                    "day+trial+section+breed+nq+str(srt_score,6,2) + str(srt_tie)+str(recno(),5)",
                    kDescending),
            },
    };
}

// The mini catalog keeps one row per entry with logical d1t1 to d2t2 fields instead of per-trial
// rows. Its SRTKEYARM order lists entries by srtkey and then armband.
TableDefinition minCatTable()
{
    return {
        .component = "MinCat",
        .folder = TableFolder::ShowData,
        .fileName = "mincat.dbf",
        .indexBase = "mincat",
        .initialOrder = "SRTKEYARM",
        .fields =
            {
                "armband, C, 5, 0",   "dogfull, C, 60, 0", "reg, C, 10, 0",     "breed, C, 25, 0",
                "first, C, 30, 0",    "last, C, 20, 0",    "owner_id, C, 5, 0", "ht, C, 5, 0",
                "handler, C, 30, 0",  "veteran, L, 1, 0",  "handicap, L, 1, 0", "section, C, 9, 0",
                "class, C, 12, 0",    "div, C, 5, 0",      "srtkey, C, 2, 0",   "db_key, C, 4, 0",
                "d1t1, L, 1, 0",      "d1t2, L, 1, 0",     "d2t1, L, 1, 0",     "d2t2, L, 1, 0",
                "deepchest, L, 1, 0", "giant, L, 1, 0",
            },
        .tags =
            {
                tag("SRTKEYARM", "srtkey + armband+str(recno(),5)"),
                tag("SKEYLAST", "srtkey + last + first+str(recno(),5)"),
                tag("OWNER", "last + first + armband+str(recno(),5)"),
            },
    };
}

// Here the data file is JrInfo5.dbf, while the index name comes from "JrInfo". JRKEY orders junior
// rows by day, trial, junior number, registration and the three-character class key.
TableDefinition jrInfoTable()
{
    return {
        .component = "JRInfo",
        .folder = TableFolder::ShowData,
        .fileName = "JrInfo5.dbf",
        .indexBase = "JrInfo",
        .initialOrder = "JRKEY",
        .fields =
            {
                "day, C, 1, 0",        "trial, C, 1, 0",  "jrnum, C, 11, 0",  "jrname, C, 30, 0",
                "reg, C, 10, 0",       "dog, C, 40, 0",   "agility, L, 1, 0", "obedience, L, 1, 0",
                "fullclass, C, 20, 0", "dbkey3, C, 3, 0", "score, C, 6, 0",   "place, C, 1, 0",
                "htdiv, C, 1, 0",      "hit, L, 1, 0",    "hi_jr, L, 1, 0",   "judgeid, C, 10, 0",
                "rally, L, 1, 0",      "arm, C, 5, 0",    "wtpull, L, 1, 0",
            },
        .tags =
            {
                tag("JRKEY", "day+trial+jrnum+reg+dbkey3+str(recno(),5)"),
            },
    };
}

// Weight pull results are kept per day, with no trial field. Every tag but PULLED and MBODY wraps
// its text in upper(), so names and registration numbers sort without regard to case.
TableDefinition wpResultsTable()
{
    return {
        .component = "WpResults",
        .folder = TableFolder::ShowData,
        .fileName = "WpResults.dbf",
        .indexBase = "WpResults",
        .initialOrder = "REG",
        .fields =
            {
                "day, C, 1, 0",        "dog, C, 40, 0",     "reg, C, 10, 0",
                "callname, C, 15, 0",  "breed, C, 25, 0",   "first, C, 30, 0",
                "last, C, 20, 0",      "handler, C, 30, 0", "bodywt, C, 5, 0",
                "regch, C, 4, 0",      "wclass, C, 9, 0",   "maxpulled, C, 4, 0",
                "runtime, C, 6, 0",    "wtperbod, C, 5, 0", "place, C, 1, 0",
                "srt_pulled, N, 5, 0", "srt_bwt, N, 5, 2",  "srt_time, N, 6, 2",
                "juniorid, C, 11, 0",  "junior, L, 1, 0",
            },
        .tags =
            {
                tag("NAME", "day+upper(last+first+callname)+str(recno(),5)"),
                tag("REG", "day+upper(reg)+str(recno(),5)"),
                tag("CALLNAM", "day+upper(callname)+str(recno(),5)"),
                tag("WCLASS", "day+upper(regch+wclass)+str(recno(),5)"),
                tag("PULLED", "day+str(srt_pulled,5,0)+str(recno(),5)"),
                tag("MBODY", "day+str(srt_bwt,5,2)+str(recno(),5)"),
            },
    };
}

// The component name is vHitSum, the name of the Tdmod member that opens this table. Each row
// holds up to three placed runs (arm, score, runtime, act, tie, delta 1 to 3) for one class and
// place.
TableDefinition agilitySummaryTable()
{
    return {
        .component = "vHitSum",
        .folder = TableFolder::ShowData,
        .fileName = "vHitSum.dbf",
        .indexBase = "vHitSum",
        .initialOrder = "DbKey",
        .fields =
            {
                "day, C, 1, 0",      "trial, C, 1, 0",  "dbkey3, C, 3, 0",     "place, C, 1, 0",
                "arm1, C, 8, 0",     "arm2, C, 8, 0",   "arm3, C, 8, 0",       "score1, C, 6, 0",
                "score2, C, 6, 0",   "score3, C, 6, 0", "runtime1, C, 6, 0",   "runtime2, C, 6, 0",
                "runtime3, C, 6, 0", "act1, C, 6, 0",   "act2, C, 6, 0",       "act3, C, 6, 0",
                "tie1, C, 4, 0",     "tie2, C, 4, 0",   "tie3, C, 4, 0",       "delta1, C, 6, 0",
                "delta2, C, 6, 0",   "delta3, C, 6, 0", "classname, C, 20, 0", "srtkey, C, 2, 0",
            },
        .tags =
            {
                tag("DbKey", "day+trial+dbkey3+place+str(recno(),5)"),
                tag("srtkey", "day+trial+srtkey+place+str(recno(),5)"),
            },
    };
}
}  // namespace

// These nine definitions go into tableCatalog in this order, after the master and show entry
// tables. Each component string must match a Tdmod member name, because tableDefinition looks
// tables up by that name.
std::vector<TableDefinition> showDataTables()
{
    return {shwJudgesTable(), runOrderTable(),  resultsTable(),
            sctTable(),       catalogTable(),   minCatTable(),
            jrInfoTable(),    wpResultsTable(), agilitySummaryTable()};
}

}  // namespace vardel::catalog_parts
