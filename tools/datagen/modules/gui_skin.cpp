// The GUI skin "GXT\Data\GXT.gan": the default frames of the framework's controls, each a
// nine-slice sprite (actions "0" to "8": corners, edges, centre), every piece its own picture so
// that the bottom-right corner is exactly c x c, as the frame fit measures it.
//
// The look (see the art direction): dialogs are navy glass in a brass frame; buttons are brass
// plates with dark captions that light up navy with sky captions under the pointer and sink when
// pressed; check boxes, edit boxes and lists are pale sunken fields for the dark text the
// controls write in them; slide bars are dark grooves. Disabled frames are greyed toward steel.
// The dialog's pieces are packed bitmaps, so the packed path of the bitmap loader is used.
#include "gui/GuiSkin.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/FramePainter.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/TgaWriter.h"

#include <string>
#include <vector>

namespace {

using datagen::FileKind;
using namespace datagen::draw;

constexpr const char* kFolder = "GXT\\Data\\Skin\\";

struct SkinFrame {
    const char* sprite;
    FrameStyle style;
    int tile;     // edge length along its tiling direction, and the centre's size
    bool bPacked; // pieces written as packed bitmaps
    bool bChecks; // a check box: actions 9 (check mark) and 10 (press highlight) follow
    bool bGreyed; // the check box marks in their disabled colours
};

// Offsets of the nine pieces from their anchors: corners hang outward, edges lie inside the
// fitted box's border, the centre starts at its corner.
struct Offset {
    int x, y; // in units of -c
};
constexpr Offset kPieceOffsets[9] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}, {1, 0},
                                     {0, 1}, {0, 0}, {0, 0}, {0, 0}};

std::vector<SkinFrame> Frames() {
    return {
        {"DIALOG_001", DialogStyle(), 16, true, false, false},
        {"BUTTON_001_N", ButtonStyle(ButtonLook::Normal), 8, false, false, false},
        {"BUTTON_001_H", ButtonStyle(ButtonLook::Hovered), 8, false, false, false},
        {"BUTTON_001_P", ButtonStyle(ButtonLook::Pressed), 8, false, false, false},
        {"CHECKBOX_001_N", FieldStyle(), 8, false, true, false},
        {"CHECKBOX_001_D", Greyed(FieldStyle()), 8, false, true, true},
        {"EDIT_001_N", FieldStyle(), 8, false, false, false},
        {"EDIT_001_D", Greyed(FieldStyle()), 8, false, false, false},
        {"LIST_001_N", FieldStyle(), 8, false, false, false},
        {"LIST_001_D", Greyed(FieldStyle()), 8, false, false, false},
        {"SLIDEBAR_001_N", GrooveStyle(), 8, false, false, false},
        {"SLIDEBAR_001_D", Greyed(GrooveStyle()), 8, false, false, false},
    };
}

std::string PiecePath(const std::string& sprite, int action, const char* ext = ".bmp") {
    return kFolder + sprite + "_" + std::to_string(action) + ext;
}

// The check mark, centred on the box: navy ink with a teal stroke.
writers::RgbaImage CheckMark(bool bGreyed) {
    const Rgb ink = bGreyed ? Greyed(palette::Outline) : palette::Outline;
    const Rgb stroke = bGreyed ? Greyed(palette::Accent) : palette::Accent;
    const Rgb light = bGreyed ? Greyed(palette::ShotCyan) : palette::ShotCyan;
    return PixelArt({".......oo", "......o+o", ".....o+xo", "oo..o+xo.", "o+oo+xo..", "ox++xo...",
                     ".oxxo....", "..oo.....", "........."},
                    {{'o', ink}, {'x', stroke}, {'+', light}});
}

