/*
 * The index command reads each argument after the table and index paths as one tag definition. The
 * table then builds the index file from all of these tags in one MakeIndex call.
 */
#include "TTzDbf.h"
#include "ToolSupport.h"

namespace vardel::dbftool {

namespace {

// "TAG=EXPR" ascending or "-TAG=EXPR" descending.
TagDefinition parseTagArgument(const std::string& text)
{
    TagDefinition tag;
    // A leading minus means descending and is not part of the tag name, so "-NAME=X" gives tag
    // NAME.
    tag.descending = !text.empty() && text.front() == '-';
    std::string body = tag.descending ? text.substr(1) : text;
    std::size_t equals = body.find('=');
    // An empty name, an empty expression or a missing '=' is refused: "=X", "T=" and "T" all raise
    // UsageError.
    if (equals == std::string::npos || equals == 0 || equals + 1 == body.size())
        throw UsageError("a tag is written TAG=EXPR or -TAG=EXPR, not " + text);
    tag.name = body.substr(0, equals);
    tag.keyExpression = body.substr(equals + 1);
    return tag;
}

}  // namespace

int buildIndex(const Args& args, std::ostream& /*out*/, std::ostream& /*err*/)
{
    // At least one tag must be given, and at most mdx::kMaxTags tags after the two paths.
    requireArgs(args, 3, 2 + mdx::kMaxTags);
    TagDefinitions tags;
    for (std::size_t i = 2; i < args.size(); ++i)
        tags.push_back(parseTagArgument(args[i]));
    std::unique_ptr<TTzDbf> table = openTable(args[0], false);
    table->MakeIndex(tags, args[1]);
    table->Close();
    return 0;
}

}  // namespace vardel::dbftool
