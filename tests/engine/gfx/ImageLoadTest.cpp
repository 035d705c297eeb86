// The picture loaders on small fixtures made with the picture writers: every BMP and TGA variant
// the loaders take, GIF87a/89a, interlaced, transparent index, JPEG, "_A" masks, and damaged
// files.
#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/Surface.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/GifWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/MaskWriter.h"
#include "tools/writers/TgaWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

using writers::Bytes;
using writers::Rgba;
using writers::RgbaImage;

writers::TgaOptions Tga(int bpp, bool rle, bool grey = false, int alphaBits = -1,
                        int descriptorOr = 0, const char* id = "") {
    writers::TgaOptions o;
    o.bpp = bpp;
    o.rle = rle;
    o.grey = grey;
    o.alphaBits = alphaBits;
    o.descriptorOr = descriptorOr;
    o.id = id;
    return o;
}

writers::JpegOptions Quality(int q) {
    writers::JpegOptions o;
    o.quality = q;
    return o;
}

uint16_t To565(Rgba p) {
    return Color(p.r, p.g, p.b).ToRGB565();
}

// A picture whose every pixel differs: (x, y) -> (40 x, 30 y, 100 + x + y).
RgbaImage Gradient(int w, int h) {
    RgbaImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.At(x, y) = {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(30 * y),
                            static_cast<uint8_t>(100 + x + y), static_cast<uint8_t>(x * 80)};
    return img;
}

class ImageLoad : public testing::Test {
protected:
    void SetUp() override {
        sys = &test::InstallHeadless();
        dir.Enter();
    }
    void Save(const std::string& name, const Bytes& b) { ASSERT_TRUE(writers::SaveFile(name, b)); }
    // Loads through Surface::LoadFromFile, as the game does.
    void Load(const std::string& name) { surface.LoadFromFile(name.c_str()); }
    void ExpectPixels(const RgbaImage& img) {
        ASSERT_EQ(surface.GetWidth(), img.width);
        ASSERT_EQ(surface.GetHeight(), img.height);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                ASSERT_EQ(surface.GetPixels()[y * img.width + x], To565(img.At(x, y)))
                    << x << "," << y;
    }
    size_t Boxes() const { return sys->MessageBoxes().size(); }

    plat::HeadlessBackend* sys = nullptr;
    test::ScratchDir dir{"images"};
    Surface surface;
};

// --- BMP -----------------------------------------------------------------------------------------

TEST_F(ImageLoad, BmpVariantsLoad) {
    const RgbaImage img = Gradient(3, 2); // 3 pixels: rows need padding
    for (auto [name, bytes] : {std::pair{"A24.BMP", writers::WriteBmp24(img)},
                               {"A16.BMP", writers::WriteBmp16(img)},
                               {"P24.BMP", writers::PackBmp(writers::WriteBmp24(img))},
                               {"P16.DAT", writers::PackBmp(writers::WriteBmp16(img))}}) {
        SCOPED_TRACE(name);
        Save(name, bytes);
        Load(name);
        ExpectPixels(img);
        EXPECT_FALSE(surface.HasAlphaPlane());
    }
    EXPECT_EQ(Boxes(), 0u);
    ImageDecoder d; // the decoders refuse BMP files: the BMP loader takes them
    EXPECT_EQ(d.Load("A24.BMP"), 0);
    EXPECT_EQ(d.Load("P24.BMP"), 0);
}

TEST_F(ImageLoad, BmpSixteenBitsAreTakenRawAndTheFirstRowIsTheBottom) {
    const uint16_t px[] = {0x07E0, 0x001F}; // top row green, bottom row blue
    Save("G.BMP", writers::WriteBmp16Raw(1, 2, px));
    Load("G.BMP");
    EXPECT_EQ(surface.GetPixel(0, 0), Color(0, 252, 0));
    EXPECT_EQ(surface.GetPixel(0, 1), Color(0, 0, 248));
    const Bytes file = writers::WriteBmp16Raw(1, 2, px);
    EXPECT_EQ(file[66], 0x1F); // the first stored row is the picture's bottom row
}

Bytes Patched(Bytes b, size_t at, std::initializer_list<uint8_t> v) {
    for (uint8_t x : v) b[at++] = x;
    return b;
}

