#pragma once

// Table file layout (all integers little-endian):
//
//   prologue, 32 bytes
//     0  version (0x03)          1  year - 1900, month, day of the last update
//     4  record count (u32)      8  header length (u16)   10  record length (u16)
//    12  16 bytes: zero when created; 16..27 are never changed afterwards
//    28  production index flag   29  three zero bytes
//   field descriptors, 32 bytes each
//     0  name, NUL padded (11)   11  type letter   12  four zero bytes
//    16  length                  17  decimals      18  fourteen zero bytes
//   0x0D
//   records: deletion flag ('*' or blank), then the fields at their widths
//   0x1A

#include "DbfDate.h"
#include "FieldInfo.h"

#include <array>
#include <cstdint>
#include <string>

namespace vardel {

constexpr std::size_t kPrologueSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kFieldNameSize = 11;
constexpr std::size_t kPreservedOffset = 16;  // bytes 16..27 are read back before every rewrite
constexpr std::size_t kPreservedSize = 12;
constexpr std::size_t kIndexFlagOffset = 28;
constexpr unsigned char kVersionDbase3 = 0x03;
constexpr char kHeaderTerminator = 0x0D;
constexpr char kEndOfFile = 0x1A;
constexpr char kDeletedFlag = '*';
constexpr char kLiveFlag = ' ';
constexpr int kMaxFields = 255;

struct Prologue {
    unsigned char version = kVersionDbase3;
    DbfDate lastUpdate;
    uint32_t recordCount = 0;
    uint16_t headerLength = 0;
    uint16_t recordLength = 0;
    std::array<unsigned char, 16> reserved{};  // bytes 12..27 as found
    unsigned char productionIndex = 0;
    std::array<unsigned char, 3> tail{};

    void encodeTo(unsigned char* out) const;  // exactly kPrologueSize bytes
    static Prologue decodeFrom(const unsigned char* in);
};

void encodeDescriptor(const FieldInfo& field, unsigned char* out);  // kDescriptorSize bytes
// Name (up to the first NUL, at most 10, upper-cased), type, length and decimals; offset is
// left for the caller, who knows the running sum.
FieldInfo decodeDescriptor(const unsigned char* in);

uint16_t readU16(const unsigned char* in);
uint32_t readU32(const unsigned char* in);
void writeU16(unsigned char* out, uint16_t value);
void writeU32(unsigned char* out, uint32_t value);

}  // namespace vardel
