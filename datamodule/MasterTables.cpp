// Field lists and index tags of the user's master tables and the shipped class table.

#include "CatalogParts.h"

namespace vardel::catalog_parts {

namespace {

// The dog master, in the user data folder. Each field text gives the name, a type letter (C text,
// N number, D eight-character date, L one-character logical), the width and the decimals.
TableDefinition dogsTable()
{
    // Every tag ends with str(recno(),5), so rows with equal keys still get distinct keys, ordered
    // by record number. REGNUM is the order the registration lookups seek in.
    return {
        .component = "Dogs",
        .folder = TableFolder::UserData,
        .fileName = "dogmaster45.dbf",
        .indexBase = "dogmaster45",
        .initialOrder = "REGNUM",
        .fields =
            {
                "reg, C, 10, 0",
                "dog, C, 40, 0",
                "breed, C, 25, 0",
                "sex, C, 5, 0",
                "ht, C, 5, 0",
                "first, C, 30, 0",
                "last, C, 20, 0",
                "owner_id, C, 5, 0",
                "titles, C, 20, 0",
                "lastdate, D, 8, 0",
                "deepchest, L, 1, 0",
                "giant, L, 1, 0",
                "callname, C, 15, 0",
                "ht_div, C, 1, 0",
            },
        .tags =
            {
                tag("REGNUM", "upper(reg)+str(recno(),5)"),
                tag("OWNERNAME", "upper(last + first)+str(recno(),5)"),
                tag("DOGNAME", "upper(dog)+str(recno(),5)"),
                tag("OWNERID", "owner_id+str(recno(),5)"),
            },
    };
}

// Owner rows. The five-character owner_id matches the five-digit ids nextOwnerId produces.
TableDefinition ownersTable()
{
    // OWNERID is not upper-cased, since ids are digit text; ownerEmail seeks in it. STATE is not
    // upper-cased either, so it orders by the exact stored case.
    return {
        .component = "Owners",
        .folder = TableFolder::UserData,
        .fileName = "Owners4.dbf",
        .indexBase = "Owners4",
        .initialOrder = "NAME",
        .fields =
            {
                "owner_id, C, 5, 0",
                "first, C, 30, 0",
                "last, C, 20, 0",
                "address, C, 40, 0",
                "city, C, 30, 0",
                "state, C, 10, 0",
                "zip, C, 10, 0",
                "phone, C, 14, 0",
                "email, C, 60, 0",
                "country, C, 6, 0",
                "lastdate, D, 8, 0",
                "notes, C, 60, 0",
                "cellphone, C, 14, 0",
            },
        .tags =
            {
                tag("NAME", "upper(last + first)+str(recno(),5)"),
                tag("STATE", "state+city+last+first+str(recno(),5)"),
                tag("ZIP", "upper(zip)+upper(last + first)+str(recno(),5)"),
                tag("EMAILSRT", "upper(email)+str(recno(),5)"),
                tag("OWNERID", "owner_id+str(recno(),5)"),
            },
    };
}

// Breed names with one logical field, gaint. breed_name has the same width, 25, as the dog
// master's breed field.
TableDefinition breedsTable()
{
    return {
        .component = "Breeds",
        .folder = TableFolder::UserData,
        .fileName = "qrbbreeds4.dbf",
        .indexBase = "qrbbreeds4",
        .initialOrder = "BREEDNAME",
        .fields =
            {
                "breed_name, C, 25, 0",
                "gaint, L, 1, 0",
            },
        .tags =
            {
                tag("BREEDNAME", "upper(breed_name)+str(recno(),5)"),
            },
    };
}

// The class table lives in the program data folder rather than the user's, and
// writeInstallationData fills it with the shipped class rows.
TableDefinition showClassesTable()
{
    // The widths fit the shipped rows: "Agility II-B" is exactly 12 characters and "A1A1" is 4.
    // SRTKEY's str(srtcode,2) pads with a leading blank, so " 9" sorts before "10" as text and the
    // order follows the numbers 1 to 32.
    return {
        .component = "ShowClasses",
        .folder = TableFolder::PgmData,
        .fileName = "qrbclass45a.dbf",
        .indexBase = "qrbclass45a",
        .initialOrder = "NAME",
        .fields =
            {
                "section, C, 9, 0",
                "classname, C, 12, 0",
                "div, C, 5, 0",
                "srtcode, N, 2, 0",
                "db_key, C, 4, 0",
            },
        .tags =
            {
                tag("NAME", "classname+div+section+str(recno(),5)"),
                tag("DBKEY", "db_key+str(recno(),5)"),
                tag("SRTKEY", "str(srtcode,2)+str(recno(),5)"),
                tag("COMBO", "section+classname+div+str(recno(),5)"),
            },
    };
}

// One row per show. The logical flags are named "d" + day + "t" + trial + a class group, for two
// days and two trials each. The weight pull fields d1wp… and d2wp… have no trial part.
TableDefinition showDatesTable()
{
    // SHOWDATE uses dtos, which gives the date as year, month and day digits, so text order is
    // date order.
    return {
        .component = "ShowDates",
        .folder = TableFolder::UserData,
        .fileName = "shwdates5.dbf",
        .indexBase = "shwdates5",
        .initialOrder = "SHOWNUM",
        .fields =
            {
                "show_num, N, 5, 0",  "num_days, N, 1, 0", "show_date, D, 8, 0",
                "d1t1ag, L, 1, 0",    "d1t1ob, L, 1, 0",   "d1t2ag, L, 1, 0",
                "d1t2ob, L, 1, 0",    "d1t1sub, L, 1, 0",  "d1t2sub, L, 1, 0",
                "d2t1ag, L, 1, 0",    "d2t1ob, L, 1, 0",   "d2t2ag, L, 1, 0",
                "d2t2ob, L, 1, 0",    "d2t1sub, L, 1, 0",  "d2t2sub, L, 1, 0",
                "location, C, 30, 0", "d1t1gn, L, 1, 0",   "d1t1go, L, 1, 0",
                "d1t2gn, L, 1, 0",    "d1t2go, L, 1, 0",   "d2t1gn, L, 1, 0",
                "d2t1go, L, 1, 0",    "d2t2gn, L, 1, 0",   "d2t2go, L, 1, 0",
                "d1t1ro, L, 1, 0",    "d1t2ro, L, 1, 0",   "d2t1ro, L, 1, 0",
                "d2t2ro, L, 1, 0",    "d1t1fo, L, 1, 0",   "d1t2fo, L, 1, 0",
                "d2t1fo, L, 1, 0",    "d2t2fo, L, 1, 0",   "d1wp, L, 1, 0",
                "d1wptype, C, 6, 0",  "d1wpfmt, C, 1, 0",  "d2wp, L, 1, 0",
                "d2wptype, C, 6, 0",  "d2wpfmt, C, 1, 0",
            },
        .tags =
            {
                tag("SHOWNUM", "str(show_num,5)+str(recno(),5)"),
                tag("SHOWDATE", "dtos(show_date)+str(recno(),5)"),
            },
    };
}

// The judges master. judgeIdByName scans first, last and judge_id by record number, so it does not
// depend on either tag here; neither tag covers judge_id.
TableDefinition judgesTable()
{
    return {
        .component = "Judges",
        .folder = TableFolder::UserData,
        .fileName = "judges4.dbf",
        .indexBase = "judges4",
        .initialOrder = "NAME",
        .fields =
            {
                "first, C, 30, 0",
                "last, C, 20, 0",
                "address, C, 40, 0",
                "city, C, 30, 0",
                "state, C, 12, 0",
                "zip, C, 10, 0",
                "country, C, 20, 0",
                "phone, C, 14, 0",
                "workphone, C, 20, 0",
                "fax, C, 14, 0",
                "email, C, 60, 0",
                "notes, C, 60, 0",
                "judge_id, C, 10, 0",
                "cellphone, C, 14, 0",
            },
        .tags =
            {
                tag("NAME", "upper(last + first)+str(recno(),5)"),
                tag("STATE", "state+city+last+first+str(recno(),5)"),
            },
    };
}

// The mailing list, with logical flags for the sections a person takes part in and for stored.
TableDefinition mailTable()
{
    return {
        .component = "Mail",
        .folder = TableFolder::UserData,
        .fileName = "qrbmail4.dbf",
        .indexBase = "qrbmail4",
        .initialOrder = "NAME",
        .fields =
            {
                "first, C, 30, 0",
                "last, C, 20, 0",
                "lastshow, C, 30, 0",
                "address, C, 40, 0",
                "city, C, 30, 0",
                "state, C, 10, 0",
                "zip, C, 10, 0",
                "email, C, 60, 0",
                "country, C, 6, 0",
                "phone, C, 14, 0",
                "stored, L, 1, 0",
                "obed, L, 1, 0",
                "rally, L, 1, 0",
                "agility, L, 1, 0",
            },
        .tags =
            {
                tag("NAME", "upper(last + first)+str(recno(),5)"),
                tag("ZIP", "upper(zip)+upper(last + first)+str(recno(),5)"),
                tag("EMAILSRT", "upper(email)+str(recno(),5)"),
            },
    };
}

// Junior handlers, looked up by the 11-character jrnum or by name.
TableDefinition juniorsTable()
{
    return {
        .component = "Juniors",
        .folder = TableFolder::UserData,
        .fileName = "juniors.dbf",
        .indexBase = "juniors",
        .initialOrder = "JRNUM",
        .fields =
            {
                "jrnum, C, 11, 0",
                "jrfirst, C, 17, 0",
                "jrlast, C, 20, 0",
            },
        .tags =
            {
                tag("JRNUM", "jrnum+str(recno(),5)"),
                tag("NAME", "upper(jrlast + jrfirst)+str(recno(),5)"),
            },
    };
}

// One row per show and section. Each of the four day-and-trial groups, d1t1 to d2t2, holds the
// same twelve fields: judge, judge id, armband, dog, breed, class, score, time, owner names,
// handler and registration.
TableDefinition hitTable()
{
    // The show field is four digits wide, but str(show,5) pads it with a leading blank, so 12
    // becomes "   12" and the shows still sort numerically.
    return {
        .component = "HIT",
        .folder = TableFolder::UserData,
        .fileName = "HITinfo5.dbf",
        .indexBase = "HITinfo5",
        .initialOrder = "SECT",
        .fields =
            {
                "show, N, 4, 0",        "location, C, 30, 0",  "days, N, 1, 0",
                "showdate, D, 8, 0",    "section, C, 9, 0",    "d1t1judge, C, 30, 0",
                "d1t1judgid, C, 5, 0",  "d1t1arm, C, 5, 0",    "d1t1dog, C, 50, 0",
                "d1t1breed, C, 25, 0",  "d1t1class, C, 20, 0", "d1t1score, C, 6, 0",
                "d1t1time, C, 6, 0",    "d1t1first, C, 30, 0", "d1t1last, C, 20, 0",
                "d1t1handlr, C, 30, 0", "d1t1reg, C, 10, 0",   "d1t2judge, C, 30, 0",
                "d1t2judgid, C, 5, 0",  "d1t2arm, C, 5, 0",    "d1t2dog, C, 50, 0",
                "d1t2breed, C, 25, 0",  "d1t2class, C, 20, 0", "d1t2score, C, 6, 0",
                "d1t2time, C, 6, 0",    "d1t2first, C, 30, 0", "d1t2last, C, 20, 0",
                "d1t2handlr, C, 30, 0", "d1t2reg, C, 10, 0",   "d2t1judge, C, 30, 0",
                "d2t1judgid, C, 5, 0",  "d2t1arm, C, 5, 0",    "d2t1dog, C, 50, 0",
                "d2t1breed, C, 25, 0",  "d2t1class, C, 20, 0", "d2t1score, C, 6, 0",
                "d2t1time, C, 6, 0",    "d2t1first, C, 30, 0", "d2t1last, C, 20, 0",
                "d2t1handlr, C, 30, 0", "d2t1reg, C, 10, 0",   "d2t2judge, C, 30, 0",
                "d2t2judgid, C, 5, 0",  "d2t2arm, C, 5, 0",    "d2t2dog, C, 50, 0",
                "d2t2breed, C, 25, 0",  "d2t2class, C, 20, 0", "d2t2score, C, 6, 0",
                "d2t2time, C, 6, 0",    "d2t2first, C, 30, 0", "d2t2last, C, 20, 0",
                "d2t2handlr, C, 30, 0", "d2t2reg, C, 10, 0",
            },
        .tags =
            {
                tag("SECT", "str(show,5)+section+str(recno(),5)"),
            },
    };
}

}  // namespace

// Builds all nine definitions on every call, in the listed order.
std::vector<TableDefinition> masterTables()
{
    return {dogsTable(),   ownersTable(), breedsTable(),  showClassesTable(), showDatesTable(),
            judgesTable(), mailTable(),   juniorsTable(), hitTable()};
}

}  // namespace vardel::catalog_parts
