/*
 * Generates a complete game folder: pictures, sprites, backgrounds, tones, fonts and dialog
 * layouts. WritePlayData drives the work, and everything reaches the disk through Save, which
 * makes the folders and throws when a write fails. The placeholder sprites hold no pixels of their
 * own but name rectangles of one atlas. A cell number ties the pieces together: AtlasPicture
 * paints the cell, Cell cuts it out, and the public colour functions compute the same number to
 * tell a test what it should see.
 */
#include "tests/game/support/PlayData.h"

#include "game/world/PlayTables.h"
#include "tests/support/Wav.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/TgaWriter.h"

#include <stdexcept>

namespace test {

namespace fs = std::filesystem;
using namespace writers;

namespace {

// Every placeholder picture is a cell of one atlas: cells of rows' actions first, then the
// backgrounds' layers, kCellColumns to a line.
constexpr int kCellColumns = 32;
// Row 0 keeps its block of cells although no sprite file is written for it, so row and action map
// to a cell without a shift: row 3, action 2 is cell 32. Places also borrows cell 0 for its
// pixels.
constexpr int kBgCellBase = kSpriteRowCount * kPlaceholderActions;
constexpr int kCellCount = kBgCellBase + kMissionTypeCount * kPlaceholderBgLayers;
// Rounds up so that a partly filled last line still gets its height: 33 cells need (33 + 31) / 32
// = 2 lines.
constexpr int kCellLines = (kCellCount + kCellColumns - 1) / kCellColumns;
constexpr const char* kAtlas = "Data\\Fixture\\Atlas.tga";
constexpr const char* kFrames = "Data\\Fixture\\Frames.tga";
constexpr const char* kButtons = "Data\\Fixture\\Buttons.tga";

// Cell c in RGB565: red 5 bits and green 6 bits hold c, blue is full, so no cell is black.
uint16_t CellColour(int cell) {
    // The low 6 bits of the cell go to green and the next 5 to red, so colours repeat only from
    // cell 2048 on. Cell 70 gives red 1, green 6, blue 31, which is 0x08DF.
    return static_cast<uint16_t>(((cell >> 6) & 31) << 11 | (cell & 63) << 5 | 31);
}

Rgba ToRgba(uint16_t p) {
    // Each channel moves to the top of its byte with the low bits left at zero, so cutting back to
    // 5, 6 and 5 bits returns the same value. Full blue, 31, becomes 248 and not 255.
    return Rgba{static_cast<uint8_t>((p >> 8) & 0xF8), static_cast<uint8_t>((p >> 3) & 0xFC),
                static_cast<uint8_t>((p << 3) & 0xF8), 255};
}

void Save(const fs::path& folder, const std::string& gamePath, const Bytes& bytes) {
    const fs::path p = GameFile(folder, gamePath);
    fs::create_directories(p.parent_path());
    if (!SaveFile(p.string(), bytes)) throw std::runtime_error("cannot write " + p.string());
}

void SaveText(const fs::path& folder, const std::string& gamePath, const std::string& text) {
    Save(folder, gamePath, Bytes(text.begin(), text.end()));
}

SprPicture Cell(int cell, int w = kPlaceholderSize, int h = kPlaceholderSize) {
    SprPicture p;
    p.file = kAtlas;
    const int x = (cell % kCellColumns) * kPlaceholderSize;
    const int y = (cell / kCellColumns) * kPlaceholderSize;
    p.rect = SprRect{x, y, x + w - 1, y + h - 1};
    return p;
}

SprPicture Region(const char* file, int x, int y, int w, int h) {
    SprPicture p;
    p.file = file;
    p.rect = SprRect{x, y, x + w - 1, y + h - 1};
    return p;
}

// A layer showing the picture from time 0 at the offset, for kPlaceholderFrameSeconds.
SprLayer Hold(const SprPicture& picture, float x, float y) {
    SprLayer layer = StillLayer(picture);
    // The same picture is entered a second time at 0.5 s to mark the end of the hold. The two
    // lists must stay equally long, one time for each picture.
    layer.pictureTimes = {0.0f, kPlaceholderFrameSeconds};
    layer.pictures.push_back(picture);
    SetOffsets(layer, {{x, y}}, {0.0f}, false, false);
    return layer;
}

// The screen pictures draw from their top-left corner; objects are centred on their position.
bool IsScreenRow(int row) {
    // SPR_ITEM falls inside this range of rows but is placed as an object, so it has to be
    // excluded by name.
    return row >= SPR_GAGE && row <= SPR_LOAD && row != SPR_ITEM;
}

SprSprite RowPlaceholder(int row) {
    SprSprite s;
    s.name = "ROW" + std::to_string(row);
    // Half the picture size, -8, centres a 16-pixel picture on the object's position.
    const float at = IsScreenRow(row) ? 0.0f : -kPlaceholderSize / 2.0f;
    for (int a = 0; a < kPlaceholderActions; ++a)
        s.actions.push_back(SingleLayerAction("A" + std::to_string(a),
                                              Hold(Cell(row * kPlaceholderActions + a), at, at)));
    return s;
}

SprSprite BgPlaceholder(int missionType) {
    SprSprite s;
    s.name = "BG" + std::to_string(missionType);
    SprAction action;
    action.name = "SEA";
    for (int k = 0; k < kPlaceholderBgLayers; ++k) {
        // Mission types count from 1, so type 1 takes the first twelve background cells; type 2,
        // layer 3 is kBgCellBase + 15. PlaceholderBgColour repeats this sum and must change with
        // it.
        const int cell = kBgCellBase + (missionType - 1) * kPlaceholderBgLayers + k;
        SprLayer layer = StillLayer(Cell(cell));
        // Layers are 40 rows apart and 16 high, so they never cover each other; the last one
        // starts at row 440.
        const float y = static_cast<float>(40 * k);
        // Halving k gives two neighbouring layers the same period: layers 0 and 1 take 8 s (80
        // pixels per second), layers 10 and 11 take 48 s.
        SetOffsets(layer, {{0.0f, y}, {-640.0f, y}}, {0.0f, PlaceholderBgPeriod(k / 2)}, true,
                   true);
        action.layers.push_back(layer);
    }
    s.actions.push_back(std::move(action));
    return s;
}

Bytes AtlasPicture() {
    RgbaImage image(kCellColumns * kPlaceholderSize, kCellLines * kPlaceholderSize);
    for (int c = 0; c < kCellCount; ++c) {
        const Rgba colour = ToRgba(CellColour(c));
        // The cell's corner is worked out exactly as in Cell; if the two differed, sprites would
        // show another cell's colour than the one tests are told.
        const int x0 = (c % kCellColumns) * kPlaceholderSize;
        const int y0 = (c / kCellColumns) * kPlaceholderSize;
        for (int y = 0; y < kPlaceholderSize; ++y)
            for (int x = 0; x < kPlaceholderSize; ++x) image.At(x0 + x, y0 + y) = colour;
    }
    TgaOptions options;
    options.rle = true;
    return WriteTga(image, options);
}

// The dialog frames side by side: the pause frame (240 x 160) and the confirmation frame
// (240 x 120); the full-screen dialogs use a 16 x 16 corner of the first.
Bytes FramesPicture() {
    // The right-hand frame is 40 rows shorter than the left, and the area below it keeps this
    // initial fill.
    RgbaImage image(480, 160, Rgba{});
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x) image.At(x, y) = Rgba{40, 80, 120, 255};
    for (int y = 0; y < 120; ++y)
        for (int x = 240; x < 480; ++x) image.At(x, y) = Rgba{120, 80, 40, 255};
    TgaOptions options;
    options.rle = true;
    return WriteTga(image, options);
}

// Button pictures: one line per state (normal, highlight, pressed), each kLayoutButtonW wide.
Bytes ButtonsPicture() {
    // The order must match the suffixes in AddButton, which picks the line of the picture by the
    // same index.
    const Rgba states[3] = {{200, 200, 200, 255}, {248, 248, 96, 255}, {96, 248, 96, 255}};
    RgbaImage image(kLayoutButtonW, kLayoutButtonH * 3);
    for (int s = 0; s < 3; ++s)
        for (int y = 0; y < kLayoutButtonH; ++y)
            for (int x = 0; x < kLayoutButtonW; ++x)
                image.At(x, s * kLayoutButtonH + y) = states[s];
    TgaOptions options;
    options.rle = true;
    return WriteTga(image, options);
}

SprSprite OneActionSprite(const std::string& name, const std::string& action,
                          std::vector<std::optional<SprLayer>> layers) {
    SprSprite s;
    s.name = name;
    SprAction a;
    a.name = action;
    a.layers = std::move(layers);
    s.actions.push_back(std::move(a));
    return s;
}

SprSprite Frame(const std::string& name, const SprPicture& picture) {
    return OneActionSprite(name, "A0", {Hold(picture, 0, 0)});
}

// A "POS" action whose layers are 1 x 1 pictures at the points.
SprSprite Places(const std::string& name, const std::vector<LayoutPoint>& points) {
    // Each point becomes the offset of its own layer, so the order of the points decides the layer
    // index under which a place is found.
    std::vector<std::optional<SprLayer>> layers;
    for (const LayoutPoint& p : points)
        layers.push_back(
            Hold(PlaceholderPixel(0, 0), static_cast<float>(p.x), static_cast<float>(p.y)));
    return OneActionSprite(name, "POS", std::move(layers));
}

// The three sprites of a button: NAME_NORMAL, NAME_ON and NAME_PRESS.
void AddButton(GanCollection& gan, const std::string& name) {
    const char* states[3] = {"_NORMAL", "_ON", "_PRESS"};
    for (int s = 0; s < 3; ++s)
        gan.sprites.push_back(Frame(name + states[s], Region(kButtons, 0, s * kLayoutButtonH,
                                                             kLayoutButtonW, kLayoutButtonH)));
}

void WriteLayouts(const fs::path& folder) {
    const SprPicture corner = Region(kFrames, 0, 0, 16, 16);
    const SprPicture pause = Region(kFrames, 0, 0, 240, 160);
    const SprPicture confirm = Region(kFrames, 240, 0, 240, 120);

    GanCollection over;
    over.sprites.push_back(Frame("DIALOG_OVER", corner));
    over.sprites.push_back(Places("BACKGROUND_POS", {{0, 0}}));
    over.sprites.push_back(Places("BG_POS", {kGameOverContinue, kGameOverExit}));
    AddButton(over, "CONTINUE");
    AddButton(over, "EXIT");
    Save(folder, "data\\GameOver.gan", WriteGan(over));

    GanCollection complete;
    complete.sprites.push_back(Frame("BG", corner));
    complete.sprites.push_back(
        Places("BG_POS", {kMissionCompleteContinue, kMissionCompleteContinue, {0, 0}}));
    AddButton(complete, "CONTINUE");
    Save(folder, "data\\MissionComplete.gan", WriteGan(complete));

    GanCollection paused;
    paused.sprites.push_back(Frame("BG", pause));
    paused.sprites.push_back(Places("BG_POS", {kPauseContinue, kPauseMainMenu, kPauseExit}));
    AddButton(paused, "CONTINUE");
    AddButton(paused, "MAINMENU");
    AddButton(paused, "EXIT");
    Save(folder, "data\\Pause.gan", WriteGan(paused));

    GanCollection confirmation;
    confirmation.sprites.push_back(Frame("DIALOG", confirm));
    // The last point places the dialog itself and the others lie inside it, so OK at (20, 80)
    // appears on screen at (220, 260).
    confirmation.sprites.push_back(
        Places("DLG_POS", {kConfirmOk, kConfirmCancel, kConfirmCancel, kConfirmDialog}));
    AddButton(confirmation, "OK");
    AddButton(confirmation, "CANCEL");
    Save(folder, "data\\Confirm.gan", WriteGan(confirmation));
}

// Printable ASCII as solid 6 x 10 cells (the space blank), a line of 12 pixels.
void WriteFonts(const fs::path& folder) {
    FontSpec spec;
    spec.name = "FontCombo";
    spec.lineHeight = 12;
    for (int c = 0x21; c < 0x7F; ++c)
        spec.glyphs[c] = FontGlyph{6, 10, std::vector<uint8_t>(60, 1)};
    // The space is given a glyph of its own with all 60 pixels clear, so it has the same 6 x 10
    // size as the other characters.
    spec.glyphs[0x20] = FontGlyph{6, 10, std::vector<uint8_t>(60, 0)};
    // The metrics file and both coloured pictures come from this one packing, so the glyph places
    // agree among all three.
    const QvfFont font = PackFont(spec, 256);
    Save(folder, "Data\\Font\\FontCombo.qvf", WriteQvf(font, QvfForm::SeparatePicture));
    Save(folder, "Data\\Font\\FontCombo.gif", WriteFontGif(font, Rgba{248, 200, 64, 255}));
    Save(folder, "Data\\Font\\FontCombo_W.gif", WriteFontGif(font, Rgba{248, 248, 248, 255}));
}

} // namespace

