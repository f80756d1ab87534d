#pragma once

// A small table for expression tests: a schema with the field kinds the program's keys and
// filters use, and a builder for record bytes laid out as a table file holds them.

#include "CaseName.h"
#include "Expression.h"
#include "FieldInfo.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vardel::exprtest {

// A run of blanks, as keys and padded texts hold them.
inline std::string blanks(std::size_t count)
{
    return std::string(count, ' ');
}

inline FieldSchema expressionTestSchema()
{
    struct Def {
        const char* name;
        char type;
        int length;
        int decimals;
    };
    static constexpr Def kFields[] = {
        {"LAST", 'C', 20, 0},     {"FIRST", 'C', 30, 0},   {"SHOW_NUM", 'N', 5, 0},
        {"DAY", 'C', 1, 0},       {"TRIAL", 'C', 1, 0},    {"DB_KEY", 'C', 4, 0},
        {"SRT_SCORE", 'N', 6, 2}, {"SRT_TIME", 'N', 7, 2}, {"SRT_TIE", 'N', 10, 0},
        {"OBED", 'L', 1, 0},      {"RALLY", 'L', 1, 0},    {"STORED", 'L', 1, 0},
        {"SHOW_DATE", 'D', 8, 0}, {"CITY", 'C', 12, 0},    {"AMOUNT", 'N', 8, 2},
    };
    FieldSchema schema;
    int offset = 1;  // byte 0 is the deletion flag
    for (const Def& def : kFields) {
        schema.push_back({def.name, def.type, def.length, def.decimals, offset});
        offset += def.length;
    }
    return schema;
}

// Record bytes for a schema, all blank until set.
class RecordBuilder {
public:
    explicit RecordBuilder(FieldSchema schema) : schema_(std::move(schema))
    {
        std::size_t length = 1;
        for (const FieldInfo& field : schema_)
            length += static_cast<std::size_t>(field.length);
        bytes_.assign(length, ' ');
    }

    // Stores text as a table file does: numbers right-aligned, everything else left-aligned,
    // cut at the field width.
    RecordBuilder& set(std::string_view name, std::string_view text)
    {
        const FieldInfo& field = schema_.at(static_cast<std::size_t>(findField(schema_, name)));
        std::string stored(static_cast<std::size_t>(field.length), ' ');
        std::string_view cut = text.substr(0, stored.size());
        std::size_t at = field.type == 'N' ? stored.size() - cut.size() : 0;
        stored.replace(at, cut.size(), cut);
        bytes_.replace(static_cast<std::size_t>(field.offset), stored.size(), stored);
        return *this;
    }

    RecordBuilder& setNumber(std::string_view name, double value)
    {
        const FieldInfo& field = schema_.at(static_cast<std::size_t>(findField(schema_, name)));
        return set(name, formatNumber(value, field.length, field.decimals));
    }

    RecordBuilder& markDeleted(bool deleted = true)
    {
        bytes_[0] = deleted ? '*' : ' ';
        return *this;
    }

    RecordContext context(uint32_t recNo) const { return {bytes_.data(), recNo, false}; }
    const std::string& bytes() const { return bytes_; }
    const FieldSchema& schema() const { return schema_; }

private:
    FieldSchema schema_;
    std::string bytes_;
};

// The record most value tests run on (record number 7).
inline RecordBuilder standardRecord()
{
    RecordBuilder record(expressionTestSchema());
    record.set("LAST", "Smith")
        .set("FIRST", "Ann")
        .setNumber("SHOW_NUM", 38)
        .set("DAY", "1")
        .set("TRIAL", "2")
        .set("DB_KEY", "A1A2")
        .setNumber("SRT_SCORE", 98.5)
        .setNumber("SRT_TIME", 35.27)
        .setNumber("SRT_TIE", 3)
        .set("OBED", "T")
        .set("RALLY", "F")
        .set("STORED", "T")
        .set("SHOW_DATE", "20250314")  // a Friday
        .set("CITY", "Z\xFCrich")      // u with diaeresis in 1252
        .setNumber("AMOUNT", 12.5);
    return record;
}

constexpr uint32_t kStandardRecNo = 7;

// One expression with the text its value must give.
struct TextCase {
    const char* name;
    const char* expression;
    std::string expected;
};

// Parses and evaluates a case on the standard record and compares Expression::toText.
class TextCaseTest : public ::testing::TestWithParam<TextCase> {
protected:
    void check()
    {
        const TextCase& c = GetParam();
        SCOPED_TRACE(c.expression);
        RecordBuilder record = standardRecord();
        std::unique_ptr<Expression> expression;
        ASSERT_NO_THROW(expression = Expression::parse(c.expression, record.schema()));
        const Value& value = expression->evaluate(record.context(kStandardRecNo));
        EXPECT_EQ(value.type, expression->resultType());
        EXPECT_EQ(Expression::toText(value), c.expected);
    }
};

}  // namespace vardel::exprtest
