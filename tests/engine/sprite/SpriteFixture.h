// The setting of the sprite tests: a scratch game folder with a "Log" folder and a fixed log
// clock, an image cache, and helpers that write pictures and sprite files into the folder with
// the writers library.
#pragma once

#include "engine/core/Log.h"
#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/SpriteCollection.h"
#include "tests/support/Headless.h"
#include "tests/support/MemoryStream.h"
#include "tests/support/ScratchDir.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace spritetest {

inline std::string Str(const writers::Bytes& b) {
    return std::string(b.begin(), b.end());
}

// A picture record of a whole image, keyed black unless said otherwise.
inline writers::SprPicture Pic(const std::string& file, uint32_t keyFlag = 1,
                               uint32_t key = 0x000000) {
    writers::SprPicture p;
    p.file = file;
    p.keyFlag = keyFlag;
    p.keyColor = key;
    return p;
}

inline writers::SprPicture PicRect(const std::string& file, int l, int t, int r, int b,
                                   uint32_t keyFlag = 1) {
    writers::SprPicture p = Pic(file, keyFlag);
    p.rect = writers::SprRect{l, t, r, b};
    return p;
}

// One action named "A" of the given layers.
inline writers::SprSprite OneAction(std::vector<std::optional<writers::SprLayer>> layers) {
    writers::SprSprite s;
    s.name = "S";
    writers::SprAction a;
    a.name = "A";
    a.layers = std::move(layers);
    s.actions.push_back(std::move(a));
    return s;
}

class SpriteFixture : public testing::Test {
protected:
    void SetUp() override {
        sys = &test::InstallHeadless();
        dir.Enter();
        std::filesystem::create_directory(dir.Path() / "Log");
        SetLogClock({[](LocalDate& d) { d = {5, 3, 2006}; }, [](LocalTime& t) { t = {9, 5, 3}; }});
    }
    void TearDown() override { SetLogClock({}); }

    // The back buffer, for the drawing tests.
    void OpenScreen() {
        plat::WindowSpec spec;
        ASSERT_TRUE(sys->OpenWindow(spec));
        ASSERT_EQ(gf.Create(0), 1);
    }
    uint16_t Screen(int x, int y) { return gf.GetPixels()[y * gf.GetWidth() + x]; }

    // The log written so far (every entry of the fixed day).
    std::string Log() const {
        const auto p = dir.Path() / "Log" / "2006_03_05.txt";
        return std::filesystem::exists(p) ? dir.Read("Log/2006_03_05.txt") : std::string();
    }

    // A 32-bit TGA keeps its alpha as the picture's plane; 24 bits gives none.
    void WritePicture(const std::string& path, const writers::RgbaImage& image, int bpp = 24) {
        writers::TgaOptions o;
        o.bpp = bpp;
        dir.Write(path, Str(writers::WriteTga(image, o)));
    }

    // A sprite read from the writer's bytes with the fixture's cache.
    std::unique_ptr<Sprite> Read(const writers::SprSprite& s) {
        writers::Bytes b;
        writers::PutSpriteRecord(b, s);
        auto sprite = std::make_unique<Sprite>();
        sprite->SetImageCache(&cache);
        test::MemoryIn in(Str(b));
        sprite->ReadFromStream(in);
        return sprite;
    }
    std::unique_ptr<SpriteObj> ReadLayer(const writers::SprLayer& l) {
        writers::Bytes b;
        writers::PutLayerRecord(b, l);
        auto layer = std::make_unique<SpriteObj>();
        layer->SetImageCache(&cache);
        test::MemoryIn in(Str(b));
        layer->ReadFromStream(in);
        return layer;
    }

    plat::HeadlessBackend* sys = nullptr;
    test::ScratchDir dir{"sprite"};
    ImageCache cache;
    Gf2D gf;
};

} // namespace spritetest