TEST_F(ImageLoad, BadBmpsFailWithTheMessageAndLeaveNoSurface) {
    const Bytes good = writers::WriteBmp24(Gradient(4, 4));
    Bytes damagedPack = writers::PackBmp(good);
    damagedPack[25] ^= 0xFF;
    const std::pair<const char*, Bytes> cases[] = {
        {"RESERVED.BMP", Patched(good, 6, {1})},
        {"RESERVED2.BMP", Patched(good, 9, {1})},
        {"NEGHEIGHT.BMP", Patched(good, 22, {0xFC, 0xFF, 0xFF, 0xFF})},
        {"ZEROWIDTH.BMP", Patched(good, 18, {0, 0, 0, 0})},
        {"HUGE.BMP", Patched(good, 18, {0xFF, 0xFF, 0, 0})},   // 65535 wide
        {"OVERFLOW.BMP", Patched(good, 18, {0, 0, 1, 0})},     // 65536 x 65536 overflows 32 bits
        {"SHORT.BMP", Bytes(good.begin(), good.begin() + 30)}, // not even a header
        {"PACKED.BMP", damagedPack},
    };
    std::filesystem::create_directory("Log");
    size_t boxes = 0;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Save(name, bytes);
        surface.Create(8, 8);
        Load(name);
        EXPECT_EQ(surface.GetWidth(), 0);
        EXPECT_EQ(surface.GetHeight(), 0);
        EXPECT_FALSE(surface.HasSurface());
        EXPECT_EQ(Boxes(), ++boxes);
    }
    std::string log;
    for (const auto& f : std::filesystem::directory_iterator("Log"))
        log += dir.Read("Log/" + f.path().filename().string());
    EXPECT_NE(log.find("Error : Create Bitmap failed at Surface::LoadFromBmp(RESERVED.BMP)"),
              std::string::npos);
}

TEST_F(ImageLoad, ShortOrOddBmpDataNeverReadsPastItsRows) {
    const RgbaImage img = Gradient(4, 4);
    Bytes cut = writers::WriteBmp24(img);
    cut.resize(54 + 16 * 2); // the two bottom rows only
    Save("CUT.BMP", cut);
    Load("CUT.BMP");
    ASSERT_EQ(surface.GetWidth(), 4);
    EXPECT_EQ(surface.GetPixels()[3 * 4], To565(img.At(0, 3)));
    EXPECT_EQ(surface.GetPixels()[0], 0); // the missing rows are black, not stale memory

    // 8 bits per pixel: read as triples, but only inside the 4-byte rows; the rest stays black.
    Save("EIGHT.BMP", Patched(writers::WriteBmp24(img), 28, {8}));
    Load("EIGHT.BMP");
    ASSERT_EQ(surface.GetWidth(), 4);
    EXPECT_EQ(surface.GetPixels()[1], 0);
    Save("ONE.BMP", Patched(writers::WriteBmp24(img), 28, {1})); // rows of 0 bytes
    Load("ONE.BMP");
    EXPECT_EQ(surface.GetWidth(), 4);
}

// --- TGA -----------------------------------------------------------------------------------------

