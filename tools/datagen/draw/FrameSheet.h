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
// frames drawn keyed); a ".jpg" sheet, for large pictures, as a JPEG with its alpha in a grey
// "_A.jpg" mask beside it (the game merges the two), its frames on 16-pixel steps so that the
// JPEG's blocks never mix two frames, and the colour of clear pixels taken from their opaque
// neighbours so that soft edges keep their colour.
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
    // The sheet's file: 32-bit TGA with alpha, 24-bit BMP over the black key, or the JPEG.
    Bytes Encode() const;
    // The "_A.jpg" mask of a JPEG sheet (empty for the others), and its name.
    std::string MaskFile() const;
    // Declares the sheet's file (and a JPEG sheet's mask) in the manifest.
    void Declare(Manifest& manifest, int weight = 1) const;

private:
    struct Frame {
        int x, y, w, h;
        Painter paint;
    };
    enum class Format { Tga, Bmp, Jpeg };
    std::string m_File;
    Format m_Format;
    bool m_bKeyed;
    int m_Width, m_Gap;
    int m_ShelfX = 0, m_ShelfY = 0, m_ShelfH = 0, m_UsedW = 0;
    std::vector<Frame> m_Frames;
};

// Common actions built on a sheet: the frames are reserved in it, the action comes back.
struct Animation {
    int frames = 1;
    int w = 16, h = 16;
    float frameSeconds = 0.1f;
    bool loop = true;
    bool bCentred = true; // offset minus half the frame: bullets, items and particles
};
// Frames painted by paint(canvas, k) for k = 0 .. frames - 1, shown one after another.
writers::SprAction AnimatedAction(FrameSheet& sheet, const std::string& name,
                                  const Animation& animation,
                                  const FrameSheet::IndexedPainter& paint);
// Frames by heading, centred: `frames` pictures over `duration` seconds, frame k painted for the
// heading k x turn / frames degrees (turn 360 for a full turn, 180 for a half turn) by
// paint(canvas, heading), the last key repeating the first. Painters draw the object pointing up
// (heading 0) about the frame's centre; they are called with the canvas already turned, so
// they need not rotate themselves.
writers::SprAction HeadingAction(FrameSheet& sheet, const std::string& name, int frames, int size,
                                 float duration, float turn,
                                 const std::function<void(Canvas&, double heading)>& paint);

} // namespace datagen::draw
