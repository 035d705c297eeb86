/*
 * Holds the sheet as the 16-bit back buffer of a graphics device and turns it into an image file.
 * MakeDevice gives a device its buffer and context, for the canvas itself or for a separate device
 * whose picture PutShrunk then averages down into the sheet. Both PutShrunk and Save widen pixels
 * to 8 bits a channel through FromPixel; only PutShrunk packs them again with ToPixel.
 */
#include "tools/datagen/sheet/SheetCanvas.h"

#include "engine/core/String.h"
#include "engine/gfx/Font.h"
#include "tools/writers/BmpWriter.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

namespace datagen::sheet {

namespace {

// Scales 5-6-5 bits so that full stays full: 31 becomes 255 and 16 becomes 131. ToPixel brings
// each such value back to the same bits, so shrinking by factor 1 is an exact copy.
writers::Rgba FromPixel(std::uint16_t p) {
    const auto r = static_cast<std::uint8_t>(((p >> 11) & 31) * 255 / 31);
    const auto g = static_cast<std::uint8_t>(((p >> 5) & 63) * 255 / 63);
    const auto b = static_cast<std::uint8_t>((p & 31) * 255 / 31);
    return {r, g, b, 255};
}

std::uint16_t ToPixel(int r, int g, int b) {
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

} // namespace

bool MakeDevice(Gf2D& device, int width, int height) {
    // Frees what the device held, so one device can be made again at another size.
    device.Release();
    Surface& back = device.GetBackBuffer();
    return back.Create(width, height) && back.CreateGC();
}

SheetCanvas::SheetCanvas(int width, int height) {
    // Throwing here means that no canvas exists without pixels to draw into.
    if (!MakeDevice(m_Device, width, height))
        throw std::runtime_error("cannot make a sheet of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
}

void SheetCanvas::Fill(int x, int y, int w, int h, Color c) {
    m_Device.FillRect(x, y, x + w, y + h, c);
}

// Squares at the right and bottom edges are trimmed: with w 20 and square 8 the last column is 4
// wide. The top left square has colour a, and square must be above 0.
void DrawChecker(Gf2D& device, int x, int y, int w, int h, Color a, Color b, int square) {
    for (int row = 0; row < h; row += square)
        for (int col = 0; col < w; col += square)
            device.FillRect(x + col, y + row, x + col + std::min(square, w - col),
                            y + row + std::min(square, h - row),
                            ((row / square + col / square) & 1) ? b : a);
}

void SheetCanvas::Checker(int x, int y, int w, int h, Color a, Color b, int square) {
    DrawChecker(m_Device, x, y, w, h, a, b, square);
}

void SheetCanvas::Text(Font* font, int x, int y, const std::string& text) {
    if (font) font->DrawText(m_Device, x, y, String(text.c_str()));
}

void SheetCanvas::PutShrunk(Gf2D& from, int factor, int x, int y) {
    // Whole blocks only; a remainder at the right or bottom edge is dropped. The factor must be at
    // least 1.
    const int w = from.GetWidth() / factor, h = from.GetHeight() / factor;
    const std::uint16_t* src = from.GetBackBuffer().GetPixels();
    std::uint16_t* dst = m_Device.GetPixels();
    if (!src || !dst) return;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const int dx = x + col, dy = y + row;
            // Pixels are written straight to memory, so parts beyond the sheet are clipped here.
            if (dx < 0 || dy < 0 || dx >= Width() || dy >= Height()) continue;
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const writers::Rgba c =
                        FromPixel(src[static_cast<std::size_t>(row * factor + j) * from.GetWidth() +
                                      col * factor + i]);
                    // Channels are summed apart, as adding packed pixels would carry one colour
                    // into the next. Two white and two black pixels give 510 / 4 = 127.
                    r += c.r, g += c.g, b += c.b;
                }
            const int n = factor * factor;
            dst[static_cast<std::size_t>(dy) * Width() + dx] = ToPixel(r / n, g / n, b / n);
        }
}

bool SheetCanvas::Save(const std::filesystem::path& file) {
    const Surface& back = m_Device.GetBackBuffer();
    const std::uint16_t* src = back.GetPixels();
    if (!src) return false;
    const int w = Width(), h = Height();
    // Exactly these two spellings choose PNG; every other name gets the BMP.
    if (file.extension() == ".png" || file.extension() == ".PNG") {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        // Cairo wants a flush before its pixels are touched directly and mark_dirty afterwards.
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                const writers::Rgba c = FromPixel(src[static_cast<std::size_t>(y) * w + x]);
                row[x] = 0xFF000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
            }
        }
        cairo_surface_mark_dirty(s);
        // The result is kept so that the surface is destroyed whether or not the write worked.
        const bool ok =
            cairo_surface_write_to_png(s, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        return ok;
    }
    writers::RgbaImage image(w, h);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = FromPixel(src[i]);
    return writers::SaveFile(file.string(), writers::WriteBmp24(image));
}

} // namespace datagen::sheet