TEST_F(ImageLoad, TgaVariantsLoad) {
    const RgbaImage img = Gradient(5, 3);
    struct Variant {
        const char* name;
        writers::TgaOptions o;
    };
    const Variant variants[] = {{"T24.TGA", Tga(24, false)},
                                {"T24R.TGA", Tga(24, true)},
                                {"T32.TGA", Tga(32, false)},
                                {"T32R.TGA", Tga(32, true)},
                                {"T32NOALPHA.TGA", Tga(32, false, false, 0)},
                                {"TOPLEFT.TGA", Tga(24, false, false, -1, 0x20)},
                                {"ID.TGA", Tga(24, true, false, -1, 0, "picture id")}};
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        Save(v.name, writers::WriteTga(img, v.o));
        Load(v.name);
        ExpectPixels(img); // the origin bit is ignored: rows are always taken bottom-up
        const bool plane = v.o.bpp == 32 && v.o.alphaBits != 0;
        EXPECT_EQ(surface.HasAlphaPlane(), plane ? 1 : 0);
        for (int x = 0; plane && x < 5; ++x) EXPECT_EQ(surface.GetAlpha(x, 1), img.At(x, 1).a >> 2);
    }
    for (auto o : {Tga(8, false, true), Tga(8, true, true), Tga(16, false), Tga(16, true)}) {
        Save("LOW.TGA", writers::WriteTga(img, o));
        Load("LOW.TGA"); // decoded but not converted: the right size, black
        EXPECT_EQ(surface.GetWidth(), 5);
        EXPECT_EQ(surface.GetPixels()[7], 0);
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(ImageLoad, TgaAlphaBecomesThePlaneTopSixBits) {
    RgbaImage img(3, 1);
    img.At(0, 0).a = 255;
    img.At(1, 0).a = 3;
    img.At(2, 0).a = 0;
    Save("A.TGA", writers::WriteTga(img, Tga(32, false)));
    Load("A.TGA");
    EXPECT_EQ(surface.GetAlpha(0, 0), 63);
    EXPECT_EQ(surface.GetAlpha(1, 0), 0);
    EXPECT_EQ(surface.GetAlpha(2, 0), 0);
}

TEST_F(ImageLoad, TgaRunLengthPacketsMayCrossRowsAndEndAtTheLastPixel) {
    // 3 x 2: a repeat packet over 4 pixels crosses from the bottom row into the top one, then
    // two literal pixels; a last repeat packet of one pixel ends the picture.
    Bytes b = writers::WriteTga(RgbaImage(3, 2), Tga(24, true));
    b.resize(18);
    for (int v : {0x83, 10, 20, 30, 0x00, 1, 2, 3, 0x80, 4, 5, 6})
        b.push_back(static_cast<uint8_t>(v));
    Save("RLE.TGA", b);
    ImageDecoder d;
    ASSERT_EQ(d.Load("RLE.TGA"), 1);
    const std::vector<uint8_t> want = {10, 20, 30, 10, 20, 30, 10, 20, 30,
                                       10, 20, 30, 1,  2,  3,  4,  5,  6};
    EXPECT_EQ(d.GetBuffer(), want);
    b.pop_back(); // the last pixel is cut short
    Save("SHORT.TGA", b);
    EXPECT_EQ(d.Load("SHORT.TGA"), 0);
}

TEST_F(ImageLoad, TgaRefusals) {
    const Bytes good = writers::WriteTga(Gradient(2, 2), Tga(32, false));
    const std::pair<const char*, Bytes> cases[] = {
        {"CMAP.TGA", Patched(good, 1, {1})},
        {"TYPE1.TGA", Patched(good, 2, {1})},
        {"ALPHA4.TGA", Patched(good, 17, {4})},
        {"BPP15.TGA", Patched(good, 16, {15})},
        {"ZERO.TGA", Patched(good, 12, {0, 0})},
        {"SHORT.TGA", Bytes(good.begin(), good.end() - 1)},
        {"IDPAST.TGA", Patched(Bytes(good.begin(), good.begin() + 18), 0, {200})},
    };
    for (const auto& [name, bytes] : cases) {
        Save(name, bytes);
        ImageDecoder d;
        EXPECT_EQ(d.LoadTga(name), 0) << name;
        EXPECT_EQ(d.IsLoaded(), 0);
    }
}

// --- GIF -----------------------------------------------------------------------------------------

writers::IndexedImage Indexed(int w, int h, int colours, uint32_t seed) {
    writers::IndexedImage img;
    img.width = w;
    img.height = h;
    std::mt19937 rng(seed);
    for (int i = 0; i < w * h; ++i) img.indices.push_back(static_cast<uint8_t>(rng() % colours));
    for (int c = 0; c < colours; ++c)
        img.palette.push_back({static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c),
                               static_cast<uint8_t>(c * 7), 255});
    return img;
}

void ExpectGif(const Image24& got, const writers::IndexedImage& img, int transparent = -1) {
    ASSERT_EQ(got.width, img.width);
    ASSERT_EQ(got.height, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const int i = img.indices[static_cast<size_t>(y * img.width + x)];
            const Rgba c = i == transparent ? Rgba{0, 0, 0} : img.palette[static_cast<size_t>(i)];
            const uint8_t* p =
                &got.pixels[(static_cast<size_t>(img.height - 1 - y) * img.width + x) * 3];
            ASSERT_EQ(p[0], c.b) << x << "," << y;
            ASSERT_EQ(p[1], c.g);
            ASSERT_EQ(p[2], c.r);
        }
}

