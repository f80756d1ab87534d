/*
 * Helpers shared by the commands. Argument counts and record numbers are checked by throwing
 * UsageError, tables and tags are opened through TTzDbf, and whole files are read. Stored bytes,
 * index keys and table errors are turned into printable single-line text.
 */
#include "ToolSupport.h"

#include "CodePage.h"
#include "TTzDbf.h"
#include "TableError.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace vardel::dbftool {

void requireArgs(const Args& args, std::size_t min, std::size_t max)
{
    if (args.size() < min || args.size() > max)
        throw UsageError("wrong number of arguments");
}

std::unique_ptr<TTzDbf> openTable(const std::string& path, bool readOnly, bool snapshot)
{
    auto table = std::make_unique<TTzDbf>("vardel-dbf");
    table->CreateIfNotFound = false;
    table->ReadOnly = readOnly;
    table->Snapshot = snapshot;
    // The header count is corrected only for snapshots, whose header may lag behind the records
    // written.
    table->AutoFixRecCount = snapshot;
    table->SetExclusive(true);
    table->SetDbfFileName(path);
    table->Open();
    return table;
}

int openWithTag(TTzDbf& table, const std::string& indexPath, const std::string& tagName)
{
    // The index file is opened before a tag is chosen from it, and the tag's position is then
    // looked up by name.
    table.SetIndexTo(indexPath);
    table.SetOrderToTag(tagName);
    return table.Index()->findTag(tagName);
}

bool takeSnapshotOption(Args& args, std::ostream& err)
{
    // Only the first "--snapshot" is removed.
    auto option = std::find(args.begin(), args.end(), "--snapshot");
    if (option == args.end())
        return false;
    args.erase(option);
    // After the removal the first argument is the table path. When no argument remains, no warning
    // is printed but true is still returned.
    if (!args.empty())
        err << "vardel-dbf: snapshot of " << args.front()
            << " read without its lock; it may be mid-write\n";
    return true;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ToolError("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string storedToUtf8(const std::string& stored)
{
    // Translates from the storage code page to the in-memory form, then from that to UTF-8.
    return ansiToUtf8(CodePageTranslator::standard().toMemory(stored));
}

std::string trimRight(const std::string& text)
{
    std::size_t end = text.find_last_not_of(' ');
    // An empty or all-blank text gives an empty string. Only spaces are trimmed.
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string trimBoth(const std::string& text)
{
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

uint32_t parseRecordNumber(const std::string& text)
{
    // At most nine digits always fits in 32 bits, so stoul cannot fail or overflow here. Leading
    // zeros are accepted: "007" gives 7.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError("not a record number: " + text);
    uint32_t n = static_cast<uint32_t>(std::stoul(text));
    if (n == 0)
        throw UsageError("record numbers start at 1");
    return n;
}

std::string oneLine(const ETableError& error)
{
    std::string text = error.what();
    std::size_t lineBreak = text.find('\n');
    // Only the first line break is replaced. For example, "A\nB\nC" becomes "A: B\nC".
    return lineBreak == std::string::npos ? text : text.replace(lineBreak, 1, ": ");
}

std::string keyText(const mdx::TagHeader& header, const unsigned char* key)
{
    std::string bytes(reinterpret_cast<const char*>(key),
                      static_cast<std::size_t>(header.keyLength));
    // Only 'C' keys become text. Any other key type prints two lowercase hex digits per byte, so
    // bytes 0x0A 0xFF give "0aff".
    if (header.keyType == 'C')
        return storedToUtf8(bytes);
    std::string hex;
    for (unsigned char b : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    return hex;
}

}  // namespace vardel::dbftool
