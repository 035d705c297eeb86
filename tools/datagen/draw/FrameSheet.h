// Many small pictures packed into one picture file, and the sprite picture records that show
// them. A module reserves each frame with its size and a painter while it declares its files:
// the record (file and source rectangle) comes back at once, for the sprite being built, and
// the painters run only when the sheet is written, on the generator's worker thread.
//
//     FrameSheet sheet("Data\\Pic\\Shots.tga");
//     const auto frames = sheet.AddFrames(8, 24, 24, [](Canvas& c, int k) { ... });
//     sheet.Declare(manifest);                                   // the picture file
//     manifest.AddFile("Data\\SHOT.spr", FileKind::Sprite,       // a sprite showing it
//                      [=] { return WriteSpr(...frames...); });
//
// Frames are placed left to right in rows (shelves) no wider than the sheet's width, with a gap
// between them. A ".tga" sheet is written 32-bit with its alpha plane (drawn unkeyed: soft
// edges, additive glows, hit tests by alpha); a ".bmp" sheet 24-bit over the black key (its
// frames drawn keyed).
#pragma once

#include "tools/datagen/core/Manifest.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/writers/SpriteWriter.h"

#include <functional>
#include <string>
#include <vector>

namespace datagen::draw {

class FrameSheet {
public:
    // Draws one frame in its own coordinates: (0, 0) is its top-left, and drawing is clipped
    // to it.
    using Painter = std::function<void(Canvas&)>;
    using IndexedPainter = std::function<void(Canvas&, int frame)>;

    explicit FrameSheet(std::string file, int width = 1024, int gap = 2);

    // Reserves a w x h frame; returns its picture record.
    writers::SprPicture Add(int w, int h, Painter paint);
    // n frames of one size, painted by paint(canvas, k) for k = 0 .. n - 1.
    std::vector<writers::SprPicture> AddFrames(int n, int w, int h, IndexedPainter paint);

    const std::string& File() const { return m_File; }
    bool IsKeyed() const { return m_bKeyed; }
    int Width() const;
    int Height() const;

    // The whole sheet with every frame painted.
    Image Paint() const;
    // The sheet's file: 32-bit TGA with alpha, or 24-bit BMP over the black key.
    Bytes Encode() const;
    // Declares the sheet's file in the manifest, made by Encode.
    void Declare(Manifest& manifest, int weight = 1) const;

private:
    struct Frame {
        int x, y, w, h;
        Painter paint;
    };
    std::string m_File;
    bool m_bKeyed;
    int m_Width, m_Gap;
    int m_ShelfX = 0, m_ShelfY = 0, m_ShelfH = 0, m_UsedW = 0;
    std::vector<Frame> m_Frames;
};

} // namespace datagen::draw
