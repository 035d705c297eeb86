// The two loaders of DDSurface: decoded pictures (TGA, JPEG, GIF) and BMP files.
#include "engine/core/Log.h"
#include "engine/core/MessageBox.h"
#include "engine/gfx/BmpDecoder.h"
#include "engine/gfx/DDSurface.h"
#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/ImageFile.h"

int DDSurface::LoadFromImage(const String& path) {
    ImageDecoder decoder;
    if (!decoder.Load(path)) return 0;
    const int w = decoder.GetWidth();
    const int h = decoder.GetHeight();
    if (!Create(w, h)) return 0;
    const int bpp = decoder.GetBitsPerPixel();
    if (bpp != 24 && bpp != 32) return 1; // 8- and 16-bit pictures are not converted: black
    const size_t bytes = static_cast<size_t>(bpp / 8);
    const bool plane = bpp == 32 && decoder.GetAlphaBits() > 0;
    std::vector<uint8_t> alpha(plane ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0);
    const uint8_t* src = decoder.GetBuffer().data();
    for (int y = 0; y < h; ++y) {
        // The buffer holds rows bottom-up: the surface's row 0 is the buffer's last.
        const uint8_t* row = src + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * bytes;
        uint16_t* dst = m_Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * bytes;
            dst[x] = Color(p[2], p[1], p[0]).ToRGB565();
            if (plane) alpha[static_cast<size_t>(y) * static_cast<size_t>(w) + x] = p[3] >> 2;
        }
    }
    if (plane) SetAlphaPlane(std::move(alpha));
    Changed();
    return 1;
}

int DDSurface::LoadFromBmp(const String& path) {
    ReleaseSurface();
    std::vector<uint8_t> bytes;
    gfx::Bmp565 bmp;
    if (!gfx::ReadBmpFile(path, bytes) || !gfx::DecodeBmp(bytes.data(), bytes.size(), bmp) ||
        !Create(bmp.width, bmp.height)) {
        // A picture that cannot be made fails like a missing file: no size without pixels.
        ReleaseSurface();
        WriteLog(String("Error : Create Bitmap failed at Surface::LoadFromBmp(") + path + ")");
        ShowMessageBox("Some File are Missing", "Error"); // the system's default title
        return 0;
    }
    m_Pixels = std::move(bmp.pixels);
    Changed();
    return 1;
}
