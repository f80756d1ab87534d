#pragma once

#include "DbfTool.h"
#include "MdxLayout.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vardel {
class ETableError;
class TTzDbf;
}  // namespace vardel

namespace vardel::dbftool {

// Wrong arguments: the run prints the usage text and exits with 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A refusal of the tool itself (bad input file); the run prints it and exits with 1.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError unless there are `min` to `max` arguments.
void requireArgs(const Args& args, std::size_t min, std::size_t max);

// A table opened exclusively, read-only when `readOnly`; a missing file is an error, never
// created. A snapshot takes no lock and counts the complete records the file holds, since the
// program holding the table writes the count into the header only when it flushes.
std::unique_ptr<TTzDbf> openTable(const std::string& path, bool readOnly, bool snapshot = false);

// Removes "--snapshot" from the arguments; when it was there, says on `err` that the result is
// a snapshot of the table (the first argument left) and returns true.
bool takeSnapshotOption(Args& args, std::ostream& err);

// A table opened read-only with an index file open and a tag chosen; returns the tag's
// position in the index.
int openWithTag(TTzDbf& table, const std::string& indexPath, const std::string& tagName);

// The whole file as bytes; ToolError when it cannot be read.
std::string readFile(const std::string& path);

// Stored bytes (storage code page) as UTF-8.
std::string storedToUtf8(const std::string& stored);

std::string trimRight(const std::string& text);
std::string trimBoth(const std::string& text);

// A record number argument: digits only, at least 1; UsageError otherwise.
uint32_t parseRecordNumber(const std::string& text);

// A key as text: character keys from the storage code page as UTF-8, number and date keys
// (binary) in hexadecimal.
std::string keyText(const mdx::TagHeader& header, const unsigned char* key);

// A table error on one line: "Error # <code> (<code text>): <detail>".
std::string oneLine(const ETableError& error);

}  // namespace vardel::dbftool
