/*
 * Counts entries per section and day-trial by reading class flag bytes straight from each record
 * buffer. countedFields works out, once per count, the byte offset of every counted flag field. It
 * splits obedience's first seven codes from the non-regular ones. countEntries then walks records
 * 1 to the record count with controls disabled, skips deleted records, and returns to the
 * bookmarked record or to the first one.
 */
#include "EntryCounts.h"

#include "ClassCodes.h"
#include "TTzDbf.h"

namespace vardel {

namespace {

constexpr std::size_t kRegularObedienceClasses = 7;  // UA to NC; S, GN, GO are non-regular

int offsetOf(TTzDbf& entries, const std::string& name)
{
    int index = findField(entries.Fields(), name);
    // A field missing from the table gives -1.
    return index < 0 ? -1 : entries.Fields()[static_cast<std::size_t>(index)].offset;
}

bool isTrue(char c)
{
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

}  // namespace

CountedFields countedFields(TTzDbf& entries)
{
    CountedFields fields;
    const EntryCounts::Line lines[] = {EntryCounts::Agility, EntryCounts::Obedience,
                                       EntryCounts::Rally, EntryCounts::FamObed};
    for (std::size_t s = 0; s < kFlagSections.size(); ++s) {
        auto codes = classCodes(kFlagSections[s]);
        std::size_t used =
            kFlagSections[s] == Section::Obedience ? kRegularObedienceClasses : codes.size();
        for (int dt = 0; dt < 4; ++dt) {
            for (std::size_t c = 0; c < codes.size(); ++c) {
                // Day-trial 3 gives day 2 trial 2, e.g. "d2t2" field names.
                int offset = offsetOf(entries, flagFieldName(dt / 2 + 1, dt % 2 + 1, codes[c]));
                if (offset < 0)
                    continue;
                auto& into = c < used ? fields.offsets[lines[s]][static_cast<std::size_t>(dt)]
                                      : fields.nonRegularOffsets[static_cast<std::size_t>(dt)];
                into.push_back(offset);
            }
        }
    }
    // Weight pull fills only places 0 and 1. Its offset can be -1 when the field is missing, which
    // is why the count loop checks offset >= 0.
    fields.offsets[EntryCounts::WeightPull][0].push_back(offsetOf(entries, "d1wtpull"));
    fields.offsets[EntryCounts::WeightPull][1].push_back(offsetOf(entries, "d2wtpull"));
    return fields;
}

EntryCounts countEntries(TTzDbf& entries)
{
    EntryCounts result;
    // Counting would move a record that is being edited or inserted, so only a browsing table is
    // counted; otherwise all counts stay 0.
    if (!entries.Active() || entries.State() != DataSetState::Browse)
        return result;
    CountedFields fields = countedFields(entries);
    uint32_t bookmark = entries.GetBookmark();
    uint32_t count = entries.RecordCount();
    entries.DisableControls();
    for (uint32_t n = 1; n <= count; ++n) {
        entries.Go(n);
        // Records Go did not land on, and deleted records, are not counted.
        if (entries.RecNo() != n || entries.Deleted())
            continue;
        const char* record = entries.RecordBuffer();
        for (std::size_t line = 0; line < EntryCounts::LineCount; ++line)
            for (std::size_t dt = 0; dt < 4; ++dt)
                for (int offset : fields.offsets[line][dt])
                    if (offset >= 0 && isTrue(record[offset]))
                        ++result.counts[line][dt];
        for (std::size_t dt = 0; dt < 4; ++dt)
            for (int offset : fields.nonRegularOffsets[dt])
                if (isTrue(record[offset]))
                    ++result.nonRegular[dt];
    }
    // A bookmark outside 1 to the count, e.g. 0 on an empty table, falls back to the first record.
    if (bookmark >= 1 && bookmark <= count)
        entries.Go(bookmark);
    else
        entries.First();
    entries.EnableControls();
    return result;
}

std::string countText(int count)
{
    return std::to_string(count);
}

std::string nonRegularText(int count)
{
    return "(" + std::to_string(count) + ")";
}

}  // namespace vardel
