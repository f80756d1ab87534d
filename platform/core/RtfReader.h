#pragma once

#include "RichText.h"

#include <filesystem>
#include <string>

namespace vardel {

// Reads RTF into a RichText document: \b, \i, \fs, \plain, \par, \line, \tab, \pard, \tx, \ql,
// \qc, \qr, \qj, groups, \'hh escapes taken as 1252 bytes and \uN (1252 where it has the
// character, else '?') with its \ucN fallback skipped. Font, colour and style tables, document
// information, pictures and every \* destination are skipped; unknown control words are ignored.
// Malformed input (unbalanced braces, truncated escapes, stray bytes) never throws: what can be
// read is returned. Text without any paragraph mark becomes the last paragraph.
class RtfReader {
public:
    static RichText read(const std::string& rtf);
    // Throws std::runtime_error naming the path when the file cannot be read.
    static RichText readFile(const std::filesystem::path& path);
};

}  // namespace vardel
