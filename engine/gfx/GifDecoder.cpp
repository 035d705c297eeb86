// GIF pictures (GIF87a and GIF89a), first image only: our own block parser and LZW decoder.
// Every table is bounded: codes that have no string end the data, string walks stop at the
// table size, and decoding stops once the picture's last pixel is placed.
#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/ImageLimits.h"

#include <array>
#include <cstring>

namespace {

constexpr int kMaxCodes = 4096;

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}
    bool Has(size_t n) const { return m_nSize - m_nPos >= n; }
    int Byte() { return Has(1) ? m_pData[m_nPos++] : -1; }
    int U16() {
        if (!Has(2)) return -1;
        const int v = m_pData[m_nPos] | m_pData[m_nPos + 1] << 8;
        m_nPos += 2;
        return v;
    }
    const uint8_t* Take(size_t n) {
        if (!Has(n)) return nullptr;
        const uint8_t* p = m_pData + m_nPos;
        m_nPos += n;
        return p;
    }
    // Skips sub-blocks up to and including the empty terminator; false at the end of the data.
    bool SkipSubBlocks() {
        for (;;) {
            const int n = Byte();
            if (n < 0) return false;
            if (n == 0) return true;
            if (!Take(static_cast<size_t>(n))) return false;
        }
    }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

// Codes packed least significant bit first across the data sub-blocks.
class CodeReader {
public:
    explicit CodeReader(Bytes& in) : m_In(in) {}
    // The next code of the given width, or -1 when the data ends.
    int Next(int width) {
        while (m_nBits < width) {
            if (m_nLeft == 0) {
                if (m_bEnded) return -1;
                const int n = m_In.Byte();
                if (n <= 0) {
                    m_bEnded = true;
                    return -1;
                }
                m_nLeft = n;
            }
            const int b = m_In.Byte();
            if (b < 0) {
                m_bEnded = true;
                return -1;
            }
            --m_nLeft;
            m_Buffer |= static_cast<uint32_t>(b) << m_nBits;
            m_nBits += 8;
        }
        const int code = static_cast<int>(m_Buffer & ((1u << width) - 1));
        m_Buffer >>= width;
        m_nBits -= width;
        return code;
    }

private:
    Bytes& m_In;
    uint32_t m_Buffer = 0;
    int m_nBits = 0;
    int m_nLeft = 0;
    bool m_bEnded = false;
};

// Places pixels row by row, or in the four interlace passes, and says when the picture is full.
class PixelPlacer {
public:
    PixelPlacer(uint8_t* out, int w, int h, bool interlaced, const uint8_t* table, int entries,
                int transparent)
        : m_pOut(out), m_nW(w), m_nH(h), m_bInterlaced(interlaced), m_pTable(table),
          m_nEntries(entries), m_nTransparent(transparent) {}

    bool Full() const { return m_nRow >= m_nH; }
    void Put(int index) {
        if (Full()) return;
        uint8_t* p = m_pOut + (static_cast<size_t>(m_nRow) * m_nW + m_nX) * 3;
        if (index != m_nTransparent && index < m_nEntries) {
            const uint8_t* c = m_pTable + index * 3;
            p[0] = c[2];
            p[1] = c[1];
            p[2] = c[0];
        } // else black, as the buffer starts
        if (++m_nX < m_nW) return;
        m_nX = 0;
        NextRow();
    }

private:
    void NextRow() {
        if (!m_bInterlaced) {
            ++m_nRow;
            return;
        }
        static constexpr int kStart[4] = {0, 4, 2, 1};
        static constexpr int kStep[4] = {8, 8, 4, 2};
        m_nRow += kStep[m_nPass];
        while (m_nRow >= m_nH && m_nPass < 3) {
            ++m_nPass;
            m_nRow = kStart[m_nPass];
        }
    }

    uint8_t* m_pOut;
    int m_nW, m_nH;
    bool m_bInterlaced;
    const uint8_t* m_pTable;
    int m_nEntries;
    int m_nTransparent;
    int m_nRow = 0;
    int m_nX = 0;
    int m_nPass = 0;
};

