/*
 * Checks fonts by loading them with the engine's own Font and testing their glyph tables and the
 * picture they draw from. CheckFont is the centre: it loads one file and picture pair, then passes
 * the font through the stored picture, table and pixel rules, each of which hands its text to a
 * Say that adds the file name and a prefix. CheckFontFile picks the pairs of GameFonts that match
 * one path, or checks the file alone when none does, and CheckGameFonts runs the whole list and
 * counts the reports. Picture rules need a loaded font, so a font file that fails to load ends its
 * check at once.
 */
#include "tools/datalint/FontChecks.h"

#include "engine/core/StreamRead.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/FontRuns.h"
#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/ImageLimits.h"
#include "engine/io/FileReader.h"
#include "game/world/PlayTables.h"
#include "gui/GuiSkin.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>

namespace datalint {
namespace {

constexpr int kPreload = 1 << 20;
constexpr int kLineFeed = 0x0A;
constexpr int kCarriageReturn = 0x0D;
constexpr int kSpace = 0x20;

bool Resolves(const std::string& path) {
    FileReader r(path.c_str(), 0);
    return r.IsOpen() != 0;
}

std::string Hex(int code) {
    char b[8];
    std::snprintf(b, sizeof b, "0x%02X", code);
    return b;
}

// "0x41, 0x42, ... (n codes)" for a list of codes.
std::string Codes(const std::vector<int>& codes) {
    std::string s;
    // At most eight codes are written out while the count covers the whole list: ten codes from
    // 0x41 end in "0x48, ... (10 codes)".
    for (size_t i = 0; i < codes.size() && i < 8; ++i) s += (i ? ", " : "") + Hex(codes[i]);
    if (codes.size() > 8) s += ", ...";
    return s + " (" + std::to_string(codes.size()) + (codes.size() == 1 ? " code)" : " codes)");
}

// The stored picture read again from the file: how far its runs reach, of how many pixels.
struct StoredRuns {
    int64_t reached = 0, count = 0;
};
// Reads the file from its start in stored order: a name, the integer fields, the width and height,
// then the pixel runs. When the size cannot be read or is refused both numbers stay 0, which the
// caller must not take for a full picture.
StoredRuns ReadStoredRuns(const std::string& path) {
    StoredRuns runs;
    FileReader in(path.c_str(), kPreload);
    String name;
    ReadString(in, name);
    // Read only to get past them: five 4-byte fields and four more for each code stand before the
    // picture's size.
    std::vector<unsigned char> fields(4 * (5 + 4 * Font::kCodes));
    ReadFully(in, fields.data(), static_cast<unsigned>(fields.size()));
    uint32_t w = 0, h = 0;
    if (!ReadU32(in, w) || !ReadU32(in, h) || !gfx::ImageSizeOk(w, h)) return runs;
    // Widened before the multiplication, so the product is not cut to 32 bits.
    runs.count = int64_t{w} * h;
    std::vector<uint16_t> pixels(static_cast<size_t>(runs.count), 0);
    runs.reached = font::ReadGlyphRuns(in, pixels.data(), runs.count);
    return runs;
}

// The codes the layout draws: everything but code 0 and the space with a non-empty rectangle.
std::vector<int> DrawnCodes(const Font& font) {
    std::vector<int> codes;
    for (int c = 1; c < Font::kCodes; ++c)
        if (c != kSpace && font.GetW(c) > 0 && font.GetH(c) > 0) codes.push_back(c);
    return codes;
}

// The picture's own colours, 8 bits a channel, when its decoder gives them (24 or 32 bits).
struct TrueColours {
    ImageDecoder decoder;
    bool ok = false;
    explicit TrueColours(const std::string& path) {
        // With any other depth ok stays false, since At can only address pixels of 3 or 4 bytes.
        ok = decoder.Load(path.c_str()) &&
             (decoder.GetBitsPerPixel() == 24 || decoder.GetBitsPerPixel() == 32);
    }
    // Rows are stored bottom-up, bytes B, G, R(, A).
    Color At(int x, int y) const {
        // The row is flipped and rows are taken as packed: in a picture 4 wide and 3 high at 24
        // bits, (1, 0) lies at (2 * 4 + 1) * 3 = 27.
        const int bytes = decoder.GetBitsPerPixel() / 8;
        const size_t at =
            (size_t(decoder.GetHeight() - 1 - y) * decoder.GetWidth() + size_t(x)) * bytes;
        const std::vector<uint8_t>& b = decoder.GetBuffer();
        return Color(b[at + 2], b[at + 1], b[at]);
    }
};

using Say = std::function<void(const std::string&)>;

// Counts over the glyph rectangles, then reports each kind of problem once with its total. A pixel
// that lies in the rectangles of two codes is counted twice.
void CheckPixels(const FontUse& use, const Font& font, const std::vector<int>& drawn,
                 const Say& say) {
    const Surface& image = font.GetImage();
    std::unique_ptr<TrueColours> truth;
    if (!use.picture.empty()) truth = std::make_unique<TrueColours>(use.picture);
    // The source picture is compared only when its size equals the surface's, because the same x
    // and y index both.
    const bool exact = truth && truth->ok && truth->decoder.GetWidth() == image.GetWidth() &&
                       truth->decoder.GetHeight() == image.GetHeight();
    // Kept as 16-bit values because the surface's pixels are; two colours that differ only in the
    // dropped low bits count as one here.
    std::vector<uint16_t> findable{COLOR_WHITE.ToRGB565()};
    for (Color c : use.recolourFirst) findable.push_back(c.ToRGB565());

    int64_t visible = 0, lostToKey = 0, unfindable = 0;
    for (int c : drawn) {
        // Rectangles are clipped to the picture, as those found outside it still come here: X of
        // -3 and width 10 leave columns 0 to 6. The 64-bit sums keep a large X plus width from
        // overflowing.
        const int x0 = std::max(font.GetX(c), 0), y0 = std::max(font.GetY(c), 0);
        const int x1 = static_cast<int>(
            std::min<int64_t>(int64_t{font.GetX(c)} + font.GetW(c), image.GetWidth()));
        const int y1 = static_cast<int>(
            std::min<int64_t>(int64_t{font.GetY(c)} + font.GetH(c), image.GetHeight()));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint16_t p = image.GetPixels()[size_t(y) * image.GetWidth() + x];
                if (p == 0) {
                    // A key pixel is a loss only if the source had some colour there, such as (7,
                    // 3, 7); a true black one is plain background. Without a usable source picture
                    // nothing is counted.
                    if (exact && truth->At(x, y) != COLOR_BLACK) ++lostToKey;
                    continue;
                }
                ++visible;
                if (!use.recolourFirst.empty() &&
                    std::find(findable.begin(), findable.end(), p) == findable.end())
                    ++unfindable;
            }
    }
    if (!drawn.empty() && visible == 0)
        say("no glyph has a visible pixel (glyphs drawn in black?)");
    if (lostToKey > 0)
        say(std::to_string(lostToKey) +
            " glyph pixels are black in 16 bits and never drawn (use at least (8, 4, 8))");
    if (unfindable > 0)
        say(std::to_string(unfindable) +
            " glyph pixels are neither white nor a colour set first: recolouring leaves them as "
            "they are");
}

} // namespace

