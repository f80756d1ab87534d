/*
 * Implements SettingsFile over a vector of lines: each read and write uses the open batch's lines
 * or reads the file afresh, and locate scans them for the first matching section, the first
 * matching key inside it and where that section ends. Writes edit the vector in place, then either
 * mark the batch changed or replace the file through a temporary file, fsync and rename. Batch
 * controls that state: the outermost one loads the lines, commit writes them once, and its
 * destructor drops whatever was not committed.
 */
#include "SettingsFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace vardel {

namespace {

std::string_view trimmedView(std::string_view text)
{
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::string trimmed(std::string_view text)
{
    return std::string(trimmedView(text));
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Case folding covers ASCII a to z only; every other byte must match exactly.
        char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
        char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

// The section a line opens, if it is a "[name]" line. Views into the line: a save scans the
// whole file once per key, so nothing is copied.
std::optional<std::string_view> sectionOf(std::string_view line)
{
    std::string_view text = trimmedView(line);
    // "[ Main ]" opens "Main"; "[]" opens a section with an empty name.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return std::nullopt;
    return trimmedView(text.substr(1, text.size() - 2));
}

// The key of a "key=value" line, and where its value starts.
std::optional<std::string_view> keyOf(std::string_view line, std::size_t& valueAt)
{
    std::size_t equals = line.find('=');
    // A line such as "[a=b]" is a section header, not a key.
    if (equals == std::string_view::npos || sectionOf(line))
        return std::nullopt;
    std::string_view key = trimmedView(line.substr(0, equals));
    // A key starting with ';' is a comment line, which stays in the file but is never matched.
    if (key.empty() || key.front() == ';')
        return std::nullopt;
    valueAt = equals + 1;
    return key;
}

struct Position {
    std::size_t sectionLine = std::string::npos;  // the "[section]" line
    std::size_t keyLine = std::string::npos;      // the "key=value" line
    std::size_t sectionEnd = std::string::npos;   // the line after the section's last line
};

Position locate(const std::vector<std::string>& lines, const std::string& section,
                const std::string& key)
{
    Position at;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = sectionOf(lines[i])) {
            if (at.sectionLine != std::string::npos) {
                // Stops at the header after the matched section, so a later section of the same
                // name is never seen.
                at.sectionEnd = i;
                return at;
            }
            if (sameName(*name, section))
                at.sectionLine = i;
            continue;
        }
        std::size_t valueAt = 0;
        // Key lines before the section header, and any repeat of the key after the first match,
        // are skipped.
        if (at.sectionLine != std::string::npos && at.keyLine == std::string::npos) {
            if (auto name = keyOf(lines[i], valueAt); name && sameName(*name, key))
                at.keyLine = i;
        }
    }
    // With no header after it, the matched section runs to the end of the file.
    if (at.sectionLine != std::string::npos)
        at.sectionEnd = lines.size();
    return at;
}

// Counts successful replacements made by every SettingsFile in the process.
std::atomic<std::uint64_t> rewriteCount{0};

}  // namespace

SettingsFile::Batch::Batch(SettingsFile& file) : file_(file), outermost_(!file.batch_)
{
    // A nested batch leaves the open lines alone; only the outermost owner writes or drops them.
    if (outermost_) {
        file_.batch_ = file_.readLines();
        file_.batchChanged_ = false;
    }
}

SettingsFile::Batch::~Batch()
{
    // Drops uncommitted lines, so the next read goes back to the file as it stands.
    if (outermost_)
        file_.batch_.reset();
}

void SettingsFile::Batch::commit()
{
    if (!outermost_ || !file_.batch_)
        return;
    std::vector<std::string> lines = std::move(*file_.batch_);
    bool changed = file_.batchChanged_;
    // The batch is closed before writing, so a throwing write leaves no batch open and a second
    // commit does nothing.
    file_.batch_.reset();
    // A batch with no writes costs no rewrite.
    if (changed)
        file_.writeLines(lines);
}

std::uint64_t SettingsFile::rewrites()
{
    return rewriteCount.load();
}

