// A growable little-endian byte buffer: every binary file of the data set is built in one.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace datagen {

using Bytes = std::vector<std::uint8_t>;

class ByteWriter {
public:
    void U8(std::uint8_t v) { m_Bytes.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }
    // Raw bytes, no length.
    void Raw(std::string_view text) { m_Bytes.insert(m_Bytes.end(), text.begin(), text.end()); }
    void Raw(const Bytes& bytes) { m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end()); }
    // The game's on-disk string: a u32 length, then the bytes, no terminator.
    void Str(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        Raw(text);
    }

    std::size_t Size() const { return m_Bytes.size(); }
    const Bytes& View() const { return m_Bytes; }
    Bytes Take() { return std::move(m_Bytes); }

private:
    Bytes m_Bytes;
};

} // namespace datagen
