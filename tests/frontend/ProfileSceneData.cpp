/*
 * Writes the two sprite collections that the profile scene loads, together with a solid-colour
 * picture for each of their layers. The small builders turn a box and a colour into a layer, a
 * still sprite, a layout or a set of three button looks, and WriteProfileSceneData joins these
 * into the collections and saves them. Layouts give places by the order of their layers, while
 * most other sprites are found by name. The numbers here and the click points in the header
 * describe the same screen, so a change to one side needs the same change on the other.
 */
#include "tests/frontend/ProfileSceneData.h"

#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <string>
#include <vector>

namespace profiletest {

namespace {

using writers::SprLayer;
using writers::SprSprite;

// In a layout, a box is relative to the page or dialog it belongs to.
struct Box {
    int x, y, w, h;
};

// A layer of one solid w x h picture at (x, y); keyed layers (layout only) draw nothing.
SprLayer Solid(const test::ScratchDir& dir, const std::string& name, const Box& b,
               writers::Rgba colour, bool keyed = false) {
    // The sprite's name becomes the file name, and both collections share this folder, so a name
    // used twice would overwrite the earlier picture.
    const std::string file = "data/pics/" + name + ".tga";
    writers::TgaOptions options;
    options.bpp = 24;
    const writers::Bytes tga = writers::WriteTga(writers::RgbaImage(b.w, b.h, colour), options);
    dir.Write(file, std::string(tga.begin(), tga.end()));
    writers::SprPicture p;
    // The same file as above, but written with backslashes as the game's paths are.
    p.file = "data\\pics\\" + name + ".tga";
    p.keyFlag = keyed ? 1 : 0;
    p.keyColor = 0;
    SprLayer layer = writers::StillLayer(p);
    // One place at time 0: the layer stands still.
    writers::SetOffsets(layer, {{static_cast<float>(b.x), static_cast<float>(b.y)}}, {0.0f}, false,
                        false);
    return layer;
}

SprSprite Still(const test::ScratchDir& dir, const std::string& name, const Box& b,
                writers::Rgba colour) {
    // Takes just the size from the box; the picture is placed at (0, 0) whatever x and y say.
    // Where it appears is up to a layout.
    return {name, {writers::SingleLayerAction("0", Solid(dir, name, {0, 0, b.w, b.h}, colour))}};
}

// A layout sprite: action `action` whose layers lie at the boxes (keyed: never drawn).
SprSprite Layout(const test::ScratchDir& dir, const std::string& name, const std::string& action,
                 const std::vector<Box>& boxes) {
    writers::SprAction a;
    a.name = action;
    // The order of the boxes is the order of the layers, so a box put in the middle would shift
    // the meaning of those after it.
    for (size_t i = 0; i < boxes.size(); ++i)
        a.layers.push_back(
            Solid(dir, name + "_" + std::to_string(i), boxes[i], {9, 9, 9, 255}, true));
    return {name, {a}};
}

void Three(const test::ScratchDir& dir, writers::GanCollection& gan, const std::string& prefix,
           const char* const looks[3], int w, int h, writers::Rgba colour) {
    // The looks share one size and colour, so the area to click is the same in every state of the
    // button.
    for (int i = 0; i < 3; ++i)
        gan.sprites.push_back(Still(dir, prefix + looks[i], {0, 0, w, h}, colour));
}

void Save(const test::ScratchDir& dir, const std::string& file, const writers::GanCollection& gan) {
    const writers::Bytes bytes = writers::WriteGan(gan);
    dir.Write(file, std::string(bytes.begin(), bytes.end()));
}

} // namespace

void WriteProfileSceneData(const test::ScratchDir& dir, float fadeSeconds) {
    writers::GanCollection layout;
    layout.sprites.push_back(Still(dir, "BG1", {0, 0, 640, 480}, {10, 40, 90, 255}));
    SprLayer fade = Solid(dir, "FADE", {0, 0, 640, 480}, {0, 0, 0, 255}, true);
    // The same place at two times: nothing moves, but the action lasts until the second time,
    // which sets the length of the fade.
    writers::SetOffsets(fade, {{0, 0}, {0, 0}}, {0.0f, fadeSeconds}, false, false);
    layout.sprites.push_back(SprSprite{"FADE_IN", {writers::SingleLayerAction("IN", fade)}});
    layout.sprites.push_back(Still(dir, "DIALOG_SMALL", {0, 0, 300, 150}, {200, 200, 210, 255}));
    // The sixth box puts the small dialog at (170, 165) and the others lie inside it. YES starts
    // at (30, 110) and is 60 x 24, so its middle is 170 + 30 + 30 = 230 and 165 + 110 + 12 = 287,
    // the header's kYes.
    layout.sprites.push_back(Layout(dir, "EDIT_POS", "POS",
                                    {{30, 110, 60, 24},
                                     {210, 110, 60, 24},
                                     {50, 55, 200, 20},
                                     {40, 50, 220, 30},
                                     {0, 0, 4, 4},
                                     {170, 165, 300, 150},
                                     {120, 110, 60, 24}}));
    const char* const looks[3] = {"NORMAL", "OVER", "CLICK"};
    Three(dir, layout, "BUTTON_YES_", looks, 60, 24, {40, 160, 60, 255});
    Three(dir, layout, "BUTTON_NO_", looks, 60, 24, {160, 40, 60, 255});
    Three(dir, layout, "BUTTON_OK_", looks, 60, 24, {60, 60, 160, 255});
    layout.sprites.push_back(Still(dir, "EDIT", {0, 0, 220, 30}, {250, 250, 250, 255}));
    layout.sprites.push_back(Still(dir, "EDIT_DIS", {0, 0, 220, 30}, {150, 150, 150, 255}));
    int shade = 0;
    for (const char* message :
         {"DIALOG_SMALL_ARE_U_DEL", "DIALOG_SMALL_PLEASE_SEL", "DIALOG_SMALL_PL_ENTER_NAME",
          "DIALOG_SMALL_DUPLICATE_PLAY", "DIALOG_SMALL_NOT_DELETED"}) {
        // The red part runs 100, 130, 160, 190, 220 over the five messages, so they differ in
        // colour and still fit a byte.
        const auto c = static_cast<unsigned char>(100 + 30 * shade++);
        layout.sprites.push_back(Still(dir, message, {0, 0, 300, 150}, {c, 180, 180, 255}));
    }
    Save(dir, "data/SelectProfile.gan", layout);

    // The list box skin by index: 0 the layout (up, down, track, text rectangle, list), 1 to 12
    // small parts; then the page, its layout and its buttons by name.
    writers::GanCollection list;
    list.sprites.push_back(Layout(dir, "LIST_LAYOUT", "0",
                                  {{200, 10, 16, 16},
                                   {200, 150, 16, 16},
                                   {200, 26, 16, 124},
                                   {8, 6, 181, 151},
                                   {0, 0, 230, 170}}));
    for (int i = 1; i <= 12; ++i)
        list.sprites.push_back(Still(dir, "SKIN_" + std::to_string(i), {0, 0, 16, i == 2 ? 12 : 16},
                                     {90, 90, 90, 255}));
    list.sprites.push_back(Still(dir, "DLG", {0, 0, 500, 400}, {30, 70, 110, 255}));
    // First the list box, then the five buttons, a small box, and last the page itself at (70,
    // 40). ACCEPT, button 3, has its middle at 70 + 260 + 50 = 380 and 40 + 20 + 150 + 15 = 225,
    // which is kMainButton(3).
    std::vector<Box> page = {{20, 20, 230, 170}};
    for (int i = 0; i < 5; ++i) page.push_back({260, 20 + 50 * i, 100, 30});
    page.push_back({0, 0, 4, 4});
    page.push_back({70, 40, 500, 400});
    list.sprites.push_back(Layout(dir, "POSITION", "POS", page));
    const char* const marks[3] = {"N", "H", "P"};
    // Gives names such as BTN_ADD_N, BTN_ADD_H and BTN_ADD_P.
    for (const char* button : {"ADD", "EDIT", "DELETE", "ACCEPT", "CANCEL"})
        Three(dir, list, std::string("BTN_") + button + "_", marks, 100, 30, {200, 160, 40, 255});
    Save(dir, "data/SelectProfileList.gan", list);
}

} // namespace profiletest
