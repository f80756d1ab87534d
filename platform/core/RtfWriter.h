#pragma once

#include "RichText.h"

#include <filesystem>
#include <string>

namespace vardel {

// Writes a RichText document as RTF in code page 1252:
//
//   {\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}\n
//   \pard\ql\tx3000 \b\i0\fs20 Title\par\n        one line per paragraph: \pard, alignment,
//   \pard\ql\par\n                                tab stops in twips, then the runs
//   }
//
// A run states the whole character format before its first text and only what changed after;
// "\", "{" and "}" are escaped, a tab is \tab and a byte from 0x80 is \'hh.
class RtfWriter {
public:
    static std::string write(const RichText& document);
    // Throws std::runtime_error naming the path when the file cannot be written.
    static void writeFile(const RichText& document, const std::filesystem::path& path);
};

}  // namespace vardel
