/*
 * Handles the High In Trial steps for one section. First it chooses the catalog orders, and it
 * rebuilds the catalog for a day and trial without losing the entries' position. checkScoring
 * walks the catalog in the section's H.I.T. order to report missing scores and ties at the top,
 * then restores the catalog's order and record. transferToHighInTrial copies the catalog's current
 * row into the winners table, which has one row per show and section. The fields written there are
 * prefixed by day and trial, so the catalog must be positioned on the chosen dog before the
 * transfer.
 */
#include "HighInTrial.h"

#include "JudgeLookups.h"
#include "NumberText.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "WorkTableBuilds.h"

namespace vardel {

namespace {

// Padding the section name to this width makes the seek key match the SECT index.
constexpr std::size_t kSectionWidth = 9;  // `section` of the winners table

// Puts the entries back on their record once the catalog build has walked them.
class EntryPositionKeeper {
public:
    // The record is saved and controls are disabled during the build. The destructor goes back to
    // that record while it is still in range, and otherwise to the first row.
    explicit EntryPositionKeeper(TTzDbf& entries) : entries_(entries)
    {
        record_ = entries_.RecNo();
        entries_.DisableControls();
    }
    ~EntryPositionKeeper()
    {
        if (record_ >= 1 && record_ <= entries_.RecordCount())
            entries_.Go(record_);
        else
            entries_.First();
        entries_.EnableControls();
    }
    EntryPositionKeeper(const EntryPositionKeeper&) = delete;
    EntryPositionKeeper& operator=(const EntryPositionKeeper&) = delete;

private:
    TTzDbf& entries_;
    uint32_t record_ = 0;
};

// The winners table on the row of the show and section; false (and Eof) when there is none.
bool findWinnersRow(TTzDbf& winners, int showNumber, Section section)
{
    winners.SetOrderToTag("SECT");
    // The key is the show number formatted five wide, followed by the padded section name.
    return winners.Find(formatNumber(showNumber, 5, 0) +
                        paddedTo(sectionName(section), kSectionWidth));
}

// A new winners row's show fields, from the show's dates row.
void putShowFields(Tdmod& dmod, TTzDbf& winners, Section section)
{
    winners.PutFieldInteger("show", dmod.currentShowNumber);
    winners.PutFieldText("section", std::string(sectionName(section)));
    // When the show's dates row is not found, only the show number and section are written.
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return;
    TTzDbf& dates = dmod.ShowDates;
    winners.PutFieldDate("showdate", dates.GetFieldDate("show_date"));
    winners.PutFieldInteger("days", dates.GetFieldInteger("num_days"));
    winners.PutFieldText("location", dates.GetFieldText("location"));
}

}  // namespace

// The first entry of each list is the H.I.T. order that highInTrialTag takes. Obedience, FamObed
// and any other value fall through to the obedience list.
std::vector<HitOrder> highInTrialOrders(Section section)
{
    switch (section) {
    case Section::Agility:
        return {
            {"H.I.T. Order (All Classes)", "AGHIT", "Current Index = H.I.T. Order", "H.I.T. Order"},
            {"Individual Class Order by Division", "AGSCORE",
             "Current Index = Individual Class Order", "Individual Class Order By Divisions"},
            {"Class Order - Combined Divisions", "AGCLABHIT",
             "Current Index = Combined Divisons Class Order", "Combined Divisons Class Order"},
            {"Combined Class Order (A+B and No Divisions)", "AGCLHIT",
             "Current Index = Combined Class Order", "Combined Divisons Class Order"},
            {"Breed + HIT Order (All Classes)", "BreedAGHIT", "Current Index = Breed + HIT Order",
             "Breed and H.I.T. Order"},
        };
    case Section::Rally:
        return {
            {"H.I.T. Order (All Classes)", "RALLYHIT", "Current Index = H.I.T. Order",
             "H.I.T. Order"},
            {"Individual Class Order", "AGSCORE", "Current Index = Individual Class Order",
             "Individual Class Order"},
            {"Breed + HIT Order (All Classes)", "BreedAGHIT", "Current Index = Breed + HIT Order",
             "Breed and H.I.T. Order"},
        };
    case Section::Obedience:
    case Section::FamObed: break;
    }
    return {
        {"High Score (All Classes)", "OBHIT", "Current Index = H.I.T. Order", "H.I.T. Order"},
        {"Individual Class Order", "OBSCORE", "Current Index = Individual Class Order",
         "Individual Class Order"},
        {"Breed + High Score (All Classes)", "BreedOBHIT", "Current Index = Breed + H.I.T. Order",
         "Breed and H.I.T. Order"},
    };
}

std::string highInTrialTag(Section section)
{
    return highInTrialOrders(section).front().tag;
}

bool timedSection(Section section)
{
    return section == Section::Agility || section == Section::Rally;
}

void rebuildHighInTrialCatalog(Tdmod& dmod, Section section, int day, int trial, Notes& notes)
{
    {
        EntryPositionKeeper keeper(dmod.TzDbf1);
        buildCatalog(dmod, dmod.currentShowNumber, std::to_string(day), std::to_string(trial),
                     std::string(sectionName(section)), notes);
    }
    dmod.Catalog.SetOrderToTag(highInTrialTag(section));
    dmod.Catalog.First();
}

std::string hitScoreText(TTzDbf& catalog, Section section)
{
    std::string text = catalog.GetFieldString("score");
    // Timed sections append the run time to the score text. Equal scores with different times,
    // such as "100" + "35.20" and "100" + "36.10", are then not counted as tied.
    if (timedSection(section))
        text += catalog.GetFieldString("runtime");
    return text;
}

ScoringCheck checkScoring(TTzDbf& catalog, Section section)
{
    // The order and record are saved so that the walk below leaves the caller's view of the
    // catalog unchanged.
    const std::string order = catalog.CurrentTag();
    const uint32_t record = catalog.RecNo();
    catalog.DisableControls();
    catalog.SetOrderToTag(highInTrialTag(section));
    ScoringCheck check;
    bool haveTop = false;
    std::string top;
    // The first undeleted row in H.I.T. order becomes the top. Any later row with exactly the same
    // text marks a possible run-off, and any empty text marks missing scores.
    for (catalog.First(); !catalog.Eof(); catalog.Next()) {
        if (catalog.Deleted())
            continue;
        const std::string text = hitScoreText(catalog, section);
        check.missing = check.missing || text.empty();
        if (!haveTop) {
            haveTop = true;
            top = text;
        } else if (text == top) {
            check.runOff = true;
        }
    }
    catalog.SetOrderToTag(order);
    if (record >= 1 && record <= catalog.RecordCount())
        catalog.Go(record);
    catalog.EnableControls();

    check.label1 = check.missing ? kScoresMissing : kAllScoresIn;
    // In timed sections, missing scores take precedence over the run-off message on the second
    // label.
    if (timedSection(section) && check.missing)
        check.label2 = kSomeScoresMissing;
    else
        check.label2 = check.runOff ? kMayNeedRunOff : kNoRunOff;
    return check;
}

HitTransfer transferToHighInTrial(Tdmod& dmod, Section section)
{
    TTzDbf& row = dmod.Catalog;
    HitTransfer outcome;
    // This reads the catalog's current row, so an empty score (plus time in timed sections) stops
    // before anything is written.
    if (hitScoreText(row, section).empty()) {
        outcome.message = {"", 0, kNotAValidScore, ""};
        return outcome;
    }
    const std::string day = row.GetFieldString("day");
    const std::string trial = row.GetFieldString("trial");
    // The judge is found by day, trial and db_key, and the judge's ID by that name; lookup notes
    // go into the outcome.
    const std::string judge =
        judgeName(dmod, day + trial + row.GetFieldString("db_key"), outcome.notes);
    const std::string judgeId = judgeIdByName(dmod, judge, outcome.notes);

    dmod.openHitWinners();
    TTzDbf& winners = dmod.HIT;
    const bool found = findWinnersRow(winners, dmod.currentShowNumber, section);
    // An existing row for the show and section is edited. Otherwise a new row is appended with its
    // show fields, so each show and section keeps a single row.
    if (found) {
        winners.Edit();
    } else {
        winners.Append();
        putShowFields(dmod, winners, section);
    }
    // For example, day "1" and trial "2" give "d1t2", so the armband goes into "d1t2arm".
    const std::string prefix = "d" + day + "t" + trial;
    const auto put = [&](const char* field, const std::string& value) {
        winners.PutFieldText(prefix + field, value);
    };
    put("arm", row.GetFieldText("armband"));
    put("dog", row.GetFieldText("dog"));
    put("breed", row.GetFieldText("breed"));
    // The class and the division are stored in one field, joined by a space.
    put("class", row.GetFieldString("class") + " " + row.GetFieldString("div"));
    put("score", row.GetFieldText("score"));
    if (timedSection(section))
        put("time", row.GetFieldText("runtime"));
    put("first", row.GetFieldText("first"));
    put("last", row.GetFieldText("last"));
    put("handlr", row.GetFieldText("handler"));
    put("reg", row.GetFieldText("reg"));
    put("judge", judge);
    put("judgid", judgeId);
    winners.Post();

    outcome.transferred = true;
    outcome.message = {"", 0, "Day " + day + " Trial # " + trial + " has been transferred", ""};
    return outcome;
}

}  // namespace vardel
