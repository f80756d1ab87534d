/*
 * Produces score sheet label rows and layouts. scoreSheetLabelRows copies the rows of TzDbf1 once,
 * then for each requested key decodes the run key, day, trial and db_key and looks up the class
 * name and judge. It adds a row for every copied entry flagged for that class, and finally
 * stable-sorts all rows by run key and armband. scoreSheetTemplate builds the obedience layout for
 * obedience and family obedience and the agility layout for the others; scoreSheetLabelsPerRow
 * gives 3 labels across for obedience sheets and 1 otherwise.
 */
#include "ScoreSheetLabels.h"

#include "ClassLookups.h"
#include "JudgeLookups.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <algorithm>
#include <cctype>

namespace vardel {

namespace {

char sectionLetter(Section section)
{
    return sectionName(section)[0];
}

bool isObedienceSheet(Section section)
{
    return section == Section::Obedience || section == Section::FamObed;
}

// The cast to unsigned char keeps tolower defined for bytes above 127.
std::string lower(std::string text)
{
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Stored as "T" or "F"; the template's marks later test the first character for 'T' or 't'.
std::string yesNo(bool value)
{
    return value ? "T" : "F";
}

}  // namespace

// Obedience and family obedience print three labels across; agility and rally print one.
int scoreSheetLabelsPerRow(Section section)
{
    return isObedienceSheet(section) ? 3 : 1;
}

ScoreSheetLabels scoreSheetLabelRows(Tdmod& dmod, Section section, int ring, bool dayOfShowOnly,
                                     const std::vector<std::string>& keys)
{
    ScoreSheetLabels labels;
    const bool agility = section == Section::Agility;
    // Every key is matched against this one copy, and TzDbf1 is put back on its first row.
    const std::vector<ReportRow> entries = readReportRows(dmod.TzDbf1, RowsFrom::first, true);
    dmod.TzDbf1.First();
    struct Filled {
        std::string runKey;
        ReportRow row;
    };
    std::vector<Filled> filled;
    for (const std::string& key : keys) {
        // A key is a two-character run key, the day, the trial, then up to four characters of
        // db_key. Keys shorter than 5 are skipped. For "0712A1A1": run key "07", day "1", trial
        // "2", dbKey "A1A1".
        if (key.size() < 5)
            continue;
        const std::string runKey = key.substr(0, 2);
        const std::string day = key.substr(2, 1);
        const std::string trial = key.substr(3, 1);
        const std::string dbKey = key.substr(4, 4);
        // Agility level three ('3' as db_key's second character) uses a two-character class code,
        // everything else three; the next character, when there is one, is the division. So "A1A1"
        // gives code "A1A" and division "1".
        const bool levelThree = agility && dbKey.size() > 1 && dbKey[1] == '3';
        std::string code = rightTrimmed(dbKey.substr(0, levelThree ? 2 : 3));
        const std::string division = dbKey.size() > (levelThree ? 2u : 3u)
                                         ? dbKey.substr(levelThree ? 2 : 3, 1)
                                         : std::string();
        // With the example key, flag is "D1T2A1A" for the class lookup, and its lower-case form
        // "d1t2a1a" names the entry's flag field.
        const std::string flag = "D" + day + "T" + trial + code;
        std::string classText = rightTrimmed(className(dmod, flag, labels.notes));
        if (agility)
            classText += " Div " + division;
        // The judge of the class's own division: the full db_key, not the first assignment of
        // the class.
        const std::string judge =
            judgeName(dmod, day + trial + rightTrimmed(agility ? dbKey : code), labels.notes);
        const std::string flagField = lower(flag);
        const std::string dayOfShow = "dos" + day;
        for (const ReportRow& entry : entries) {
            // An entry needs its class flag set; with dayOfShowOnly it also needs "dos<day>".
            // Agility also requires a division equal to the first character of the entry's ht_div,
            // so an agility key without a division character yields no rows.
            if (!entry.flag(flagField))
                continue;
            if (dayOfShowOnly && !entry.flag(dayOfShow))
                continue;
            if (agility && (division.empty() || entry.text("ht_div").substr(0, 1) != division))
                continue;
            filled.push_back({runKey, ReportRow::of({
                                          {"section", std::string(1, sectionLetter(section))},
                                          {"day", day},
                                          {"trial", trial},
                                          {"ring", std::to_string(ring)},
                                          {"runkey", runKey},
                                          {"db_key", code},
                                          {"armband", entry.text("arm")},
                                          {"breed", entry.text("breed").substr(0, 25)},
                                          {"reg", entry.text("reg")},
                                          {"classdiv", classText.substr(0, 20)},
                                          {"judge", judge.substr(0, 30)},
                                          {"shldr_ht", entry.text("ht")},
                                          {"vet", yesNo(entry.flag("veteran"))},
                                          {"deepch", yesNo(entry.flag("deepchest"))},
                                          {"giant", yesNo(entry.flag("giant"))},
                                          {"jmpsort", entry.text("jmpsort")},
                                          {"crawl", entry.text("crawl")},
                                      })});
        }
    }
    // The work table's order: run key, then armband.
    std::ranges::stable_sort(filled, [](const Filled& a, const Filled& b) {
        // Ties keep the order of the keys and then the order of the entries. Armbands compare as
        // text, so "10" sorts before "9".
        if (a.runKey != b.runKey)
            return a.runKey < b.runKey;
        return a.row.text("armband") < b.row.text("armband");
    });
    for (Filled& one : filled)
        labels.rows.push_back(std::move(one.row));
    return labels;
}

// Date, club name and club number are fixed text, the same on every label. The vet mark appears
// only for Obedience, not for family obedience; Giant, Deep Ch and VETERAN appear only for
// Agility, so Rally labels get none of these marks.
LabelTemplate scoreSheetTemplate(Section section, const std::string& dateText,
                                 const std::string& clubName, const std::string& clubNumber)
{
    using I = LabelItem;
    constexpr bool B = true;
    // Builds a computed item that prints `text` when the row's field starts with 'T' or 't',
    // matching what yesNo stores, and prints nothing otherwise.
    auto mark = [](const char* field, const char* text) {
        return [field, text](RowSource& row) {
            const std::string value = row.field(field);
            return !value.empty() && (value[0] == 'T' || value[0] == 't') ? std::string(text)
                                                                          : std::string();
        };
    };
    LabelTemplate t;
    if (isObedienceSheet(section)) {
        t.add(I::fixed("date", dateText, 3.2, 1.9, 14.3));
        t.add(I::fixed("Trial # ", "Trial # ", 20.4, 1.9, 9.5, 8, B));
        t.add(I::field("trial", 30.7, 1.9, 2.9, 8, B));
        t.add(I::field("reg", 34.4, 1.9, 18.5, 10));
        t.add(I::field("armband", 54.8, 1.9, 8.5, 10, B, TextAlign::right));
        t.add(I::fixed("Judge:", "Judge:", 3.2, 6.6, 8.5));
        t.add(I::field("judge", 13.0, 6.6, 34.4));
        if (section == Section::Obedience)
            t.add(I::computed("VET Ht", mark("vet", "VET Ht"), 51.6, 6.6, 8.7));
        t.add(I::field("breed", 2.9, 11.6, 33.3));
        t.add(I::fixed("Shldr Ht:", "Shldr Ht:", 41.3, 11.4, 10.8));
        t.add(I::field("shldr_ht", 53.4, 11.4, 9.5));
        t.add(I::field("classdiv", 14.6, 15.6, 29.9, 8, B, TextAlign::centre));
        t.add(I::fixed("club", clubName, 3.2, 19.8, 45.5));
        t.add(I::fixed("clubnumber", clubNumber, 50.3, 19.8, 13.2, 8, false, TextAlign::right));
        return t;
    }
    t.add(I::fixed("date", dateText, 3.2, 2.1, 14.3));
    t.add(I::fixed("Trial # ", "Trial # ", 20.4, 2.1, 9.5, 8, B));
    t.add(I::field("trial", 29.6, 1.9, 2.6, 8, B));
    t.add(I::field("reg", 34.4, 1.9, 19.1, 10));
    t.add(I::field("armband", 54.8, 1.9, 9.0, 10, B, TextAlign::right));
    t.add(I::fixed("Judge:", "Judge:", 3.2, 5.8, 8.5));
    t.add(I::field("judge", 12.4, 5.8, 28.8));
    if (section == Section::Agility) {
        t.add(I::computed("VETERAN", mark("vet", "VETERAN"), 46.8, 6.1, 13.0, 8, B));
        t.add(I::computed("Giant", mark("giant", "Giant"), 43.4, 9.8, 6.6));
        t.add(I::computed("Deep Ch", mark("deepch", "Deep Ch"), 51.9, 9.8, 12.2, 8, B));
    }
    t.add(I::field("breed", 3.4, 10.3, 30.2));
    t.add(I::field("classdiv", 34.1, 14.0, 28.8, 8, B, TextAlign::right));
    t.add(I::fixed("Jmp", "Jmp", 3.4, 14.8, 5.0));
    t.add(I::field("jmpsort", 9.5, 14.8, 5.0));
    t.add(I::fixed("Crawl", "Crawl", 17.2, 14.8, 7.7));
    t.add(I::field("crawl", 25.9, 14.8, 6.1));
    t.add(I::fixed("club", clubName, 3.2, 18.8, 45.5));
    t.add(I::fixed("clubnumber", clubNumber, 50.0, 18.5, 13.2, 8, false, TextAlign::right));
    return t;
}

}  // namespace vardel
