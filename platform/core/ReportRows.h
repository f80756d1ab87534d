#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vardel {

class TTzDbf;

// The rows reports and labels print from, kept apart from the table component so that a layout
// can be tested on rows built in memory, and so that the banded engine, which lays out a whole
// group before it knows the group's page count, can go over the rows twice.

// One row of report data: field values by name, ANSI text exactly as stored (blank-padded).
// Names are compared without case, as the table's own field names are.
class ReportRow {
public:
    ReportRow() = default;
    ReportRow(std::shared_ptr<const std::vector<std::string>> names,
              std::vector<std::string> values, uint32_t recNo = 0, bool deleted = false);
    // A row built in memory, for windows that make their rows themselves and for tests.
    static ReportRow of(std::initializer_list<std::pair<std::string, std::string>> fields);

    // The stored text of a field. REQUIRES: the row has the field, else throws std::out_of_range.
    const std::string& text(std::string_view name) const;
    // The text without trailing blanks.
    std::string trimmed(std::string_view name) const;
    // A logical field: true for "T", "t", "Y" or "y".
    bool flag(std::string_view name) const;
    bool has(std::string_view name) const { return indexOf(name) >= 0; }

    uint32_t recNo() const { return recNo_; }
    bool deleted() const { return deleted_; }

private:
    int indexOf(std::string_view name) const;

    std::shared_ptr<const std::vector<std::string>> names_;
    std::vector<std::string> values_;
    uint32_t recNo_ = 0;
    bool deleted_ = false;
};

// Reads the table's visible rows in its current order and filter into memory: from the first
// row, or from the current row onward. The cursor is left at the end, as walking the table
// leaves it; records marked deleted come along with their mark unless skipDeleted.
enum class RowsFrom { first, current };
std::vector<ReportRow> readReportRows(TTzDbf& table, RowsFrom from = RowsFrom::first,
                                      bool skipDeleted = false);

// A forward-only walk over rows, for the label printer: it starts at a current row, reads its
// fields and moves on until the end.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual bool atEnd() = 0;
    virtual void next() = 0;
    // The stored text of a field of the current row.
    virtual std::string field(std::string_view name) = 0;
};

// The table itself from its current row onward, in its current order and filter.
class TableRowSource : public RowSource {
public:
    explicit TableRowSource(TTzDbf& table) : table_(table) {}
    bool atEnd() override;
    void next() override;
    std::string field(std::string_view name) override;

private:
    TTzDbf& table_;
};

// Rows held in memory, from the first.
class MemoryRowSource : public RowSource {
public:
    explicit MemoryRowSource(const std::vector<ReportRow>& rows) : rows_(rows) {}
    bool atEnd() override { return position_ >= rows_.size(); }
    void next() override { ++position_; }
    std::string field(std::string_view name) override { return rows_.at(position_).text(name); }
    const ReportRow& row() const { return rows_.at(position_); }

private:
    const std::vector<ReportRow>& rows_;
    std::size_t position_ = 0;
};

}  // namespace vardel
