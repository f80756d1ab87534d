/*
 * Counts one day and trial's entries per class in a single walk of the entries and turns the
 * counts into tab-separated report lines, section by section. countEntries keys a map by the class
 * flag suffixes, adds agility counts by division as well, and counts deleted entries apart;
 * classCountLines then reads fixed keys out of that map for each section the show offers and adds
 * the section totals into a grand total. The counts are taken even when the show cannot be found,
 * but then no section is printed and the total is 0.
 */
#include "ClassCounts.h"

#include "ClassCodes.h"
#include "ShowOfferings.h"
#include "Tdmod.h"

#include <array>
#include <map>

namespace vardel {

namespace {

// The line captions of the agility classes, in flag field order.
constexpr std::array<const char*, 5> kAgilityCaptions = {
    "Agility I-A   ", "Agility I-B   ", "Agility II-A  ", "Agility II-B  ", "Agility III   "};

// Counts per key from one walk; of returns 0 for a key never counted, without adding that key to
// the map.
struct Counts {
    // By flag field suffix ("a1a", "ua"); agility also by division ("a1a1").
    std::map<std::string, int> classes;
    int deleted = 0;

    int of(const std::string& key) const
    {
        auto found = classes.find(key);
        return found == classes.end() ? 0 : found->second;
    }
};

Counts countEntries(TTzDbf& entries, int day, int trial)
{
    Counts counts;
    // Hidden deleted entries still count as deleted.
    const bool hidden = entries.HideDeletedRecs();
    // Switched back on after the walk only when it was on before, so the table's setting is left
    // as it was found.
    if (hidden)
        entries.SetHideDeletedRecs(false);
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (entries.Deleted()) {
            ++counts.deleted;
            continue;
        }
        // The division is used as read, so agility counts go under the suffix plus ht_div; only
        // the keys for divisions "1", "2" and "3" are read when the lines are made.
        const std::string division = entries.GetFieldString("ht_div");
        for (Section section : kFlagSections) {
            for (const ClassCode& code : classCodes(section)) {
                if (!entries.GetFieldBool(flagFieldName(day, trial, code)))
                    continue;
                const std::string suffix(code.suffix);
                // An agility entry in a1a with ht_div "2" raises both "a1a" and "a1a2"; the
                // agility lines read only the keys with a division.
                ++counts.classes[suffix];
                if (section == Section::Agility)
                    ++counts.classes[suffix + division];
            }
        }
    }
    if (hidden)
        entries.SetHideDeletedRecs(true);
    return counts;
}

}  // namespace

std::vector<std::string> classCountLines(Tdmod& dmod, int showNumber, int day, int trial)
{
    const Counts counts = countEntries(dmod.TzDbf1, day, trial);
    const bool shown = positionOnShow(dmod, showNumber);
    // Three heading lines, then each offered section's lines, a blank line and the grand total.
    std::vector<std::string> lines = {"  Section", "Class Name\tDiv\tNumber of Entries", ""};
    int total = 0;
    auto count = [&](const std::string& key) { return counts.of(key); };

    if (shown && agilityOffered(dmod)) {
        lines.push_back("Agility Entries");
        int sum = 0;
        const auto codes = classCodes(Section::Agility);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // Three lines per agility class, one per division, each with its own count; the
            // agility total is the sum of these division counts.
            for (const char* division : {"1", "2", "3"}) {
                const int n = count(std::string(codes[i].suffix) + division);
                sum += n;
                lines.push_back(std::string(kAgilityCaptions[i]) + "\tDiv " + division + "\t" +
                                std::to_string(n));
            }
        }
        lines.push_back("    Total Agility Entries = " + std::to_string(sum));
        total += sum;
    }
    if (shown && obedienceOffered(dmod)) {
        lines.push_back("Obedience Entries");
        int regular = 0;
        // The regular obedience classes come from this fixed table and the suffixes below, not
        // from classCodes; the two arrays pair up by index, so "Utility" "A" reads "ua".
        const std::array<std::pair<const char*, const char*>, 7> regularLines = {{{"Utility", "A"},
                                                                                  {"Utility", "B"},
                                                                                  {"Open", "A"},
                                                                                  {"Open", "B"},
                                                                                  {"Novice", "A"},
                                                                                  {"Novice", "B"},
                                                                                  {"Novice", "C"}}};
        const std::array<const char*, 7> regularSuffixes = {"ua", "ub", "oa", "ob",
                                                            "na", "nb", "nc"};
        for (std::size_t i = 0; i < regularLines.size(); ++i) {
            const int n = count(regularSuffixes[i]);
            regular += n;
            lines.push_back(std::string(regularLines[i].first) + "\t" + regularLines[i].second +
                            "\t" + std::to_string(n));
        }
        lines.push_back("    Total Regular Obedience Entries = " + std::to_string(regular));
        int other = 0;
        // The non-regular obedience classes have an empty division column, hence two tabs.
        for (auto [caption, suffix] : {std::pair{"Sub-Novice", "s"}, std::pair{"Grad Novice", "gn"},
                                       std::pair{"Grad Open", "go"}}) {
            const int n = count(suffix);
            other += n;
            lines.push_back(std::string(caption) + "\t\t" + std::to_string(n));
        }
        lines.push_back("Total Non-Regular Obed Entries = " + std::to_string(other));
        // Both obedience subtotals go into the grand total.
        total += regular + other;
    }
    if (shown && rallyOffered(dmod)) {
        lines.push_back("Rally Entries");
        int sum = 0;
        for (const ClassCode& code : classCodes(Section::Rally)) {
            const int n = count(std::string(code.suffix));
            sum += n;
            // Rally captions come from the class codes, with a blank in the division column.
            lines.push_back(std::string(code.caption) + "\t \t" + std::to_string(n));
        }
        lines.push_back("    Total Rally Entries = " + std::to_string(sum));
        total += sum;
    }
    if (shown && familyObedienceOffered(dmod)) {
        // Family obedience has a single class, so its one count is also the section total.
        const int n = count("fo");
        lines.push_back("Family Obedience Entries");
        lines.push_back("Family Obedience\t \t" + std::to_string(n));
        lines.push_back("    Total Family Obedience Entries = " + std::to_string(n));
        total += n;
    }
    lines.push_back("");
    lines.push_back("Total Entries = " + std::to_string(total));
    // The deleted entries are named only when there are some, e.g. "with 3  deleted entries not in
    // counts".
    if (counts.deleted > 0)
        lines.push_back("with " + std::to_string(counts.deleted) +
                        "  deleted entries not in counts");
    return lines;
}

}  // namespace vardel