const std::vector<std::string>& SettingsFile::currentLines(std::vector<std::string>& scratch) const
{
    if (batch_)
        return *batch_;
    // The result may refer to scratch, which the caller must keep alive while it uses the lines.
    scratch = readLines();
    return scratch;
}

std::vector<std::string> SettingsFile::readLines() const
{
    std::vector<std::string> lines;
    // A missing or unreadable file yields no lines, which every read turns into its default.
    std::ifstream in(path_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Strips the carriage return of CRLF lines, the form writeLines saves.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void SettingsFile::writeLines(const std::vector<std::string>& lines)
{
    std::filesystem::path temporary = path_;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the file is reopened for fsync and renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << "\r\n";
        out.flush();
        if (!out)
            throw std::runtime_error("Cannot write " + path_.string());
    }
    // The data reaches the disk before the rename makes it the settings file.
    int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    std::error_code error;
    std::filesystem::rename(temporary, path_, error);
    if (error) {
        // The temporary file is removed before the exception is thrown.
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("Cannot write " + path_.string());
    }
    ++rewriteCount;
}

std::string SettingsFile::ReadString(const std::string& section, const std::string& key,
                                     const std::string& fallback) const
{
    std::vector<std::string> scratch;
    const std::vector<std::string>& lines = currentLines(scratch);
    Position at = locate(lines, section, key);
    if (at.keyLine == std::string::npos)
        return fallback;
    std::size_t valueAt = 0;
    // Run again only to find where the value starts; "Top = 5 " reads as "5", and a present but
    // empty value returns empty, not the fallback.
    keyOf(lines[at.keyLine], valueAt);
    return trimmed(std::string_view(lines[at.keyLine]).substr(valueAt));
}

int SettingsFile::ReadInteger(const std::string& section, const std::string& key,
                              int fallback) const
{
    std::string text = ReadString(section, key, std::string());
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty, out of range, or followed by other text such as "12px" reads the fallback; from_chars
    // also rejects a leading '+'.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return fallback;
    return value;
}

bool SettingsFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const
{
    std::string text = ReadString(section, key, std::string());
    // Matching goes through sameName, so "TRUE" and "Off" count; a missing key reads as empty and
    // falls to the default.
    for (const char* yes : {"1", "true", "yes", "on"})
        if (sameName(text, yes))
            return true;
    for (const char* no : {"0", "false", "no", "off"})
        if (sameName(text, no))
            return false;
    return fallback;
}

bool SettingsFile::SectionExists(const std::string& section) const
{
    std::vector<std::string> scratch;
    // No key can match the empty key, since keyOf rejects empty keys, so only the header is
    // tested.
    return locate(currentLines(scratch), section, std::string()).sectionLine != std::string::npos;
}

void SettingsFile::WriteString(const std::string& section, const std::string& key,
                               const std::string& value)
{
    std::vector<std::string> scratch;
    // Edits go straight into the batch's lines, or into a fresh copy of the file.
    std::vector<std::string>& lines = batch_ ? *batch_ : (scratch = readLines());
    Position at = locate(lines, section, key);
    std::string line = key + "=" + value;
    if (at.keyLine != std::string::npos) {
        // The whole line is replaced, so the key takes the caller's spelling and the old spacing
        // is lost.
        lines[at.keyLine] = line;
    } else if (at.sectionLine != std::string::npos) {
        // After the section's last key, before any blank lines that separate it from the next.
        std::size_t insertAt = at.sectionEnd;
        // With [A], x=1, blank, [B], sectionEnd is 3 and insertAt steps back to 2, giving [A],
        // x=1, y=2, blank, [B]; it never moves above the line after the header.
        while (insertAt > at.sectionLine + 1 && trimmed(lines[insertAt - 1]).empty())
            --insertAt;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
    } else {
        // A new section goes at the end, after one blank line unless the file is empty or already
        // ends in a blank line.
        if (!lines.empty() && !trimmed(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(line);
    }
    if (batch_)
        batchChanged_ = true;
    else
        writeLines(lines);
}

void SettingsFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void SettingsFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    // "1" and "0" are what ReadBool reads back as true and false.
    WriteString(section, key, value ? "1" : "0");
}

}  // namespace vardel
