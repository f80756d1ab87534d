/*
 * Helpers behind every dbftool test: they write and read files in the per-test folder and run the
 * tool's entry point in-process. Output and error text are captured into strings instead of the
 * real streams.
 */
#include "ToolTestSupport.h"

#include <fstream>
#include <sstream>

namespace vardel::dbftool::testing {

void ToolTest::writeFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ToolTest::readFile(const std::string& name) const
{
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

RunResult ToolTest::run(const std::vector<std::string>& args) const
{
    std::vector<std::string> resolved = args;
    // Index 0 is the command word and is never rewritten. A bare name such as "dogs.dbf" becomes a
    // path in the test folder, while ".dbf" alone (4 characters) or any name containing '/' is
    // left as given.
    for (std::size_t i = 1; i < resolved.size(); ++i) {
        const std::string& a = resolved[i];
        bool fileName = a.size() > 4 && (a.ends_with(".dbf") || a.ends_with(".mdx") ||
                                         a.ends_with(".csv") || a.ends_with(".txt"));
        if (fileName && a.find('/') == std::string::npos)
            resolved[i] = path(a);
    }
    std::ostringstream out;
    std::ostringstream err;
    int status = dbftool::run(resolved, out, err);
    return RunResult{status, out.str(), err.str()};
}

std::string ToolTest::ok(const std::vector<std::string>& args) const
{
    RunResult result = run(args);
    // EXPECT rather than ASSERT, so a failed command marks the test failed but the caller still
    // gets its output.
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
}

void ToolTest::makeDogs(const std::string& csv) const
{
    // Each line of the field file is name, type, width, decimals. This fixes REG and NAME at
    // widths 10 and 20, which the key and eval tests rely on.
    writeFile("dogs.txt",
              "reg, C, 10, 0\nname, C, 20, 0\namount, N, 6, 2\nseen, D, 8, 0\nchamp, L, 1, 0\n");
    writeFile("dogs.csv", csv);
    ok({"create", "dogs.dbf", "dogs.txt"});
    ok({"import", "dogs.dbf", "dogs.csv"});
}

std::vector<std::string> lines(const std::string& text)
{
    // getline drops the final newline, so "a\nb\n" gives two elements and an empty text gives
    // none.
    std::vector<std::string> result;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        result.push_back(line);
    return result;
}

}  // namespace vardel::dbftool::testing
