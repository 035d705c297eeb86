#include "tools/datagen/draw/FrameSheet.h"

#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/TgaWriter.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace datagen::draw {

FrameSheet::FrameSheet(std::string file, int width, int gap)
    : m_File(std::move(file)), m_Width(width), m_Gap(gap) {
    std::string lower = m_File;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    const bool bTga = lower.ends_with(".tga");
    if (!bTga && !lower.ends_with(".bmp"))
        throw std::invalid_argument("a frame sheet is a .tga or .bmp file: " + m_File);
    m_bKeyed = !bTga;
}

writers::SprPicture FrameSheet::Add(int w, int h, Painter paint) {
    if (w <= 0 || h <= 0 || w > m_Width)
        throw std::invalid_argument("frame of " + std::to_string(w) + " x " + std::to_string(h) +
                                    " does not fit " + m_File);
    if (m_ShelfX > 0 && m_ShelfX + w > m_Width) { // a new shelf below the last
        m_ShelfY += m_ShelfH + m_Gap;
        m_ShelfX = m_ShelfH = 0;
    }
    const Frame f{m_ShelfX, m_ShelfY, w, h, std::move(paint)};
    m_ShelfX += w + m_Gap;
    m_ShelfH = std::max(m_ShelfH, h);
    m_UsedW = std::max(m_UsedW, f.x + w);
    if (m_ShelfY + m_ShelfH > 4096) throw std::length_error(m_File + " grows past 4096 rows");
    m_Frames.push_back(f);
    return PartPicture(m_File, f.x, f.y, w, h, m_bKeyed);
}

std::vector<writers::SprPicture> FrameSheet::AddFrames(int n, int w, int h, IndexedPainter paint) {
    std::vector<writers::SprPicture> out;
    for (int k = 0; k < n; ++k) out.push_back(Add(w, h, [paint, k](Canvas& c) { paint(c, k); }));
    return out;
}

int FrameSheet::Width() const {
    return std::max(1, m_UsedW);
}

int FrameSheet::Height() const {
    return std::max(1, m_ShelfY + m_ShelfH);
}

Image FrameSheet::Paint() const {
    Image sheet(Width(), Height());
    Canvas c(sheet);
    for (const Frame& f : m_Frames) {
        c.Save();
        c.Translate(f.x, f.y);
        c.NewPath();
        c.Rect(0, 0, f.w, f.h);
        c.Clip();
        c.NewPath();
        f.paint(c);
        c.Restore(); // also ends what the painter set: blending, caps, anti-aliasing
    }
    return sheet;
}

Bytes FrameSheet::Encode() const {
    const Image sheet = Paint();
    if (m_bKeyed) return writers::WriteBmp24(Opaque(sheet));
    writers::TgaOptions tga;
    tga.bpp = 32;
    tga.rle = true;
    return writers::WriteTga(WithAlpha(sheet), tga);
}

void FrameSheet::Declare(Manifest& manifest, int weight) const {
    const FrameSheet copy = *this;
    manifest.AddFile(
        m_File, FileKind::Picture, [copy] { return copy.Encode(); }, weight);
}

} // namespace datagen::draw
