/*
 * Turns the owners of the show's entries, the mailing list and the ticked judges into address rows
 * with the fields name, address, cityline and country, and gives each label kind a layout that
 * places those fields. Each row reader walks its table from the first record with deleted records
 * left out, then puts the table back on its first record. The entry labels look each owner up by
 * id and keep one label per owner; ids that are blank or not in the owners table end up in a note.
 * The return address layout prints fixed text from the settings instead of row fields.
 */
#include "AddressLabels.h"

#include "ProgramSettings.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

// Trimmed first and last name joined by one blank.
std::string fullName(const ReportRow& row)
{
    return row.trimmed("first") + " " + row.trimmed("last");
}

// "City, ST" + `gap` + "zip".
std::string cityLine(const ReportRow& row, const std::string& gap)
{
    // The gap varies by label: three blanks on entry and mailing labels, seven on judge labels, as
    // in "Reno, NV   89501".
    return row.trimmed("city") + ", " + row.trimmed("state") + gap + row.trimmed("zip");
}

ReportRow addressRow(std::string name, std::string address, std::string cityline,
                     std::string country)
{
    return ReportRow::of({{"name", std::move(name)},
                          {"address", std::move(address)},
                          {"cityline", std::move(cityline)},
                          {"country", std::move(country)}});
}

// Where one field line goes on a label: its left edge, top and width in millimetres and its font
// size in points.
struct LineSpot {
    const char* field;
    double left;
    double top;
    double width;
    double points;
};

// One field item per spot, in the order given.
LabelTemplate addressTemplate(std::initializer_list<LineSpot> lines)
{
    LabelTemplate layout;
    for (const LineSpot& line : lines)
        layout.add(LabelItem::field(line.field, line.left, line.top, line.width, line.points));
    return layout;
}

}  // namespace

EntryAddressLabels entryAddressLabels(Tdmod& dmod)
{
    EntryAddressLabels labels;
    TTzDbf& owners = dmod.Owners;
    // Find looks owners up by id in order OWNERID, and order NAME sets the label order; both
    // orders stay set afterwards.
    owners.SetOrderToTag("OWNERID");
    TTzDbf& entries = dmod.TzDbf1;
    entries.SetOrderToTag("NAME");
    // done holds the keys already handled, so an owner with several entries gets one label;
    // missing gathers "name [id]" for each owner without one.
    std::set<std::string> done;
    std::vector<std::string> missing;
    for (const ReportRow& entry : readReportRows(entries, RowsFrom::first, true)) {
        const std::string ownerId = entry.text("owner_id");
        const std::string name = fullName(entry);
        // Entries without an owner id are told apart by name only for the report.
        if (!done.insert(trimmed(ownerId).empty() ? "name:" + name : ownerId).second)
            continue;
        // A blank id or one the owners table lacks gives no label. The key was recorded just
        // before, so each such owner is listed only once.
        if (trimmed(ownerId).empty() || !owners.Find(ownerId)) {
            missing.push_back(name + " [" + trimmed(ownerId) + "]");
            continue;
        }
        // The owner's city, state and zip go into a row so that cityLine trims them as it does
        // table rows. The name comes from the entry, the address and country from the owner.
        const ReportRow owner = ReportRow::of({{"city", owners.GetFieldText("city")},
                                               {"state", owners.GetFieldText("state")},
                                               {"zip", owners.GetFieldText("zip")}});
        labels.rows.push_back(addressRow(name, owners.GetFieldString("address"),
                                         cityLine(owner, "   "), owners.GetFieldString("country")));
    }
    entries.First();
    labels.missingOwners = static_cast<int>(missing.size());
    // All owners without a label go into a single note: the heading sentence, then each "name
    // [id]" after a ";".
    if (!missing.empty()) {
        std::string text = "No label is printed for these owners: their Owner ID is not in the "
                           "Owners database;";
        for (const std::string& line : missing)
            text += ";" + line;
        labels.notes.push_back({"", '!', text, ""});
    }
    return labels;
}

