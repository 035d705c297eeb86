// Seeds of the sprite and collection targets, made with the sprite and picture writers: a sprite
// with every feature of the format (absent entries, rectangles, looping and interpolated tracks,
// a duplicate action), digits, extreme values, and damaged copies (cut short, huge counts); each
// with the stage's own pictures, and the richest also with pictures of their own in every
// format the loaders read (see SpriteFuzzCheck.h for the layout of an input). Built once per
// target with MAROVANE_SEED_TARGET naming it ("sprite" or "collection").
#include "fuzz/seeds/SeedWriter.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/ByteOut.h"
#include "tools/writers/GifWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <cstring>
#include <limits>
#include <string>

namespace {

using namespace writers;

std::string Str(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

SprPicture Pic(const char* file, uint32_t keyFlag, uint32_t key = 0) {
    SprPicture p;
    p.file = file;
    p.keyFlag = keyFlag;
    p.keyColor = key;
    return p;
}

SprSprite Rich() {
    SprPicture part = Pic("A.TGA", 1);
    part.rect = SprRect{1, 0, 9, 3}; // reaches past the 6 x 4 picture
    SprLayer anim = AnimatedLayer({Pic("A.TGA", 1), Pic("B.TGA", 0), part}, 0.1f, true, "anim");
    SetOffsets(anim, {{0, 0}, {10, -4}, {0, 0}}, {0.0f, 0.5f, 1.0f}, true, true);
    SetAlphas(anim, {1.0f, 0.25f, 1.0f}, {0.0f, 0.5f, 1.0f}, true, true);
    anim.pictures.insert(anim.pictures.begin() + 1, std::nullopt);
    anim.offsets.push_back(std::nullopt);
    SprLayer still = StillLayer(Pic("b.tga", 1, 0xFF00FF));
    still.pictureTimes.push_back(0.5f); // more times than pictures
    SprSprite s;
    s.name = "Rich";
    s.actions.push_back({"IDLE", {anim, std::nullopt, still}});
    s.actions.push_back({"Idle", {still}});
    s.actions.push_back({"FIRE", {}});
    return s;
}

SprSprite Digits() {
    SprSprite s;
    s.name = "DIGITS";
    for (int d = 0; d < 10; ++d) {
        SprPicture p = Pic("A.TGA", 0);
        p.rect = SprRect{0, 0, d % 6, 3};
        s.actions.push_back(SingleLayerAction(std::to_string(d), StillLayer(p)));
    }
    return s;
}

SprSprite Extreme() {
    SprLayer l = StillLayer(Pic("A.TGA", 1));
    const float inf = std::numeric_limits<float>::infinity();
    SetOffsets(l, {{1e30f, -1e30f}, {std::numeric_limits<float>::quiet_NaN(), 0}, {inf, -inf}},
               {0.0f, 1e-30f, 3e38f}, true, true);
    SetAlphas(l, {-1.0f, 7.0f}, {-1.0f, 0.0f}, true, true);
    SprPicture wide = Pic("B.TGA", 1);
    wide.rect = SprRect{-2147483647 - 1, -5, 2147483647, 2147483647};
    l.pictures.push_back(wide);
    l.pictureTimes = {0.6f, 0.2f};
    SprSprite s;
    s.name = "";
    s.actions.push_back(SingleLayerAction("X", l));
    return s;
}

// The bytes with the u32 at `at` replaced.
std::string Patched(std::string bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
    return bytes;
}

// An input: the file, with no picture of its own (slot 0) or with one replacing "A.TGA" (slot 1)
// or "B.TGA" (slot 2).
std::string Input(const std::string& file, int slot = 0, const std::string& picture = "") {
    const size_t n = slot ? picture.size() : 0;
    std::string out{static_cast<char>(slot), static_cast<char>(n & 0xFF),
                    static_cast<char>(n >> 8 & 0xFF)};
    return out + (slot ? picture : "") + file;
}

void Put(fuzz::SeedWriter& seeds, const std::string& name, const std::string& bytes) {
    seeds.Put(name, Input(bytes));
    seeds.Put(name + "-cut", Input(bytes.substr(0, bytes.size() * 2 / 3)));
}

// The file with pictures of its own: larger ones with and without a plane, in every format.
void PutWithPictures(fuzz::SeedWriter& seeds, const std::string& name, const std::string& file) {
    RgbaImage img(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            img.At(x, y) = {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8),
                            static_cast<uint8_t>((x ^ y) * 8),
                            static_cast<uint8_t>(x < 4 ? 0 : x * 6)};
    TgaOptions planed;
    planed.bpp = 32;
    planed.rle = true;
    const std::string tga = Str(WriteTga(img, planed));
    seeds.Put(name + "-tga", Input(file, 1, tga));
    seeds.Put(name + "-tga-cut", Input(file, 1, tga.substr(0, tga.size() / 3)));
    seeds.Put(name + "-bmp", Input(file, 2, Str(WriteBmp16(img))));
    seeds.Put(name + "-packed-bmp", Input(file, 1, Str(PackBmp(WriteBmp24(img)))));
    RgbaImage few(40, 30); // a GIF holds at most 256 colours
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            few.At(x, y) = {static_cast<uint8_t>(x / 5 * 32), static_cast<uint8_t>(y / 4 * 32), 90};
    seeds.Put(name + "-gif", Input(file, 2, Str(WriteGif(ToIndexed(few)))));
    seeds.Put(name + "-jpeg", Input(file, 1, Str(WriteJpeg(img))));
}

} // namespace

int main(int argc, char** argv) {
    fuzz::SeedWriter seeds(argc, argv);
    const std::string target = MAROVANE_SEED_TARGET;
    if (target == "sprite") {
        const std::string rich = Str(WriteSpr(Rich()));
        Put(seeds, "rich", rich);
        PutWithPictures(seeds, "rich", rich);
        Put(seeds, "digits", Str(WriteSpr(Digits())));
        Put(seeds, "extreme", Str(WriteSpr(Extreme())));
        // The action count (after the header and the name "Rich") and the first layer count.
        seeds.Put("huge-action-count", Input(Patched(rich, 22 + 8, 0xFFFFFFFF)));
        seeds.Put("huge-layer-count", Input(Patched(rich, 22 + 8 + 4 + 8, 0xFFFFFFFF)));
        seeds.Put("version-2", Input(Patched(rich, 18, 2)));
    } else {
        GanCollection g;
        g.sprites = {Rich(), std::nullopt, Digits(), Extreme()};
        g.sprites[2]->name = "digits";
        const std::string gan = Str(WriteGan(g));
        Put(seeds, "collection", gan);
        PutWithPictures(seeds, "collection", gan);
        seeds.Put("huge-sprite-count", Input(Patched(gan, 32, 0xFFFFFFFF)));
        seeds.Put("empty", Input(Str(WriteGan(GanCollection{}))));
    }
    return 0;
}
