/*
 * Produces the exhibitor confirmation slips as report rows, together with the label template that
 * prints them. slipRows walks the entry table and keeps the entries the choice asks for whose
 * owner is found. It turns each one into a row of named text fields. slipTemplate places a label
 * item for each of those names at a fixed position on the slip, so both sides must use the same
 * names. trialName and classLineName build them for both sides. Each class line exists twice at
 * one spot, a normal and a dense field, and only one of the two is ever filled.
 */
#include "ExhibitorSlips.h"

#include "ConfirmationParts.h"
#include "ControlsSuspended.h"
#include "EntryConfirmation.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <initializer_list>

namespace vardel {

namespace {

// Each class line sits one step below the one before, the first one step below the trial heading.
// For the day 1 trial 1 top of 21.7, the lines fall at 25.7, 29.7, 33.7, 37.7 and 41.7.
constexpr double kClassLineStepMm = 4.0;
constexpr double kClassPoints = 8;
constexpr double kDenseClassPoints = 7;

struct TrialPlace {
    double left;
    double top;
    double width;
};
// Day 1 trial 1, day 1 trial 2, day 2 trial 1, day 2 trial 2.
constexpr TrialPlace kTrialPlaces[kDayTrials] = {
    {113.0, 21.7, 41.0}, {113.5, 47.9, 41.0}, {154.5, 22.0, 37.5}, {154.5, 48.2, 37.5}};

// trial is zero-based, so index 0 gives "trial1".
std::string trialName(std::size_t trial)
{
    return "trial" + std::to_string(trial + 1);
}
// A class line's field; dense lines hold several classes in the smaller font.
std::string classLineName(std::size_t trial, std::size_t line, bool dense)
{
    // For example, classLineName(2, 0, true) gives "dense3_1".
    return std::string(dense ? "dense" : "class") + std::to_string(trial + 1) + "_" +
           std::to_string(line + 1);
}

std::string secretaryLine(const SenderInfo& sender)
{
    return sender.name + "   " + sender.email + "   " + sender.phone + "   " + sender.address +
           ",  " + sender.city + ", " + sender.state + "  " + sender.zip;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

void addClassFields(Fields& fields, const EntryConfirmation& summary)
{
    for (std::size_t trial = 0; trial < kDayTrials; ++trial) {
        const TrialClasses& classes = summary.trials[trial];
        fields.emplace_back(trialName(trial), classes.heading);
        const std::vector<std::string> lines = classLines(classes.classes, kSlipClassLines);
        const bool dense = classes.classes.size() > kSlipClassLines;
        for (std::size_t line = 0; line < kSlipClassLines; ++line) {
            const std::string text = line < lines.size() ? lines[line] : std::string();
            // Both fields of each line are always emitted, one of them empty, so every name the
            // template expects is present in the row.
            fields.emplace_back(classLineName(trial, line, false), dense ? "" : text);
            fields.emplace_back(classLineName(trial, line, true), dense ? text : "");
        }
    }
}

ReportRow slipRow(const ConfirmationEntry& entry, const OwnerContact& owner,
                  const EntryConfirmation& summary, const SenderInfo& sender)
{
    Fields fields{
        {"club", sender.clubName},
        {"line1", commentLineText(sender, CommentFor::Slip)},
        {"secretary", secretaryLine(sender)},
        {"dogname", dogFullName(entry)},
        {"callname", entry.callName},
        {"reg", entry.reg},
        {"breed", entry.breed},
        {"veteran", veteranText(summary, entry)},
        {"arm", entry.armband},
        {"height", heightText(summary, entry, HeightFor::Slip)},
        {"handler", handlerText(entry)},
        {"email", "Email: " + owner.email},
        {"note", entry.printNote ? trimmed(entry.note) : std::string()},
        {"day1", summary.dayHeadings[0]},
        {"day2", summary.dayHeadings[1]},
        {"owner", trimmed(entry.first) + " " + trimmed(entry.last)},
        {"address", owner.address},
        {"citystate", owner.city + ", " + owner.state + "     " + owner.zip},
    };
    addClassFields(fields, summary);
    // The pairs are split into parallel name and value vectors with matching positions; the names
    // are held behind a shared pointer, as ReportRow's constructor takes them.
    auto names = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> values;
    for (auto& [name, value] : fields) {
        names->push_back(name);
        values.push_back(std::move(value));
    }
    return ReportRow(std::move(names), std::move(values));
}

bool chosen(const SlipChoice& choice, const ConfirmationEntry& entry)
{
    // The choice's id or reg is right-trimmed before comparing, and the entry's value is compared
    // as confirmationEntry returned it.
    switch (choice.which) {
    case SlipsFor::All: return true;
    case SlipsFor::Owner: return entry.ownerId == rightTrimmed(choice.ownerId);
    case SlipsFor::Dog: return entry.reg == rightTrimmed(choice.reg);
    }
    // A value outside the three enumerators is treated like All.
    return true;
}

// The grey dash-dot-dot cutting line, drawn as short strokes.
std::vector<ReportLine> cuttingLine(double left, double top, double width)
{
    // Even positions are drawn and odd ones are gaps. The pattern is a 3 stroke, a gap of 1, a 0.5
    // dot, a gap of 1, a 0.5 dot and a gap of 1, repeating every 7.
    constexpr double kPattern[] = {3.0, 1.0, 0.5, 1.0, 0.5, 1.0};  // dash, gap, dot, gap, dot, gap
    std::vector<ReportLine> strokes;
    double x = left;
    for (std::size_t i = 0; x < left + width; ++i) {
        const double length = kPattern[i % std::size(kPattern)];
        if (i % 2 == 0)
            strokes.push_back(ReportLine{x, top, std::min(x + length, left + width), top, 0.1});
        x += length;
    }
    return strokes;
}

}  // namespace

std::vector<ReportRow> slipRows(Tdmod& dmod, const SlipChoice& choice, const SenderInfo& sender,
                                Notes& notes)
{
    std::vector<ReportRow> rows;
    TTzDbf& entries = dmod.TzDbf1;
    ControlsSuspended quiet(entries);
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (entries.Deleted())
            continue;
        const ConfirmationEntry entry = confirmationEntry(entries);
        // The choice is tested before the owner lookup, so entries that are not chosen never
        // produce a missing-owner note.
        if (!chosen(choice, entry))
            continue;
        const OwnerContact owner = ownerContact(dmod, entry.ownerId);
        if (!owner.found) {
            // Each missing owner adds one note naming the owner id, and that entry gets no slip.
            notes.push_back(Message{{},
                                    0,
                                    "Owner ID of [" + entry.ownerId + "];;" +
                                        "NOT FOUND in Owners Database - skipping record",
                                    {},
                                    false});
            continue;
        }
        // entryConfirmation reads the entries table's current row, so it must be called while the
        // loop is still on this entry.
        rows.push_back(slipRow(entry, owner, entryConfirmation(dmod, entries, notes), sender));
    }
    return rows;
}

LabelTemplate slipTemplate()
{
    LabelTemplate slip;
    auto field = [&slip](const char* name, double left, double top, double width, double points,
                         bool bold = false, TextAlign align = TextAlign::left) {
        slip.add(LabelItem::field(name, left, top, width, points, bold, align));
    };
    auto caption = [&slip](const char* text, double left, double top, double width, double points,
                           bool bold = false) {
        slip.add(LabelItem::fixed(text, text, left, top, width, points, bold));
    };
    field("club", 6.6, 4.0, 182.6, 14, true, TextAlign::centre);
    caption("Dog's Registered Name", 9.5, 9.8, 60, 8);
    caption("Call Name", 78.3, 10.8, 30, 8);
    field("dogname", 9.0, 13.8, 132.3, 10, true);
    field("callname", 78.1, 14.6, 17.2, 10);
    field("reg", 9.3, 19.1, 17.2, 10);
    field("breed", 28.8, 19.3, 60.9, 10);
    caption("Armband #     Height Info", 8.7, 24.3, 50, 10);
    field("veteran", 57.9, 24.3, 36.8, 10);
    field("arm", 9.0, 28.8, 15.6, 10, true, TextAlign::centre);
    field("height", 31.2, 28.8, 34.7, 10);
    field("handler", 9.0, 33.6, 91.5, 10);
    field("email", 9.5, 39.2, 90.0, 10);
    field("note", 7.4, 43.9, 94.5, 10, true);
    caption("Classes Entered:", 126.2, 11.9, 40, 10, true);
    field("day1", 113.2, 16.9, 40, 8, true);
    field("day2", 154.5, 16.9, 37.5, 8, true);
    for (std::size_t trial = 0; trial < kDayTrials; ++trial) {
        const TrialPlace& place = kTrialPlaces[trial];
        slip.add(
            LabelItem::field(trialName(trial), place.left, place.top, place.width, kClassPoints));
        for (std::size_t line = 0; line < kSlipClassLines; ++line) {
            // line + 1 puts the first class line one step below the trial heading rather than on
            // top of it.
            const double top = place.top + kClassLineStepMm * static_cast<double>(line + 1);
            slip.add(LabelItem::field(classLineName(trial, line, false), place.left, top,
                                      place.width, kClassPoints));
            // The dense field shares the normal field's spot and width, differing only in its
            // smaller font.
            slip.add(LabelItem::field(classLineName(trial, line, true), place.left, top,
                                      place.width, kDenseClassPoints));
        }
    }
    field("owner", 33.1, 52.9, 78.1, 10);
    field("address", 33.1, 57.4, 69.3, 10);
    field("citystate", 33.1, 61.4, 69.3, 10);
    field("line1", 0.5, 74.1, 190.5, 10, false, TextAlign::centre);
    field("secretary", 0.5, 78.1, 190.5, 10);
    // The cutting line runs along the bottom of the slip across its full width.
    slip.lines = cuttingLine(6.6, 84.7, 193.1);
    return slip;
}

}  // namespace vardel