uint16_t PlaceholderColour(int row, int action) {
    return CellColour(row * kPlaceholderActions + action);
}

uint16_t PlaceholderBgColour(int missionType, int layer) {
    return CellColour(kBgCellBase + (missionType - 1) * kPlaceholderBgLayers + layer);
}

SprPicture PlaceholderPicture(int row, int action) {
    return Cell(row * kPlaceholderActions + action);
}

SprPicture PlaceholderPixel(int row, int action) {
    return Cell(row * kPlaceholderActions + action, 1, 1);
}

fs::path GameFile(const fs::path& folder, const std::string& gamePath) {
    std::string relative = gamePath;
    // Game paths use backslashes, which are ordinary characters in file names outside Windows;
    // without the change, no subfolders would be made there. Letter case is left as given.
    for (char& c : relative)
        if (c == '\\') c = '/';
    return folder / relative;
}

void SaveGameFile(const fs::path& folder, const std::string& gamePath, const Bytes& bytes) {
    Save(folder, gamePath, bytes);
}

void WritePlayData(const fs::path& folder, const PlayDataSpec& spec) {
    fs::create_directories(folder);
    Save(folder, kAtlas, AtlasPicture());
    Save(folder, kFrames, FramesPicture());
    Save(folder, kButtons, ButtonsPicture());
    for (int row = 1; row < kSpriteRowCount; ++row) {
        // The test's own sprite replaces the placeholder for this row only. A key outside the rows
        // visited here is never looked up and has no effect.
        const auto own = spec.sprites.find(row);
        Save(folder, kPlaySpriteFiles[row],
             WriteSpr(own != spec.sprites.end() ? own->second : RowPlaceholder(row)));
    }
    for (int type = 1; type < kMissionTypeCount; ++type) {
        const auto own = spec.backgrounds.find(type);
        Save(folder, GetBackgroundFile(type),
             WriteSpr(own != spec.backgrounds.end() ? own->second : BgPlaceholder(type)));
    }
    // One 30 ms tone serves every sound row and both interface sounds, while each piece of music
    // gets its own length, from 210 ms for row 1.
    const std::string tone = MakeWav(30);
    for (int row = 1; row < kSoundRowCount; ++row) SaveText(folder, kPlaySoundFiles[row], tone);
    SaveText(folder, "Data\\Sound\\Other\\Mouse Click.wav", tone);
    SaveText(folder, "Data\\Sound\\Other\\Mouse Over.wav", tone);
    for (int row = 1; row < kMusicRowCount; ++row)
        SaveText(folder, kPlayMusicFiles[row], MakeWav(PlaceholderMusicMs(row)));
    WriteFonts(folder);
    if (spec.layouts) WriteLayouts(folder);
    if (!spec.player.empty()) fs::create_directories(folder / "profile" / spec.player);
}

PlayDataFolder::PlayDataFolder(const PlayDataSpec& spec) {
    // The set is written before the folder is entered, so a failed write throws while the working
    // folder is still the old one.
    WritePlayData(m_Dir.Path(), spec);
    m_Dir.Enter();
}

} // namespace test