TEST_F(ImageLoad, GifRoundTrips) {
    struct Case {
        const char* name;
        writers::IndexedImage img;
        writers::GifOptions o;
    };
    writers::GifOptions gif87;
    gif87.gif89a = false;
    writers::GifOptions interlaced;
    interlaced.interlaced = true;
    writers::GifOptions local;
    local.localTable = true;
    local.comment = "made by the tests";
    const Case cases[] = {
        {"Gif87a", Indexed(7, 5, 4, 1), gif87},
        {"Gif89a", Indexed(7, 5, 16, 2), {}},
        {"Interlaced", Indexed(9, 13, 5, 3), interlaced},
        {"LocalTableAndComment", Indexed(4, 4, 2, 4), local},
        // 256 colours, far more than 300 distinct pairs: the code width grows 9 -> 10 at 512.
        {"CodeWidthGrows", Indexed(40, 40, 256, 5), {}},
        // Noise fills the table to the 4095 limit many times: each time a clear code follows.
        {"TableResets", Indexed(256, 256, 256, 6), {}},
        {"OnePixel", Indexed(1, 1, 2, 7), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes b = writers::WriteGif(c.img, c.o);
        Image24 got;
        ASSERT_TRUE(DecodeGif(b.data(), b.size(), got));
        ExpectGif(got, c.img);
    }
}

TEST_F(ImageLoad, GifInterlacedRowsComeInPassOrder) {
    writers::IndexedImage img = Indexed(2, 10, 16, 8);
    for (int y = 0; y < 10; ++y) img.indices[static_cast<size_t>(2 * y)] = static_cast<uint8_t>(y);
    writers::GifOptions o;
    o.interlaced = true;
    Bytes b = writers::WriteGif(img, o);
    Image24 got;
    ASSERT_TRUE(DecodeGif(b.data(), b.size(), got));
    ExpectGif(got, img);
    // Read as a plain image, the stored rows show the pass order.
    const size_t descriptorFlags = 6 + 7 + 16 * 3 + 9;
    ASSERT_EQ(b[descriptorFlags - 9], 0x2C);
    b[descriptorFlags] &= static_cast<uint8_t>(~0x40);
    ASSERT_TRUE(DecodeGif(b.data(), b.size(), got));
    const int order[] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
    for (int row = 0; row < 10; ++row) {
        const uint8_t* p = &got.pixels[static_cast<size_t>(9 - row) * 2 * 3];
        EXPECT_EQ(p[2], img.palette[static_cast<size_t>(order[row])].r) << row;
    }
}

TEST_F(ImageLoad, GifTransparentIndexIsBlack) {
    const writers::IndexedImage img = Indexed(6, 6, 8, 9);
    writers::GifOptions o;
    o.transparentIndex = 5;
    const Bytes b = writers::WriteGif(img, o);
    Image24 got;
    ASSERT_TRUE(DecodeGif(b.data(), b.size(), got));
    ExpectGif(got, img, 5);
}

TEST_F(ImageLoad, DamagedGifsAreBounded) {
    const writers::IndexedImage img = Indexed(30, 30, 200, 10);
    const Bytes good = writers::WriteGif(img);
    const size_t minSizeAt = 6 + 7 + 256 * 3 + 10;
    ASSERT_EQ(good[minSizeAt], 8);
    Image24 got;
    for (uint8_t bad : {uint8_t{0}, uint8_t{12}, uint8_t{200}}) {
        const Bytes b = Patched(good, minSizeAt, {bad});
        EXPECT_FALSE(DecodeGif(b.data(), b.size(), got)) << int(bad);
    }
    // Data that ends early still loads; the pixels it does not reach are black.
    const Bytes cut(good.begin(), good.begin() + static_cast<ptrdiff_t>(minSizeAt + 200));
    ASSERT_TRUE(DecodeGif(cut.data(), cut.size(), got));
    EXPECT_EQ(got.pixels[0], 0);
    // A first code past the table, and codes far beyond it, end the data.
    Bytes wild(good.begin(), good.begin() + static_cast<ptrdiff_t>(minSizeAt + 1));
    for (int v : {4, 0x00, 0xFE, 0xFF, 0xFF, 0})
        wild.push_back(static_cast<uint8_t>(v)); // clear, then 0x1FF...
    wild.push_back(0x3B);
    ASSERT_TRUE(DecodeGif(wild.data(), wild.size(), got));
    // Random bytes after the header never read outside anything (the sanitizers watch).
    std::mt19937 rng(11);
    for (int i = 0; i < 200; ++i) {
        Bytes noise(good.begin(), good.begin() + static_cast<ptrdiff_t>(minSizeAt + 1));
        for (int k = 0; k < 300; ++k) noise.push_back(static_cast<uint8_t>(rng()));
        DecodeGif(noise.data(), noise.size(), got);
    }
    const Bytes noImage = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B};
    EXPECT_FALSE(DecodeGif(noImage.data(), noImage.size(), got));
    const Bytes notGif = {'G', 'I', 'F', '9', '0', 'a'};
    EXPECT_FALSE(DecodeGif(notGif.data(), notGif.size(), got));
}