// The press highlight: a soft teal square over the field, strongest at its rim.
writers::RgbaImage PressHighlight(bool bGreyed) {
    const Rgb glow = bGreyed ? Greyed(palette::Accent) : palette::Accent;
    writers::RgbaImage img(11, 11, {glow.r, glow.g, glow.b, 0});
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) {
            const int edge = std::min({x, y, 10 - x, 10 - y});
            img.At(x, y).a = static_cast<std::uint8_t>(edge == 0 ? 180 : edge == 1 ? 120 : 70);
        }
    return img;
}

// The size of piece k of a frame: corners c x c, side edges c x t, top and bottom t x c, the
// centre t x t.
std::pair<int, int> PieceSize(int k, int c, int t) {
    if (k < 4) return {c, c};
    if (k == 4 || k == 6) return {c, t};
    if (k == 5 || k == 7) return {t, c};
    return {t, t};
}

writers::Bytes Tga32(const writers::RgbaImage& image) {
    writers::TgaOptions tga;
    tga.bpp = 32;
    return writers::WriteTga(image, tga);
}

datagen::Bytes SkinCollection() {
    writers::GanCollection gan;
    for (const SkinFrame& f : Frames()) {
        const int c = f.style.corner;
        writers::SprSprite sprite;
        sprite.name = f.sprite;
        for (int k = 0; k < 9; ++k) {
            const auto [w, h] = PieceSize(k, c, f.tile);
            // Only the corners have holes (their rounding); the rest is drawn whole.
            const writers::SprPicture picture = WholePicture(PiecePath(f.sprite, k), w, h, k < 4);
            sprite.actions.push_back(writers::SingleLayerAction(
                std::to_string(k), PlacedLayer(picture, static_cast<float>(-c * kPieceOffsets[k].x),
                                               static_cast<float>(-c * kPieceOffsets[k].y))));
        }
        if (f.bChecks) {
            const writers::RgbaImage mark = CheckMark(f.bGreyed);
            sprite.actions.push_back(writers::SingleLayerAction(
                "9",
                PlacedLayer(WholePicture(PiecePath(f.sprite, 9), mark.width, mark.height, true),
                            static_cast<float>(-(mark.width / 2)),
                            static_cast<float>(-(mark.height / 2)))));
            const writers::RgbaImage glow = PressHighlight(f.bGreyed);
            sprite.actions.push_back(writers::SingleLayerAction(
                "10", PlacedLayer(WholePicture(PiecePath(f.sprite, 10, ".tga"), glow.width,
                                               glow.height, false),
                                  static_cast<float>(-(glow.width / 2)),
                                  static_cast<float>(-(glow.height / 2)))));
        }
        gan.sprites.emplace_back(std::move(sprite));
    }
    return writers::WriteGan(gan);
}

} // namespace

DATAGEN_MODULE(gui_skin) {
    using Pieces = std::array<writers::RgbaImage, 9>;
    manifest.AddFile(kGuiSkinFile, FileKind::Collection, &SkinCollection);
    for (const SkinFrame& f : Frames()) {
        std::vector<datagen::MadeFile<Pieces>> pieces;
        for (int k = 0; k < 9; ++k)
            pieces.push_back({PiecePath(f.sprite, k), FileKind::Picture,
                              [k, bPacked = f.bPacked](const Pieces& p) {
                                  const writers::Bytes bmp =
                                      writers::WriteBmp24(p[static_cast<std::size_t>(k)]);
                                  return bPacked ? writers::PackBmp(bmp) : bmp;
                              }});
        manifest.AddTogether<Pieces>(
            [f] {
                const int c = f.style.corner;
                return CutNinePieces(PaintFrame(f.style, 2 * c + f.tile, 2 * c + f.tile), c,
                                     f.tile);
            },
            std::move(pieces));
        if (!f.bChecks) continue;
        manifest.AddFile(PiecePath(f.sprite, 9), FileKind::Picture,
                         [f] { return writers::WriteBmp24(CheckMark(f.bGreyed)); });
        manifest.AddFile(PiecePath(f.sprite, 10, ".tga"), FileKind::Picture,
                         [f] { return Tga32(PressHighlight(f.bGreyed)); });
    }
}
