/*
 * Turns picture files into one pixel buffer with its size and bit depth. Load reads the whole file
 * and tries TGA first, then JPEG, then GIF; a JPEG or GIF is afterwards joined with a mask picture
 * named after it, if one is found. The members are filled only once decoding has succeeded, so a
 * failed load leaves the decoder empty. The free functions at the end build the mask's name, merge
 * the mask and flip rows.
 */
#include "engine/gfx/ImageDecoder.h"

#include "engine/gfx/ImageFile.h"
#include "engine/gfx/ImageLimits.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// The size is compared first, so a file shorter than the magic is not read past its end.
bool StartsWith(const std::vector<uint8_t>& bytes, const char* magic) {
    const size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

} // namespace

ImageDecoder::ImageDecoder() = default;

ImageDecoder::~ImageDecoder() = default;

void ImageDecoder::Release() {
    m_Buffer.clear();
    m_Buffer.shrink_to_fit();
    m_nBitsPerPixel = 0;
    m_nAlphaBits = 0;
    m_nHeight = 0;
    m_nWidth = 0;
    m_bLoaded = 0;
}

// Accepts TGA only: no other format is tried and no mask is looked for.
int ImageDecoder::LoadTga(const String& path) {
    Release();
    std::vector<uint8_t> bytes;
    if (!gfx::ReadImageFile(path, bytes)) return 0;
    return DecodeTga(bytes) ? 1 : 0;
}