bool DecodeLzw(Bytes& in, PixelPlacer& out) {
    const int minSize = in.Byte();
    if (minSize < 1 || minSize > 11) return false;
    const int clear = 1 << minSize;
    const int end = clear + 1;
    std::array<uint16_t, kMaxCodes> prefix{};
    std::array<uint8_t, kMaxCodes> suffix{};
    std::array<uint8_t, kMaxCodes + 1> stack{};
    for (int c = 0; c < clear; ++c) suffix[static_cast<size_t>(c)] = static_cast<uint8_t>(c);
    int width = minSize + 1;
    int next = clear + 2;
    int prev = -1;
    int first = 0;
    CodeReader codes(in);
    while (!out.Full()) {
        const int code = codes.Next(width);
        if (code < 0 || code == end || code > next) break;
        if (code == clear) {
            width = minSize + 1;
            next = clear + 2;
            prev = -1;
            continue;
        }
        if (prev < 0) {
            if (code >= clear) break; // no string to output before the table has one
            out.Put(code);
            prev = first = code;
            continue;
        }
        size_t sp = 0;
        int c = code;
        if (code == next) { // the string being defined: previous string + its first byte
            stack[sp++] = static_cast<uint8_t>(first);
            c = prev;
        }
        while (c >= clear && sp < kMaxCodes) {
            stack[sp++] = suffix[static_cast<size_t>(c)];
            c = prefix[static_cast<size_t>(c)];
        }
        if (c >= clear) break; // a chain longer than the table: damaged data
        first = c;
        stack[sp++] = static_cast<uint8_t>(c);
        while (sp > 0 && !out.Full()) out.Put(stack[--sp]);
        if (next >= kMaxCodes) break; // the table is full and no clear code came
        prefix[static_cast<size_t>(next)] = static_cast<uint16_t>(prev);
        suffix[static_cast<size_t>(next)] = static_cast<uint8_t>(first);
        ++next;
        if (next == (1 << width) && width < 12) ++width;
        prev = code;
    }
    return true;
}

} // namespace

bool DecodeGif(const uint8_t* data, size_t size, Image24& out) {
    Bytes in(data, size);
    const uint8_t* sig = in.Take(6);
    if (!sig || (std::memcmp(sig, "GIF87", 5) != 0 && std::memcmp(sig, "GIF89", 5) != 0))
        return false;
    if (in.U16() < 0 || in.U16() < 0) return false; // the screen size is not used
    const int packed = in.Byte();
    if (packed < 0 || in.Byte() < 0 || in.Byte() < 0) return false;
    const uint8_t* globalTable = nullptr;
    int globalEntries = 0;
    if (packed & 0x80) {
        globalEntries = 1 << ((packed & 7) + 1);
        globalTable = in.Take(static_cast<size_t>(globalEntries) * 3);
        if (!globalTable) return false;
    }
    int transparent = -1;
    for (;;) {
        const int block = in.Byte();
        if (block < 0 || block == 0x3B) return false; // no image in the file
        if (block == 0x21) {
            const int label = in.Byte();
            if (label < 0) return false;
            if (label == 0xF9) {
                const int n = in.Byte();
                if (n < 0) return false;
                const uint8_t* gce = in.Take(static_cast<size_t>(n));
                if (!gce) return false;
                if (n >= 4 && (gce[0] & 1)) transparent = gce[3];
            }
            if (!in.SkipSubBlocks()) return false;
            continue;
        }
        if (block != 0x2C) continue; // anything else is skipped
        const int left = in.U16();
        const int top = in.U16();
        const int w = in.U16();
        const int h = in.U16();
        const int flags = in.Byte();
        if (left < 0 || top < 0 || h < 0 || flags < 0) return false;
        if (!gfx::ImageSizeOk(w, h)) return false;
        const uint8_t* table = globalTable;
        int entries = globalEntries;
        if (flags & 0x80) {
            entries = 1 << ((flags & 7) + 1);
            table = in.Take(static_cast<size_t>(entries) * 3);
            if (!table) return false;
        }
        if (!table) return false;
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, 0);
        PixelPlacer placer(pixels.data(), w, h, (flags & 0x40) != 0, table, entries, transparent);
        if (!DecodeLzw(in, placer)) return false;
        FlipImageRows(pixels, w, h, 3);
        out.pixels = std::move(pixels);
        out.width = w;
        out.height = h;
        return true;
    }
}
