// Seeds of the picture targets, made with the picture writers. Each target's generator is built
// from this file with MAROVANE_SEED_TARGET naming the target (bmp, tga, gif, jpeg, alpha_mask).
#include "fuzz/seeds/SeedWriter.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/GifWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/MaskWriter.h"
#include "tools/writers/TgaWriter.h"

#include <string>

namespace {

using writers::Bytes;

std::string Str(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// The casts keep the low 8 bits, so channels wrap on wider pictures: the fourth value runs 0, 60,
// 120, 180, 240, then 300 - 256 = 44 at x = 5. Pixels depend on x and y alone, which keeps the
// seeds the same from run to run.
writers::RgbaImage Picture(int w, int h) {
    writers::RgbaImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.At(x, y) = {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 40),
                            static_cast<uint8_t>((x ^ y) * 16), static_cast<uint8_t>(x * 60)};
    return img;
}

writers::TgaOptions Tga(int bpp, bool rle, bool grey = false) {
    writers::TgaOptions o;
    o.bpp = bpp;
    o.rle = rle;
    o.grey = grey;
    return o;
}

void Bmp(fuzz::SeedWriter& s) {
    const writers::RgbaImage img = Picture(5, 3);
    s.Put("24.bmp", Str(writers::WriteBmp24(img)));
    s.Put("16.bmp", Str(writers::WriteBmp16(img)));
    s.Put("packed24.bmp", Str(writers::PackBmp(writers::WriteBmp24(img))));
    s.Put("packed16.bmp", Str(writers::PackBmp(writers::WriteBmp16(img))));
    // The 768 bytes of pixels outweigh the header, so the half that is kept holds the whole header
    // and ends among the rows.
    std::string cut = Str(writers::WriteBmp24(Picture(16, 16)));
    s.Put("cut.bmp", cut.substr(0, cut.size() / 2));
}

void TgaSeeds(fuzz::SeedWriter& s) {
    const writers::RgbaImage img = Picture(6, 4);
    // The number keeps the names apart (tga0.tga to tga6.tga); Put opens its file with "wb", so a
    // repeated name would replace an earlier seed.
    int n = 0;
    for (const writers::TgaOptions& o :
         {Tga(24, false), Tga(24, true), Tga(32, false), Tga(32, true), Tga(16, true),
          Tga(8, false, true), Tga(8, true, true)})
        s.Put("tga" + std::to_string(n++) + ".tga", Str(writers::WriteTga(img, o)));
}

void Gif(fuzz::SeedWriter& s) {
    // 9 x 7 is 63 pixels, so there can be no more than 63 colours, well under the 256 a GIF table
    // can hold.
    const writers::IndexedImage img = writers::ToIndexed(Picture(9, 7));
    writers::GifOptions o87;
    o87.gif89a = false;
    writers::GifOptions interlaced;
    interlaced.interlaced = true;
    interlaced.transparentIndex = 2;
    interlaced.comment = "seed";
    writers::GifOptions local;
    local.localTable = true;
    s.Put("87a.gif", Str(writers::WriteGif(img, o87)));
    s.Put("89a-interlaced.gif", Str(writers::WriteGif(img, interlaced)));
    s.Put("local.gif", Str(writers::WriteGif(img, local)));
    s.Put("mask.gif", Str(writers::WriteGifMask(4, 4, std::vector<uint8_t>(16, 200))));
}

void Jpeg(fuzz::SeedWriter& s) {
    s.Put("colour.jpg", Str(writers::WriteJpeg(Picture(16, 16))));
    writers::JpegOptions grey;
    grey.grey = true;
    // Unlike 16 x 16, 9 x 5 does not fill whole 8 x 8 JPEG blocks, so the edge blocks are partly
    // padding.
    s.Put("grey.jpg", Str(writers::WriteJpeg(Picture(9, 5), grey)));
}

void Masks(fuzz::SeedWriter& s) {
    // Byte 0: the colour picture (bits 0-1) and the mask's name (bits 2 and up).
    const std::string gifMask = Str(writers::WriteGifMask(8, 8, std::vector<uint8_t>(64, 128)));
    const std::string jpegMask = Str(writers::WriteJpegMask(8, 8, std::vector<uint8_t>(64, 90)));
    // The count-and-char constructor keeps a zero byte, which would end a string literal. Shifts
    // bind tighter than |, so the three selectors are 0, 1 | 4 = 5 and 2 | 12 = 14.
    s.Put("gif-gifmask", std::string(1, char(0 | 0 << 2)) + gifMask);
    s.Put("jpeg-jpegmask", std::string(1, char(1 | 1 << 2)) + jpegMask);
    s.Put("noext-mask", std::string(1, char(2 | 3 << 2)) + gifMask);
    s.Put("wrong-size",
          std::string(1, char(0)) + Str(writers::WriteGifMask(4, 4, std::vector<uint8_t>(16, 1))));
}

} // namespace

int main(int argc, char** argv) {
    const std::string target = MAROVANE_SEED_TARGET;
    // This exits with 2 when the folder argument is missing, before the target is looked at. An
    // unknown target also gives 2, with no seed written.
    fuzz::SeedWriter seeds(argc, argv);
    if (target == "bmp")
        Bmp(seeds);
    else if (target == "tga")
        TgaSeeds(seeds);
    else if (target == "gif")
        Gif(seeds);
    else if (target == "jpeg")
        Jpeg(seeds);
    else if (target == "alpha_mask")
        Masks(seeds);
    else
        return 2;
    return 0;
}
