// Decodes TGA, JPEG and GIF pictures into a plain pixel buffer: rows bottom-up (the first row in
// the buffer is the picture's bottom row), no row padding, bytes B, G, R (24 bits) or B, G, R, A
// (32 bits), and a TGA file's own layout for its 8- and 16-bit depths. BMP files are refused:
// their loader is DDSurface::LoadFromBmp. The type is found by content, never by extension.
//
// A JPEG or GIF picture may take its transparency from a companion mask "<name>_A..." (see
// MakeAlphaFileName): the mask's blue byte becomes the alpha of a 32-bit image.
#pragma once

#include "engine/core/String.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ImageDecoder {
public:
    ImageDecoder();
    virtual ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // TGA, then the BMP test (a BMP gives 0), then JPEG, then GIF, with the mask search for the
    // last two. 1 when the picture is held.
    int Load(const String& path);
    int LoadTga(const String& path);
    void Release();

    const std::vector<uint8_t>& GetBuffer() const { return m_Buffer; }
    int GetBitsPerPixel() const { return m_nBitsPerPixel; }
    int GetAlphaBits() const { return m_nAlphaBits; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int IsLoaded() const { return m_bLoaded; }

private:
    // The TGA reader on a file's bytes.
    bool DecodeTga(const std::vector<uint8_t>& bytes);
    // Looks for the colour picture's mask in the given order and merges the first that decodes
    // with the picture's size.
    void ApplyMask(const String& path, bool colourIsJpeg);

    std::vector<uint8_t> m_Buffer;
    int m_nBitsPerPixel = 0;
    int m_nAlphaBits = 0;
    int m_nHeight = 0;
    int m_nWidth = 0;
    int m_bLoaded = 0;
};

// A decoded 24-bit picture: B, G, R bytes, rows bottom-up.
struct Image24 {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// The decoders of whole files, and of bytes in memory (what the fuzz targets drive).
bool LoadJpegFile(const String& path, Image24& out);
bool LoadGifFile(const String& path, Image24& out);
bool DecodeJpeg(const uint8_t* data, size_t size, Image24& out);
bool DecodeGif(const uint8_t* data, size_t size, Image24& out);

// Splits the path at its last backslash (or slash) into folder and name, the name at its last dot
// into base and extension (kept with its dot; empty without a dot), and gives folder + base +
// "_A".
String MakeAlphaFileName(const String& path, String& extension);
// A 32-bit picture: bytes 0 to 2 of each pixel from the colour pixel, byte 3 from the first byte
// of the mask pixel.
bool MergeAlphaMask(std::vector<uint8_t>& out, const uint8_t* colour, const uint8_t* mask,
                    int width, int height, int colourBytes, int maskBytes);
// The rows in reverse order.
bool FlipImageRows(std::vector<uint8_t>& buffer, int width, int height, int bytesPerPixel);
