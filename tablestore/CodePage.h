#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vardel {

// A single-byte code page as the Unicode code point of each byte (0 where undefined).
struct CodePage {
    int number;
    std::array<char32_t, 256> unicode;
};

const CodePage& codePage437();
const CodePage& codePage1252();

// Translates text between the memory code page ("ANSI", 1252 by default) and the storage code
// page ("OEM", 437 by default) through two 256-byte tables. A character the other page lacks
// becomes its closest plain letter or sign, or '?'.
class CodePageTranslator {
public:
    CodePageTranslator(const CodePage& memory, const CodePage& storage);

    void toStorage(char* text, std::size_t length) const { apply(toStorage_, text, text, length); }
    void toMemory(char* text, std::size_t length) const { apply(toMemory_, text, text, length); }
    // Translates `length` stored bytes at `from` into `to`, in one pass.
    void copyToMemory(const char* from, char* to, std::size_t length) const
    {
        apply(toMemory_, from, to, length);
    }
    std::string toStorage(std::string text) const;
    std::string toMemory(std::string text) const;

    // The translation of the processors without the wide byte permute, which the faster path
    // must match (the tests compare both on every machine).
    void copyToMemoryPortably(const char* from, char* to, std::size_t length) const
    {
        applyPortable(toMemory_, from, to, length);
    }

    unsigned char storageByte(unsigned char memoryByte) const { return toStorage_[memoryByte]; }
    unsigned char memoryByte(unsigned char storedByte) const { return toMemory_[storedByte]; }

    // The translator every table uses unless told otherwise: 1252 in memory, 437 on disk.
    static const CodePageTranslator& standard();
    // Switches the pair for tables opened from now on (the program sets it once at start).
    static void setStandard(const CodePage& memory, const CodePage& storage);

private:
    using Table = std::array<unsigned char, 256>;
    static void apply(const Table& table, const char* from, char* to, std::size_t length);
    static void applyPortable(const Table& table, const char* from, char* to, std::size_t length);
    static Table build(const CodePage& from, const CodePage& to);

    Table toStorage_;
    Table toMemory_;
};

// The Windows-1252 upper- and lower-case mappings (accented letters included).
unsigned char upperAnsi(unsigned char c);
unsigned char lowerAnsi(unsigned char c);

// UTF-8 <-> 1252 for the edges of the program (command-line tool, user interface). A character
// 1252 cannot hold becomes '?'.
std::string ansiToUtf8(const std::string& ansi);
std::string utf8ToAnsi(const std::string& utf8);

}  // namespace vardel
