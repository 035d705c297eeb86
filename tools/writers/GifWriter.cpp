/*
 * Builds a GIF from palette indices, and can first reduce RGBA pixels to such indices. WriteGif
 * writes the header, colour table and extensions, lines the indices up in stored row order and
 * hands them to Lzw. Lzw feeds codes of growing width to BitPacker, and PutSubBlocks cuts the
 * packed bytes into length-prefixed blocks. The palette size sets the colour table size and,
 * unless the options override it, the starting code width.
 */
#include "tools/writers/GifWriter.h"

#include "tools/writers/ByteOut.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace writers {
namespace {

// Codes packed least significant bit first, then cut into sub-blocks of at most 255 bytes.
class BitPacker {
public:
    // Fewer than 8 bits stay in m_Acc between calls, so a 12-bit code makes at most 19 and fits
    // the 32-bit accumulator.
    void Put(int code, int width) {
        m_Acc |= static_cast<uint32_t>(code) << m_nBits;
        m_nBits += width;
        while (m_nBits >= 8) {
            m_Out.push_back(static_cast<uint8_t>(m_Acc & 0xFF));
            m_Acc >>= 8;
            m_nBits -= 8;
        }
    }
    Bytes Finish() {
        // The last partial byte goes out with its unused high bits zero.
        if (m_nBits > 0) m_Out.push_back(static_cast<uint8_t>(m_Acc & 0xFF));
        m_nBits = 0;
        return m_Out;
    }

private:
    Bytes m_Out;
    uint32_t m_Acc = 0;
    int m_nBits = 0;
};

// s is the minimum code size. Indices must be below 1 << s, because the two codes from there on
// mean clear and end.
Bytes Lzw(const std::vector<uint8_t>& pix, int s) {
    const int clear = 1 << s;
    const int eoi = clear + 1;
    int width = s + 1;
    int next = clear + 2;
    std::unordered_map<uint32_t, int> dict;
    BitPacker out;
    out.Put(clear, width);
    if (pix.empty()) {
        out.Put(eoi, width);
        return out.Finish();
    }
    int cur = pix[0];
    for (size_t i = 1; i < pix.size(); ++i) {
        const int c = pix[i];
        // cur is the code of the longest sequence matched so far. An index takes 8 bits, so the
        // shifted code and the index never overlap in the key.
        const uint32_t key = static_cast<uint32_t>(cur) << 8 | static_cast<uint32_t>(c);
        const auto it = dict.find(key);
        if (it != dict.end()) {
            cur = it->second;
            continue;
        }
        out.Put(cur, width);
        if (next >= 4095) { // the table would need entry 4095: start again instead
            // The clear code still goes out at the old width; only the codes after it use the
            // starting width again.
            out.Put(clear, width);
            width = s + 1;
            next = clear + 2;
            dict.clear();
        } else {
            dict[key] = next++;
            // The width grows once code 1 << width is assigned. With s = 2, entries 6 and 7 keep 3
            // bits; assigning 8 makes next 9, so later codes take 4 bits.
            if (next > (1 << width) && width < 12) ++width;
        }
        cur = c;
    }
    out.Put(cur, width);
    out.Put(eoi, width);
    return out.Finish();
}

// 300 bytes become a block of 255, a block of 45 and the closing zero; empty data is the zero
// alone.
void PutSubBlocks(Bytes& b, const Bytes& data) {
    for (size_t i = 0; i < data.size(); i += 255) {
        const size_t n = std::min<size_t>(255, data.size() - i);
        Put8(b, static_cast<int>(n));
        b.insert(b.end(), data.begin() + static_cast<ptrdiff_t>(i),
                 data.begin() + static_cast<ptrdiff_t>(i + n));
    }
    Put8(b, 0);
}

} // namespace

Bytes WriteGif(const IndexedImage& image, const GifOptions& o) {
    if (image.palette.empty() || image.palette.size() > 256)
        throw std::invalid_argument("a GIF palette holds 1 to 256 colours");
    // Five colours give 3 bits, so a table of eight entries.
    int tableBits = 1; // the table holds 2^tableBits entries
    while ((1u << tableBits) < image.palette.size()) ++tableBits;
    int s = o.minCodeSize > 0 ? o.minCodeSize : std::max(2, tableBits);

    Bytes b;
    PutText(b, o.gif89a ? "GIF89a" : "GIF87a");
    Put16(b, image.width);
    Put16(b, image.height);
    // The header stores the bit count less one: 256 colours give 7, and the global flag byte is
    // 0xF7.
    const int sizeField = tableBits - 1;
    Put8(b, o.localTable ? 0 : (0x80 | sizeField << 4 | sizeField));
    Put8(b, 0);
    Put8(b, 0);
    auto putTable = [&] {
        for (int i = 0; i < (1 << tableBits); ++i) {
            // Entries past the palette are padded with black, since the reader expects the full
            // power of two.
            const Rgba c = i < static_cast<int>(image.palette.size()) ? image.palette[i] : Rgba{};
            Put8(b, c.r);
            Put8(b, c.g);
            Put8(b, c.b);
        }
    };
    if (!o.localTable) putTable();
    if (!o.comment.empty()) {
        Put8(b, 0x21);
        Put8(b, 0xFE);
        PutSubBlocks(b, Bytes(o.comment.begin(), o.comment.end()));
    }
    if (o.transparentIndex >= 0) {
        Put8(b, 0x21);
        Put8(b, 0xF9);
        Put8(b, 4);
        Put8(b, 1);
        Put16(b, 0);
        Put8(b, o.transparentIndex);
        Put8(b, 0);
    }
    Put8(b, 0x2C);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, image.width);
    Put16(b, image.height);
    Put8(b, (o.localTable ? 0x80 | sizeField : 0) | (o.interlaced ? 0x40 : 0));
    if (o.localTable) putTable();

    // Pixels in the order they are stored: rows in the interlace passes when interlaced.
    std::vector<uint8_t> order;
    order.reserve(image.indices.size());
    auto putRow = [&](int y) {
        for (int x = 0; x < image.width; ++x)
            order.push_back(image.indices[size_t(y) * image.width + x]);
    };
    if (o.interlaced) {
        // Ten rows are stored as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
        static constexpr int kStart[4] = {0, 4, 2, 1};
        static constexpr int kStep[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kStart[pass]; y < image.height; y += kStep[pass]) putRow(y);
    } else {
        for (int y = 0; y < image.height; ++y) putRow(y);
    }
    Put8(b, s);
    PutSubBlocks(b, Lzw(order, s));
    Put8(b, 0x3B);
    return b;
}

IndexedImage ToIndexed(const RgbaImage& image) {
    IndexedImage out;
    out.width = image.width;
    out.height = image.height;
    std::map<uint32_t, int> index;
    out.indices.reserve(image.pixels.size());
    for (const Rgba& p : image.pixels) {
        // Alpha is left out of the key, so pixels differing only in alpha share an entry.
        const uint32_t key = uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b;
        auto it = index.find(key);
        if (it == index.end()) {
            if (out.palette.size() >= 256)
                throw std::invalid_argument("a GIF picture has at most 256 colours");
            it = index.emplace(key, static_cast<int>(out.palette.size())).first;
            out.palette.push_back({p.r, p.g, p.b, 255});
        }
        out.indices.push_back(static_cast<uint8_t>(it->second));
    }
    // A picture without pixels still gets one black entry, because WriteGif rejects an empty
    // palette.
    if (out.palette.empty()) out.palette.push_back({});
    return out;
}

} // namespace writers
