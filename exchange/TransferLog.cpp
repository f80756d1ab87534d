// The small text file that says which show a transfer disk belongs to.

#include "TransferLog.h"

#include "ProgramFolders.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace vardel {

namespace {

// Builds and reads the three-line transfer log. Each line is key=value, dates carry '-' in place
// of '/', and the reader cuts each value to a fixed width, so the text transferLogText writes
// parses back into the same fields.
std::string dashedDate(std::string date)
{
    std::replace(date.begin(), date.end(), '/', '-');
    return date;
}

std::optional<std::string> valueOf(const std::string& line, std::size_t length)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    // substr stops at the string's end, so a shorter value is kept whole and a longer one is cut:
    // "ShowNumber=0003812" with length 5 gives "00038".
    return line.substr(equals + 1, length);
}

}  // namespace

std::filesystem::path transferFolderOf(const std::filesystem::path& driveRoot)
{
    return driveRoot / kTransferFolderName;
}

std::string transferLogText(int showNumber, const std::string& showDateText,
                            const std::string& programVersion)
{
    return "ShowNumber=" + showNumberText(showNumber) + "\r\n" +
           "ShowDate=" + dashedDate(showDateText) + "\r\n" + "ProgramVersion=" + programVersion +
           "\r\n";
}

std::optional<TransferLog> parseTransferLog(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    // Only the first three lines are read, and a trailing CR is dropped so that CR LF files parse.
    while (lines.size() < 3 && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    if (lines.size() < 3)
        return std::nullopt;
    const auto number = valueOf(lines[0], 5);
    const auto date = valueOf(lines[1], 10);
    const auto version = valueOf(lines[2], 8);
    if (!number || !date || !version)
        return std::nullopt;
    return TransferLog{*number, dashedDate(*date), *version};
}

int transferLogShowNumber(const TransferLog& log)
{
    int number = 0;
    const char* begin = log.showNumber.data();
    const char* end = begin + log.showNumber.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole text must be digits: "00038" gives 38, while "" or "38 " give 0.
    return error == std::errc() && stop == end ? number : 0;
}

}  // namespace vardel