// The list is built on the first call and kept, so the reference stays valid. A file stands in
// several rows when it is used with several pictures, and each row is checked by itself.
const std::vector<FontUse>& GameFonts() {
    static const std::vector<FontUse> fonts = {
        {"Font2.qvf", "", {}},
        {"Data\\Font2.qvf", "", {Color(0, 240, 240), Color(60, 60, 60)}},
        {kGuiFontFile, kGuiFontPictures[GUIFONT_BLACK], {}},
        {kGuiFontFile, kGuiFontPictures[GUIFONT_WHITE], {}},
        {kGuiFontFile, kGuiFontPictures[GUIFONT_RED], {}},
        {kGuiFontFile, kGuiFontPictures[GUIFONT_SKY], {}},
        {kGuiFontFile, "gxt\\data\\NewFont_Red_2.gif", {COLOR_RED}},
        {kPlayFontFile, kPlayFontPicture, {}},
        {kPlayFontFile, kPlayWhiteFontPicture, {}},
        {"GXT\\Data\\Mission_Text.qvf", "GXT\\Data\\Mission_Text(70).gif", {}},
        {"GXT\\Data\\Mission_Text.qvf", "GXT\\Data\\Mission_Text(70)_White.gif", {}},
        {"GXT\\Data\\Mission_Text(35)_New.qvf", "GXT\\Data\\Mission_Text(35)_New_Black.gif", {}},
        {"GXT\\Data\\Mission_Text(35)_New.qvf", "GXT\\Data\\Mission_Text(35)_New_White.gif", {}},
    };
    return fonts;
}

