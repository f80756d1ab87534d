#pragma once

// Reads PDF files back with poppler's command-line tools, an implementation independent of the
// one that wrote them.

#include <cstdio>
#include <filesystem>
#include <string>

namespace vardel::testing {

inline std::string commandOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    ::pclose(pipe);
    return output;
}

inline std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

// The text of one page (1-based) laid out as on paper.
inline std::string pdfPageText(const std::filesystem::path& pdf, int page)
{
    const std::string n = std::to_string(page);
    return commandOutput("pdftotext -layout -f " + n + " -l " + n + " " + quoted(pdf) + " -");
}

inline std::string pdfInfo(const std::filesystem::path& pdf)
{
    return commandOutput("pdfinfo " + quoted(pdf));
}

inline std::string pdfFonts(const std::filesystem::path& pdf)
{
    return commandOutput("pdffonts " + quoted(pdf));
}

// Every word of the file with its box in points, as pdftotext -bbox writes it (HTML lines
// `<word xMin="..." yMin="..." xMax="..." yMax="...">text</word>`).
inline std::string pdfWordBoxes(const std::filesystem::path& pdf)
{
    return commandOutput("pdftotext -bbox " + quoted(pdf) + " -");
}

}  // namespace vardel::testing
