/*
 * Groups the show's entries into check-in envelope labels: an owner line and the owner's dogs, one
 * per line, each as armband and name. Entries are read in NAME order without deleted ones, and an
 * entry joins the envelope being built when its owner text matches and a dog line is free.
 * Otherwise that envelope is finished and a new one begins. checkInEnvelopeTemplate places the
 * owner alone on the 80-label sheet, and the owner with the dog lines on other sheets when asked
 * to.
 */
#include "CheckInEnvelopes.h"

#include "TTzDbf.h"

#include <array>
#include <optional>

namespace vardel {

namespace {

// Owner and dog lines are cut to 45 characters.
constexpr std::size_t kLineWidth = 45;

struct Envelope {
    std::string owner;
    std::array<std::string, kEnvelopeDogLines> dogs;
    int used = 0;

    ReportRow row() const
    {
        return ReportRow::of({{"owner", owner},
                              {"dog1", dogs[0]},
                              {"dog2", dogs[1]},
                              {"dog3", dogs[2]},
                              {"dog4", dogs[3]},
                              {"dog5", dogs[4]}});
    }
};

}  // namespace

std::vector<ReportRow> checkInEnvelopeRows(TTzDbf& entries)
{
    entries.SetOrderToTag("NAME");
    std::vector<ReportRow> labels;
    std::optional<Envelope> building;
    for (const ReportRow& entry : readReportRows(entries, RowsFrom::first, true)) {
        // Envelopes group by this "last, first" text, so only adjacent entries with the same owner
        // text share one.
        const std::string owner =
            (entry.trimmed("last") + ", " + entry.trimmed("first")).substr(0, kLineWidth);
        const std::string dog =
            (entry.text("arm") + "  " + entry.trimmed("dog")).substr(0, kLineWidth);
        // The dog goes on the open envelope when the owner text matches and a dog line is free.
        if (building && building->owner == owner && building->used < kEnvelopeDogLines) {
            building->dogs[static_cast<std::size_t>(building->used++)] = dog;
            continue;
        }
        if (building)
            labels.push_back(building->row());
        // A new envelope starts with this dog in its first line. With room for five dogs, an owner
        // with seven fills one envelope and starts a second with two.
        building = Envelope{owner, {dog}, 1};
    }
    // The last envelope is still open after the loop.
    if (building)
        labels.push_back(building->row());
    entries.First();
    return labels;
}

LabelTemplate checkInEnvelopeTemplate(const LabelSheet& sheet, bool withDogs)
{
    LabelTemplate layout;
    // The 80-label sheet shows only the owner, whatever withDogs says.
    if (sheet.perSheet() == kSheet80.perSheet()) {
        layout.add(LabelItem::field("owner", 2.4, 3.7, 40.7, 10, true));
        return layout;
    }
    layout.add(LabelItem::field("owner", 4.0, 2.6, 58.2, 12, true));
    // Without dogs only the owner line is placed.
    if (!withDogs)
        return layout;
    const double tops[kEnvelopeDogLines] = {8.2, 11.4, 14.3, 17.5, 20.4};
    for (int i = 0; i < kEnvelopeDogLines; ++i)
        layout.add(LabelItem::field("dog" + std::to_string(i + 1), 5.0, tops[i], 58.7, 7));
    return layout;
}

}  // namespace vardel
