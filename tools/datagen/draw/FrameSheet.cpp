/*
 * Packs frames into shelves of one sheet and puts off all drawing until the sheet is encoded. Add
 * fixes a frame's place and returns its record at once, keeping the painter in m_Frames; Paint
 * later replays those painters in order of reservation. The shelf cursor and used width are shared
 * by the Add calls and also give the final size, so frames must be reserved before Declare, which
 * takes a snapshot.
 */
#include "tools/datagen/draw/FrameSheet.h"

#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/MaskWriter.h"
#include "tools/writers/TgaWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace datagen::draw {

FrameSheet::FrameSheet(std::string file, int width, int gap)
    : m_File(std::move(file)), m_Width(width), m_Gap(gap) {
    std::string lower = m_File;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (lower.ends_with(".tga"))
        m_Format = Format::Tga;
    else if (lower.ends_with(".bmp"))
        m_Format = Format::Bmp;
    else if (lower.ends_with(".jpg"))
        m_Format = Format::Jpeg;
    else
        throw std::invalid_argument("a frame sheet is a .tga, .bmp or .jpg file: " + m_File);
    m_bKeyed = m_Format == Format::Bmp;
    // With starts rounded to 16, this gap leaves a whole empty block between neighbours: a 40-wide
    // frame at 0 puts the next one at 64, and 48 to 63 stay clear.
    if (m_Format == Format::Jpeg) m_Gap = std::max(m_Gap, 16);
}

writers::SprPicture FrameSheet::Add(int w, int h, Painter paint) {
    if (w <= 0 || h <= 0 || w > m_Width)
        throw std::invalid_argument("frame of " + std::to_string(w) + " x " + std::to_string(h) +
                                    " does not fit " + m_File);
    // JPEG frames start on the 16-pixel grid of the JPEG's colour blocks.
    const int step = m_Format == Format::Jpeg ? 16 : 1;
    auto grid = [step](int v) { return (v + step - 1) / step * step; };
    // The first frame of a shelf skips this test, since its width was checked above. At width 1024
    // and gap 2, frames 500 wide land at 0 and 502; the third would start at 1004 and opens a new
    // shelf.
    if (m_ShelfX > 0 && m_ShelfX + w > m_Width) { // a new shelf below the last
        m_ShelfY = grid(m_ShelfY + m_ShelfH + m_Gap);
        m_ShelfX = m_ShelfH = 0;
    }
    const Frame f{m_ShelfX, m_ShelfY, w, h, std::move(paint)};
    m_ShelfX = grid(m_ShelfX + w + m_Gap);
    m_ShelfH = std::max(m_ShelfH, h);
    m_UsedW = std::max(m_UsedW, f.x + w);
    if (m_ShelfY + m_ShelfH > 4096) throw std::length_error(m_File + " grows past 4096 rows");
    m_Frames.push_back(f);
    return PartPicture(m_File, f.x, f.y, w, h, m_bKeyed);
}

std::vector<writers::SprPicture> FrameSheet::AddFrames(int n, int w, int h, IndexedPainter paint) {
    std::vector<writers::SprPicture> out;
    // Each closure holds its own copy of paint and k, because it runs long after this loop has
    // ended.
    for (int k = 0; k < n; ++k) out.push_back(Add(w, h, [paint, k](Canvas& c) { paint(c, k); }));
    return out;
}

int FrameSheet::Width() const {
    // An empty sheet still counts as 1 x 1, so Paint has a real picture to make.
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
        // The move comes before the clip, so that the clip rectangle and the painter both work
        // from the frame's own (0, 0).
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

// Nothing is cached: every call runs all the painters again.
Bytes FrameSheet::Encode() const {
    const Image sheet = Paint();
    if (m_bKeyed) return writers::WriteBmp24(Opaque(sheet));
    writers::TgaOptions tga;
    tga.bpp = 32;
    tga.rle = true;
    return writers::WriteTga(WithAlpha(sheet), tga);
}

void FrameSheet::Declare(Manifest& manifest, int weight) const {
    // The manifest's callback owns this copy, so the sheet may go away first. Frames added after
    // this call do not reach the declared file.
    const FrameSheet copy = *this;
    manifest.AddFile(
        m_File, FileKind::Picture, [copy] { return copy.Encode(); }, weight);
}

writers::SprAction AnimatedAction(FrameSheet& sheet, const std::string& name, const Animation& a,
                                  const FrameSheet::IndexedPainter& paint) {
    const std::vector<writers::SprPicture> frames = sheet.AddFrames(a.frames, a.w, a.h, paint);
    writers::SprLayer layer = a.bCentred ? CentredFrames(frames, a.frameSeconds, a.loop)
                                         : writers::AnimatedLayer(frames, a.frameSeconds, a.loop);
    return writers::SingleLayerAction(name, layer);
}

writers::SprAction HeadingAction(FrameSheet& sheet, const std::string& name, int frames, int size,
                                 float duration, float turn,
                                 const std::function<void(Canvas&, double heading)>& paint) {
    const std::vector<writers::SprPicture> turnFrames =
        sheet.AddFrames(frames, size, size, [=](Canvas& c, int k) {
            // Dividing by frames, not frames - 1, stops one step short of the full turn: 8 frames
            // over 360 degrees give 0, 45 and so on to 315.
            const double heading = k * static_cast<double>(turn) / frames;
            c.Translate(size / 2.0, size / 2.0);
            c.Rotate(heading * M_PI / 180.0);
            paint(c, heading);
        });
    return writers::SingleLayerAction(name, HeadingFrames(turnFrames, duration));
}

} // namespace datagen::draw
