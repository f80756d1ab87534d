/*
 * Converts the table prologue and each field descriptor between their in-memory structs and the
 * fixed 32-byte on-disk forms, using the little-endian integer helpers at the top. Encoding
 * zero-fills the output first, so any byte not set explicitly is written as zero. The reserved
 * bytes and the tail are copied through unchanged, so decoding a prologue and encoding it again
 * keeps them as found.
 */
#include "DbfHeader.h"

#include "CodePage.h"

#include <cstring>

namespace vardel {

uint16_t readU16(const unsigned char* in)
{
    // The bytes are little-endian; for example, {0x41, 0x01} reads as 0x0141, which is 321.
    return static_cast<uint16_t>(in[0] | (in[1] << 8));
}

uint32_t readU32(const unsigned char* in)
{
    return static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) |
           (static_cast<uint32_t>(in[2]) << 16) | (static_cast<uint32_t>(in[3]) << 24);
}

void writeU16(unsigned char* out, uint16_t value)
{
    out[0] = static_cast<unsigned char>(value & 0xFF);
    out[1] = static_cast<unsigned char>(value >> 8);
}

void writeU32(unsigned char* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

void Prologue::encodeTo(unsigned char* out) const
{
    std::memset(out, 0, kPrologueSize);
    out[0] = version;
    // An empty date leaves bytes 1..3 as zero. Otherwise the year is stored as its offset from
    // 1900, in one byte.
    if (!lastUpdate.isEmpty()) {
        out[1] = static_cast<unsigned char>(lastUpdate.year() - 1900);
        out[2] = static_cast<unsigned char>(lastUpdate.month());
        out[3] = static_cast<unsigned char>(lastUpdate.day());
    }
    writeU32(out + 4, recordCount);
    writeU16(out + 8, headerLength);
    writeU16(out + 10, recordLength);
    std::memcpy(out + 12, reserved.data(), reserved.size());
    out[kIndexFlagOffset] = productionIndex;
    std::memcpy(out + 29, tail.data(), tail.size());
}

Prologue Prologue::decodeFrom(const unsigned char* in)
{
    Prologue p;
    p.version = in[0];
    p.lastUpdate = DbfDate::fromYmd(1900 + in[1], in[2], in[3]);
    p.recordCount = readU32(in + 4);
    p.headerLength = readU16(in + 8);
    p.recordLength = readU16(in + 10);
    std::memcpy(p.reserved.data(), in + 12, p.reserved.size());
    p.productionIndex = in[kIndexFlagOffset];
    std::memcpy(p.tail.data(), in + 29, p.tail.size());
    return p;
}

void encodeDescriptor(const FieldInfo& field, unsigned char* out)
{
    std::memset(out, 0, kDescriptorSize);
    // Names longer than 10 bytes are cut. Byte 10 is never written, so the 11-byte name field
    // always ends in a NUL.
    std::size_t nameLength = std::min<std::size_t>(field.name.size(), 10);
    for (std::size_t i = 0; i < nameLength; ++i)
        out[i] = upperAnsi(static_cast<unsigned char>(field.name[i]));
    out[11] = static_cast<unsigned char>(field.type);
    out[16] = static_cast<unsigned char>(field.length);
    out[17] = static_cast<unsigned char>(field.decimals);
}

FieldInfo decodeDescriptor(const unsigned char* in)
{
    FieldInfo field;
    // Reading stops at the first NUL or after 10 bytes, whichever comes first, matching what
    // encodeDescriptor writes.
    for (std::size_t i = 0; i < 10 && in[i] != 0; ++i)
        field.name += static_cast<char>(upperAnsi(in[i]));
    field.type = static_cast<char>(upperAnsi(in[11]));
    field.length = in[16];
    field.decimals = in[17];
    return field;
}

}  // namespace vardel