namespace {

// The rules on the tables alone.
void CheckTables(const Font& font, const Say& say) {
    if (font.GetH(0) == 0) say("the line height H[0] is 0");
    for (int c : {kLineFeed, kCarriageReturn})
        if (font.GetX(c) || font.GetY(c) || font.GetW(c) || font.GetH(c))
            say("code " + Hex(c) + " is not (0, 0, 0, 0)");
    std::vector<int> negative;
    // Code 0 is left out because its height serves as the line height and has its own rule above.
    for (int c = 1; c < Font::kCodes; ++c)
        if (font.GetW(c) < 0 || font.GetH(c) < 0) negative.push_back(c);
    if (!negative.empty()) say("negative glyph width or height: " + Codes(negative));
}

// The rules on the tables against the picture, and on the picture's pixels.
void CheckPicture(const FontUse& use, const Font& font, const Say& say) {
    const Surface& image = font.GetImage();
    // Nothing to compare with; a picture that fails to load has been reported by the caller.
    if (!image.HasSurface()) return;
    std::vector<int> outside;
    const std::vector<int> drawn = DrawnCodes(font);
    // The sums are 64-bit so they cannot overflow, and a glyph may touch the edge: X 250 with
    // width 6 fits a picture 256 wide.
    for (int c : drawn)
        if (font.GetX(c) < 0 || font.GetY(c) < 0 ||
            int64_t{font.GetX(c)} + font.GetW(c) > image.GetWidth() ||
            int64_t{font.GetY(c)} + font.GetH(c) > image.GetHeight())
            outside.push_back(c);
    if (!outside.empty())
        say("glyph rectangles outside the " + std::to_string(image.GetWidth()) + " x " +
            std::to_string(image.GetHeight()) + " picture: " + Codes(outside));
    CheckPixels(use, font, drawn, say);
}

// The stored picture: made, and its runs reach its last pixel.
void CheckStoredPicture(const std::string& file, const Font& font, const Say& say) {
    const StoredRuns runs = ReadStoredRuns(file);
    // Tested before the runs, because a refused size leaves 0 of 0 pixels, which the second test
    // would let pass.
    if (!font.GetImage().HasSurface())
        say("the file holds no glyph picture that can be made");
    else if (runs.reached < runs.count)
        say("the glyph picture's runs end after " + std::to_string(runs.reached) + " of " +
            std::to_string(runs.count) + " pixels");
}

// Upper case, '/' as '\\': two spellings of one game path compare equal.
std::string PathKey(std::string path) {
    // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
    // plain char above 0x7F may have.
    for (char& c : path)
        c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return path;
}

} // namespace

// A missing or broken picture does not end the check: the table rules still run, and CheckPicture
// leaves by itself when there is no surface.
void CheckFont(const FontUse& use, const FontReport& report) {
    const std::string prefix = use.picture.empty() ? "" : "with " + use.picture + ": ";
    const Say say = [&](const std::string& text) { report(use.file, prefix + text); };
    Font font;
    if (!font.LoadFromFile(use.file.c_str())) {
        say("the font file does not resolve");
        return;
    }
    if (use.picture.empty()) {
        CheckStoredPicture(use.file, font, say);
    } else if (!Resolves(use.picture)) {
        say("the glyph picture does not resolve");
    } else {
        font.LoadImage(use.picture.c_str());
        if (!font.GetImage().HasSurface()) say("the glyph picture does not load");
        if (font.GetImage().HasAlphaPlane())
            say("the glyph picture has a mask (an \"_A\" file beside it)");
    }
    CheckTables(font, say);
    CheckPicture(use, font, say);
}

void CheckFontFile(const std::string& file, const FontReport& report) {
    bool used = false;
    // The loop goes on after a match, since one file can stand in several rows; each is reported
    // under the path spelled in the list, not the one passed in.
    for (const FontUse& use : GameFonts())
        if (PathKey(use.file) == PathKey(file)) {
            CheckFont(use, report);
            used = true;
        }
    if (used) return;
    // A font the game does not load by this name: its own tables, and its stored picture when
    // it has one.
    const Say say = [&](const std::string& text) { report(file, text); };
    Font font;
    if (!font.LoadFromFile(file.c_str())) {
        say("the font file does not resolve");
        return;
    }
    // A font without a stored picture is no breach here, so the check runs only when there is one
    // and can then only complain about short runs.
    if (font.GetImage().HasSurface()) CheckStoredPicture(file, font, say);
    CheckTables(font, say);
    // The empty picture name and colour list switch off the comparison with source colours and the
    // recolouring rule.
    CheckPicture({file, "", {}}, font, say);
}

int CheckGameFonts(const FontReport& report) {
    int n = 0;
    for (const FontUse& use : GameFonts())
        CheckFont(use, [&](const std::string& file, const std::string& text) {
            ++n;
            report(file, text);
        });
    return n;
}

} // namespace datalint
