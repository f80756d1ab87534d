#pragma once

#include <string>

namespace vardel {

// The names of a show's files, made here only: its entry table in shows/ and its folder in
// catdata/.

inline constexpr const char* kShowFilePrefix = "QRB-";
inline constexpr const char* kShowDataFolderPrefix = "cat";

// "QRB-" + the show number in five digits + "-" + the date text with every "/" made "-" + ".dbf".
std::string showFileName(int showNumber, const std::string& dateText);

// "QRB-" + the show number in five digits + "-": how every entry table of that show begins.
std::string showFileNamePrefix(int showNumber);

// "cat" + the show number in five digits: the show's folder in catdata/.
std::string showDataFolderName(int showNumber);

// The show number of a show file name: its first four characters dropped, the text up to the
// next "-" read as a whole number (0 when there is none).
int showNumberFromFileName(const std::string& fileName);

// The show number of a name that begins with `prefix` followed by digits ("QRB-00038-...",
// "cat00038"); 0 for any other name.
int showNumberAfterPrefix(const std::string& name, const std::string& prefix);

}  // namespace vardel
