// Any bytes as an expression over a small fixed table. Parsing gives an expression or
// ExpressionError; evaluating gives a value of the parsed result type or ETableError. Anything
// else (a crash, a sanitizer report, a hang, another exception) is a finding.

#include "Expression.h"
#include "TableError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using vardel::FieldSchema;
using vardel::RecordContext;

const FieldSchema& fuzzSchema()
{
    // name, type, length, decimals, offset (byte 0 is the deletion flag)
    static const FieldSchema schema = {
        {"NAME", 'C', 10, 0, 1}, {"NUM", 'N', 6, 2, 11},  {"FLAG", 'L', 1, 0, 17},
        {"WHEN", 'D', 8, 0, 18}, {"CODE", 'C', 3, 0, 26}, {"COUNT", 'N', 4, 0, 29},
    };
    return schema;
}

const std::string& fuzzRecord()
{
    //                                 NAME      NUM   F WHEN    COD COUNT
    static const std::string record = "*Smith\xE9    -12.50T20250314A1   38";
    return record;
}

void evaluateOn(vardel::Expression& expression, const RecordContext& record)
{
    try {
        const vardel::Value& value = expression.evaluate(record);
        if (value.type != expression.resultType())
            std::abort();
        (void)vardel::Expression::toText(value);
    } catch (const vardel::ETableError&) {
        // division by zero: an ordinary evaluation error
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // Errors must be thrown, never end the process through the default handler.
    static const vardel::ReportingOff quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<vardel::Expression> expression;
    try {
        expression = vardel::Expression::parse(text, fuzzSchema());
    } catch (const vardel::ExpressionError&) {
        return 0;
    }
    const std::string& record = fuzzRecord();
    evaluateOn(*expression, RecordContext{record.data(), 7, false});
    evaluateOn(*expression, RecordContext{record.data(), 8, true});
    evaluateOn(*expression, RecordContext{nullptr, 0, false});
    evaluateOn(*expression, RecordContext{record.data(), 7, false});
    return 0;
}