LabelTemplate entryAddressTemplate()
{
    return addressTemplate({{"name", 4.0, 4.8, 58.2, 9},
                            {"address", 4.0, 9.3, 58.2, 9},
                            {"cityline", 4.0, 13.5, 58.2, 9},
                            {"country", 8.7, 18.3, 37.8, 9}});
}

// Rows follow the table's current order and filter; the table is left on its first record.
std::vector<ReportRow> mailingLabelRows(TTzDbf& mail, MailingChoice choice)
{
    std::vector<ReportRow> rows;
    for (const ReportRow& row : readReportRows(mail, RowsFrom::first, true)) {
        if (row.flag("stored"))
            continue;
        if (choice == MailingChoice::snailMailOnly && !row.trimmed("email").empty())
            continue;
        rows.push_back(addressRow(fullName(row), row.trimmed("address"), cityLine(row, "   "),
                                  row.trimmed("country")));
    }
    mail.First();
    return rows;
}

LabelTemplate mailingLabelTemplate()
{
    return addressTemplate({{"name", 4.0, 4.2, 58.2, 9},
                            {"address", 4.0, 8.7, 58.2, 9},
                            {"cityline", 4.0, 13.2, 58.2, 9},
                            {"country", 7.1, 17.5, 17.2, 8}});
}

// By state, the state comes straight before "last, first" and the two are padded to 70 together.
// Otherwise the name is padded to 50 and the state to 20. Either way "[record number]" ends the
// line, such as "[12]".
std::string judgeListItem(TTzDbf& judges, bool byState)
{
    const std::string name = judges.GetFieldString("last") + ", " + judges.GetFieldString("first");
    const std::string record = "[" + std::to_string(judges.RecNo()) + "]";
    if (byState)
        return paddedTo(judges.GetFieldText("state") + name, 70) + record;
    return paddedTo(name, 50) + paddedTo(judges.GetFieldText("state"), 20) + record;
}

// A ticked record number only prints if the reader returns that record, so ticked deleted judges
// print nothing.
std::vector<ReportRow> judgeLabelRows(TTzDbf& judges, const std::set<uint32_t>& ticked)
{
    std::vector<ReportRow> rows;
    for (const ReportRow& judge : readReportRows(judges, RowsFrom::first, true)) {
        if (!ticked.contains(judge.recNo()))
            continue;
        rows.push_back(addressRow(fullName(judge), judge.trimmed("address"),
                                  cityLine(judge, "       "), judge.trimmed("country")));
    }
    judges.First();
    return rows;
}

LabelTemplate judgeLabelTemplate()
{
    return addressTemplate({{"name", 7.1, 4.0, 52.4, 10},
                            {"address", 6.6, 8.5, 52.4, 10},
                            {"cityline", 6.6, 12.7, 52.7, 10},
                            {"country", 6.6, 16.7, 27.0, 10}});
}

// The third line reads "City, ST    zip", four blanks before the zip, each part trimmed at the
// right.
ReturnAddress returnAddress(const ProgramSettings& settings)
{
    return {settings.secretaryName(), settings.secretaryAddress(),
            rightTrimmed(settings.secretaryCity()) + ", " +
                rightTrimmed(settings.secretaryState()) + "    " +
                rightTrimmed(settings.secretaryZip())};
}

LabelTemplate returnAddressTemplate(const LabelSheet& sheet, const ReturnAddress& address)
{
    // A sheet counts as the 80-label one when its labels per sheet match; any other sheet gets the
    // larger type and spacing.
    const bool small = sheet.perSheet() == kSheet80.perSheet();
    const double left = small ? 4.8 : 7.9;
    const double points = small ? 8 : 10;
    // Each line runs from its left edge to the label's right edge.
    const double width = sheet.labelWidthMm - left;
    const double tops[] = {small ? 1.1 : 5.3, small ? 4.5 : 10.6, small ? 7.7 : 15.9};
    const std::string* lines[] = {&address.line1, &address.line2, &address.line3};
    LabelTemplate layout;
    // The items are named line1 to line3 and hold the address lines as fixed text.
    for (int i = 0; i < 3; ++i)
        layout.add(LabelItem::fixed("line" + std::to_string(i + 1), *lines[i], left, tops[i], width,
                                    points));
    return layout;
}

}  // namespace vardel