// Reads plain pictures (types 2 and 3) and run-length coded ones (10 and 11), keeping the pixel
// bytes and row order as stored. The result is built in a local buffer, so returning false at any
// check leaves the decoder released.
bool ImageDecoder::DecodeTga(const std::vector<uint8_t>& bytes) {
    Release();
    constexpr size_t kHeader = 18;
    if (bytes.size() < kHeader) return false;
    const uint8_t* h = bytes.data();
    const int idLength = h[0];
    if (h[1] == 1) return false; // colour-mapped pictures are not read
    const int type = h[2];
    if (type != 2 && type != 3 && type != 10 && type != 11) return false;
    // The low byte comes first: 0x80 and 0x02 give 640.
    const int width = h[12] | h[13] << 8;
    const int height = h[14] | h[15] << 8;
    const int bpp = h[16];
    if (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    const int alphaBits = h[17] & 15; // the origin bits are ignored: rows are taken bottom-up
    if (alphaBits != 0 && alphaBits != 8) return false;
    if (!gfx::ImageSizeOk(width, height)) return false;

    const size_t pixelBytes = static_cast<size_t>(bpp / 8);
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The optional ID text lies between the header and the pixels; its length must not lead past
    // the end, or the subtraction below would wrap.
    size_t at = kHeader + static_cast<size_t>(idLength);
    if (at > bytes.size()) return false;
    // What the file can hold at most, checked before anything is allocated: every pixel of a
    // plain picture, and a packet byte for at most 128 pixels of a coded one.
    const size_t left = bytes.size() - at;
    // A coded 640 x 480 picture has 307200 pixels, so it is refused with fewer than 2400 bytes
    // left.
    if (type == 2 || type == 3 ? left < count * pixelBytes : left * 128 < count) return false;
    std::vector<uint8_t> out(count * pixelBytes);
    if (type == 2 || type == 3) {
        if (bytes.size() - at < out.size()) return false;
        std::memcpy(out.data(), bytes.data() + at, out.size());
    } else {
        size_t filled = 0;
        while (filled < count) {
            if (at >= bytes.size()) return false;
            const uint8_t packet = bytes[at++];
            // The low seven bits hold the count less one: 0x83 is a run of 4 pixels. Capping it at
            // the pixels still missing keeps an overlong last packet from writing past the buffer.
            const size_t n = std::min<size_t>((packet & 0x7F) + 1u, count - filled);
            uint8_t* dst = out.data() + filled * pixelBytes;
            // With the top bit set, one stored pixel is repeated n times; otherwise n pixels
            // follow one after another. Either way the input is checked before it is copied, so at
            // never passes the end.
            if (packet & 0x80) {
                if (bytes.size() - at < pixelBytes) return false;
                for (size_t i = 0; i < n; ++i)
                    std::memcpy(dst + i * pixelBytes, bytes.data() + at, pixelBytes);
                at += pixelBytes;
            } else {
                if (bytes.size() - at < n * pixelBytes) return false;
                std::memcpy(dst, bytes.data() + at, n * pixelBytes);
                at += n * pixelBytes;
            }
            filled += n;
        }
    }
    m_Buffer = std::move(out);
    m_nBitsPerPixel = bpp;
    m_nAlphaBits = alphaBits;
    m_nWidth = width;
    m_nHeight = height;
    m_bLoaded = 1;
    return true;
}

int ImageDecoder::Load(const String& path) {
    Release();
    std::vector<uint8_t> bytes;
    if (!gfx::ReadImageFile(path, bytes)) return 0;
    // TGA has no signature at its start, so its header fields decide. JPEG and GIF files drop out
    // there, because their third byte, 0xFF or the letter F, is not an accepted type. A TGA
    // returns here and so gets no mask.
    if (DecodeTga(bytes)) return 1;
    // BMP files (plain or packed) belong to the BMP loader; refusing them here also keeps the
    // JPEG library from reporting them as damaged.
    if (StartsWith(bytes, "BM") || StartsWith(bytes, "QK")) return 0;
    Image24 image;
    bool jpeg = true;
    if (!DecodeJpeg(bytes.data(), bytes.size(), image)) {
        jpeg = false;
        if (!DecodeGif(bytes.data(), bytes.size(), image)) return 0;
    }
    m_Buffer = std::move(image.pixels);
    m_nWidth = image.width;
    m_nHeight = image.height;
    m_nBitsPerPixel = 24;
    m_nAlphaBits = 0;
    m_bLoaded = 1;
    // Comes last because it compares the mask with the stored size and merges it into the 24-bit
    // pixels in m_Buffer.
    ApplyMask(path, jpeg);
    return 1;
}

// Looks for the mask under several names and adds it as the alpha byte. The first candidate that
// decodes settles the matter, even if its size is wrong; if none does, the picture stays at 24
// bits.
void ImageDecoder::ApplyMask(const String& path, bool colourIsJpeg) {
    String extension;
    const String stem = MakeAlphaFileName(path, extension);
    struct Candidate {
        String name;
        bool jpeg;
    };
    std::vector<Candidate> order;
    if (!extension.IsEmpty()) {
        // For the JPEG HERO.JPG the order is HERO_A.JPG, HERO_A.GIF, then plain HERO_A read as
        // JPEG and as GIF. A path without an extension tries only the plain name.
        order.push_back({stem + (colourIsJpeg ? ".JPG" : ".GIF"), colourIsJpeg});
        order.push_back({stem + (colourIsJpeg ? ".GIF" : ".JPG"), !colourIsJpeg});
    }
    order.push_back({stem, colourIsJpeg});
    order.push_back({stem, !colourIsJpeg});
    for (const Candidate& c : order) {
        Image24 mask;
        if (!(c.jpeg ? LoadJpegFile(c.name, mask) : LoadGifFile(c.name, mask))) continue;
        if (mask.width != m_nWidth || mask.height != m_nHeight) return; // another size: dropped
        // Merged into a second buffer, since m_Buffer is still being read as the colour source.
        std::vector<uint8_t> merged;
        MergeAlphaMask(merged, m_Buffer.data(), mask.pixels.data(), m_nWidth, m_nHeight, 3, 3);
        m_Buffer = std::move(merged);
        m_nBitsPerPixel = 32;
        m_nAlphaBits = 8;
        return;
    }
}

bool LoadJpegFile(const String& path, Image24& out) {
    std::vector<uint8_t> bytes;
    return gfx::ReadImageFile(path, bytes) && DecodeJpeg(bytes.data(), bytes.size(), out);
}

bool LoadGifFile(const String& path, Image24& out) {
    std::vector<uint8_t> bytes;
    return gfx::ReadImageFile(path, bytes) && DecodeGif(bytes.data(), bytes.size(), out);
}

// Adds _A to the name and hands back the extension with its dot. Only dots after the last slash
// count, and the last one wins: art/hero.v2.jpg gives art/hero.v2_A and .jpg, while a.b/pic gives
// a.b/pic_A and an empty extension.
String MakeAlphaFileName(const String& path, String& extension) {
    const char* s = path.GetBuffer();
    const int n = path.GetLength();
    int nameStart = 0;
    for (int i = 0; i < n; ++i)
        if (s[i] == '\\' || s[i] == '/') nameStart = i + 1;
    int dot = -1;
    for (int i = nameStart; i < n; ++i)
        if (s[i] == '.') dot = i;
    if (dot < 0) {
        extension.Empty();
        return path + "_A";
    }
    extension = path.Mid(dot, n - dot);
    return path.Left(dot) + "_A";
}

// Writes 4 bytes a pixel: the first three colour bytes in their order, then the first byte of the
// mask pixel as alpha. Both inputs must hold width * height pixels, and out must not be the buffer
// that colour or mask points into.
bool MergeAlphaMask(std::vector<uint8_t>& out, const uint8_t* colour, const uint8_t* mask,
                    int width, int height, int colourBytes, int maskBytes) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    out.assign(count * 4, 0);
    for (size_t i = 0; i < count; ++i) {
        std::memcpy(&out[i * 4], colour + i * static_cast<size_t>(colourBytes), 3);
        out[i * 4 + 3] = mask[i * static_cast<size_t>(maskBytes)];
    }
    return true;
}

// Swaps rows in place from the outside in. With 5 rows, 0 changes with 4 and 1 with 3, and row 2
// stays; a height of 0 or 1 changes nothing.
bool FlipImageRows(std::vector<uint8_t>& buffer, int width, int height, int bytesPerPixel) {
    const size_t row = static_cast<size_t>(width) * static_cast<size_t>(bytesPerPixel);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(
            buffer.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(top)),
            buffer.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(top + 1)),
            buffer.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(bottom)));
    return true;
}