// --- JPEG ----------------------------------------------------------------------------------------

TEST_F(ImageLoad, JpegLoadsCloseToTheOriginal) {
    RgbaImage img(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img.At(x, y) = {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 128, 255};
    Save("PIC.JPG", writers::WriteJpeg(img, Quality(95)));
    Load("PIC.JPG");
    ASSERT_EQ(surface.GetWidth(), 16);
    ASSERT_EQ(surface.GetHeight(), 16);
    EXPECT_FALSE(surface.HasAlphaPlane());
    const Color c = surface.GetPixel(15, 2); // top rows stay on top
    EXPECT_NEAR(c.GetR(), 240, 16);
    EXPECT_NEAR(c.GetG(), 32, 16);
    EXPECT_NEAR(c.GetB(), 128, 16);

    writers::JpegOptions grey;
    grey.grey = true;
    Save("GREY.JPG", writers::WriteJpeg(img, grey));
    Image24 g;
    ASSERT_TRUE(LoadJpegFile("GREY.JPG", g));
    EXPECT_EQ(g.pixels[0], g.pixels[1]);
    EXPECT_EQ(g.pixels[1], g.pixels[2]);
}

// A 64 x 64 JPEG of light noise, so that most of the file is picture data.
Bytes NoiseJpeg(unsigned seed) {
    RgbaImage img(64, 64);
    std::mt19937 rng(seed);
    for (Rgba& p : img.pixels)
        p = {static_cast<uint8_t>(180 + rng() % 40), static_cast<uint8_t>(180 + rng() % 40),
             static_cast<uint8_t>(180 + rng() % 40), 255};
    return writers::WriteJpeg(img, Quality(90));
}

// A noise picture's file cut inside its scan decodes to the full 64 x 64, its top row (the last
// in memory) decoded and its bottom row (the first) left black.
void ExpectCutShortDecode(const Bytes& cut, Image24& got) {
    ASSERT_TRUE(DecodeJpeg(cut.data(), cut.size(), got));
    ASSERT_EQ(got.width, 64);
    const size_t row = 64 * 3;
    EXPECT_NEAR(got.pixels[got.pixels.size() - row], 200, 40); // the top row was decoded
    EXPECT_EQ(got.pixels[0], 0);                               // the bottom row was not
}

TEST_F(ImageLoad, TruncatedJpegKeepsItsRowsAndZeros) {
    // Half of the file ends inside the scan.
    const Bytes full = NoiseJpeg(12);
    const Bytes cut(full.begin(), full.begin() + static_cast<ptrdiff_t>(full.size() / 2));
    Image24 got;
    ASSERT_NO_FATAL_FAILURE(ExpectCutShortDecode(cut, got));
    for (size_t n : {size_t{0}, size_t{2}, size_t{100}}) {
        const Bytes stub(full.begin(), full.begin() + static_cast<ptrdiff_t>(n));
        EXPECT_FALSE(DecodeJpeg(stub.data(), stub.size(), got)) << n;
    }
}

TEST_F(ImageLoad, AScanCutShortByAMarkerKeepsItsRowsAndZeros) {
    // The scan ends in the middle and the end-of-image marker follows at once: what comes after
    // the marker would be made up, so those rows stay black however large the picture claims.
    const Bytes full = NoiseJpeg(7);
    Bytes cut(full.begin(), full.begin() + static_cast<ptrdiff_t>(full.size() / 2));
    cut.push_back(0xFF);
    cut.push_back(0xD9);
    Image24 got;
    ASSERT_NO_FATAL_FAILURE(ExpectCutShortDecode(cut, got));
    EXPECT_EQ(got.pixels[64 * 3 * 2], 0); // the second row from the bottom neither
}

// Every GIF and TGA picture is offered to the JPEG decoder first: its refusal prints nothing.
TEST(JpegDecode, RefusesOtherFormatsSilently) {
    const Bytes gif = writers::WriteGif(writers::ToIndexed(writers::RgbaImage(4, 4)));
    Image24 got;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(DecodeJpeg(gif.data(), gif.size(), got));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// --- Masks ---------------------------------------------------------------------------------------

TEST(AlphaFileName, SplitsFolderNameAndExtension) {
    String ext;
    EXPECT_EQ(MakeAlphaFileName("DATA\\IMG\\SHIP.JPG", ext), "DATA\\IMG\\SHIP_A");
    EXPECT_EQ(ext, ".JPG");
    EXPECT_EQ(MakeAlphaFileName("Data\\Ship.jpg", ext), "Data\\Ship_A");
    EXPECT_EQ(ext, ".jpg");
    EXPECT_EQ(MakeAlphaFileName("DATA.V2\\PIC", ext), "DATA.V2\\PIC_A"); // a folder's dot
    EXPECT_EQ(ext, "");
    EXPECT_EQ(MakeAlphaFileName("A.B.GIF", ext), "A.B_A");
    EXPECT_EQ(ext, ".GIF");
}

TEST_F(ImageLoad, MaskGivesThePlaneFromItsBlue) {
    const RgbaImage img = Gradient(8, 4);
    Save("PIC.GIF", writers::WriteGif(writers::ToIndexed(img)));
    std::vector<uint8_t> alpha(32);
    for (size_t i = 0; i < 32; ++i) alpha[i] = static_cast<uint8_t>(i * 8);
    Save("PIC_A.GIF", writers::WriteGifMask(8, 4, alpha));
    Load("PIC.GIF");
    ExpectPixels(img);
    ASSERT_EQ(surface.HasAlphaPlane(), 1);
    EXPECT_EQ(surface.GetAlpha(0, 0), 0);
    EXPECT_EQ(surface.GetAlpha(7, 3), (31 * 8) >> 2);

    Save("PIC_A.GIF", writers::WriteGifMask(4, 4, std::vector<uint8_t>(16, 255)));
    Load("PIC.GIF"); // a mask of another size is dropped
    ExpectPixels(img);
    EXPECT_EQ(surface.HasAlphaPlane(), 0);
}

TEST_F(ImageLoad, MaskSearchOrder) {
    const RgbaImage img = Gradient(4, 4);
    auto mask = [](uint8_t v) { return writers::WriteGifMask(4, 4, std::vector<uint8_t>(16, v)); };
    auto jpegMask = [](uint8_t v) {
        return writers::WriteJpegMask(4, 4, std::vector<uint8_t>(16, v));
    };
    Save("SHIP.JPG", writers::WriteJpeg(img));
    Save("SHIP_A.GIF", mask(40));
    Save("SHIP_A", jpegMask(200));
    ImageDecoder d;
    ASSERT_EQ(d.Load("SHIP.JPG"), 1); // _A.JPG is missing: _A.GIF comes before _A
    ASSERT_EQ(d.GetBitsPerPixel(), 32);
    EXPECT_EQ(d.GetBuffer()[3], 40);
    Save("SHIP_A.JPG", jpegMask(120));
    ASSERT_EQ(d.Load("SHIP.JPG"), 1); // a JPEG picture tries _A.JPG first
    EXPECT_NEAR(d.GetBuffer()[3], 120, 3);

    Save("ROCK.GIF", writers::WriteGif(writers::ToIndexed(img)));
    Save("ROCK_A.JPG", jpegMask(90));
    Save("ROCK_A.GIF", mask(60));
    ASSERT_EQ(d.Load("ROCK.GIF"), 1); // a GIF picture tries _A.GIF first
    EXPECT_EQ(d.GetBuffer()[3], 60);

    // Without an extension only "<name>_A" is tried: as GIF, then as JPEG, for a GIF picture.
    Save("PLAIN", writers::WriteGif(writers::ToIndexed(img)));
    Save("PLAIN_A.GIF", mask(10));
    ASSERT_EQ(d.Load("PLAIN"), 1);
    EXPECT_EQ(d.GetBitsPerPixel(), 24);
    Save("PLAIN_A", jpegMask(250));
    ASSERT_EQ(d.Load("PLAIN"), 1);
    EXPECT_NEAR(d.GetBuffer()[3], 250, 3);

    Save("T.TGA", writers::WriteTga(img));
    Save("T_A.GIF", mask(10));
    ASSERT_EQ(d.Load("T.TGA"), 1); // TGA pictures never look for a mask
    EXPECT_EQ(d.GetBitsPerPixel(), 24);
}

} // namespace
