#pragma once

#include <filesystem>
#include <string>

namespace vardel {

class Tdmod;

// "QRB-" + the show number in five digits + "-" + the date text with every "/" made "-" + ".dbf".
std::string showFileName(int showNumber, const std::string& dateText);

// The show number of a show file name: its first four characters dropped, the text up to the
// next "-" read as a whole number (0 when there is none).
int showNumberFromFileName(const std::string& fileName);

enum class ShowFileVersion { Current, Previous, Unreadable };

// A show file of this version has record length 450 in its header (bytes 10-11).
ShowFileVersion showFileVersion(const std::filesystem::path& file);

// The number for a new show: one above the highest in the show dates table, and above every
// show that still has an entry table in shows/ or a folder in catdata/, so a new show never
// takes over another show's files after the show dates were removed.
int nextShowNumber(Tdmod& dmod);

}  // namespace vardel
