// Sprites made for a test: actions of chosen durations whose layers show boxes of chosen sizes at
// chosen offsets, opaque or with transparent pixels, with or without an alpha plane. The
// pictures are written as TGA files (32 bits: with a plane; 24 bits: keyed black) into a scratch
// folder below the build tree and the sprite records with the sprite writers; both are read back
// through the game's own readers, so bounds, hit tests and durations are the engine's.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "tests/support/ScratchDir.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace writers {
struct SprSprite;
}

namespace test {

struct TestPicture {
    int m_nWidth = 40;
    int m_nHeight = 20;
    // The picture's top-left corner from the sprite's position: the default box is centred.
    Vector2 m_vOffset{-20.0f, -10.0f};
    // 1: a 32-bit picture whose plane is 0 where m_Clear holds; 0: a 24-bit picture keyed black,
    // black where m_Clear holds.
    int m_bPlane = 1;
    std::function<bool(int x, int y)> m_Clear; // none: every pixel opaque
    // 1: the picture's file is never written, so the layer has a picture of size 0.
    int m_bMissing = 0;
    uint32_t m_nColour = 0xC87828; // 0xRRGGBB of the opaque pixels
};

struct TestAction {
    // The action's duration (the last key time of its layers); 0 gives one still picture.
    float m_fDuration = 1.0f;
    // Loop frames over the duration, all showing the layer's picture.
    int m_nFrames = 1;
    std::vector<TestPicture> m_Layers{TestPicture{}};
    // When given, frame i of every layer shows its picture in colour i (one per frame).
    std::vector<uint32_t> m_FrameColours{};
};

// An action of the default box lasting the duration in loop frames.
TestAction Lasting(float duration, int frames = 1);

// A box of w x h centred on the position, with its top-left quarter clear (a transparent corner
// for the pixel tests).
TestPicture BoxWithClearCorner(int w, int h, int plane = 1);

class TestSprites {
public:
    TestSprites();
    ~TestSprites();
    TestSprites(const TestSprites&) = delete;
    TestSprites& operator=(const TestSprites&) = delete;

    // A sprite of the actions, owned here. Each action is named "A<index>".
    Sprite* Make(const std::vector<TestAction>& actions);
    // A sprite of count actions of the duration with the default box.
    Sprite* Boxes(int count, float duration);
    // A sprite of count actions of the duration showing a w x h box centred on the position
    // (its rectangle the position -w/2 .. w/2 - 1, -h/2 .. h/2 - 1).
    Sprite* CentredBox(int w, int h, int count = 1, float duration = 1.0f);
    // A sprite of count actions of the duration that show nothing: no bounds, no hits.
    Sprite* Blank(int count, float duration);

private:
    std::string WritePicture(const TestPicture& picture);
    Sprite* Read(const writers::SprSprite& s);

    ScratchDir m_Dir{"sprites"};
    ImageCache m_Cache;
    std::vector<std::unique_ptr<Sprite>> m_Sprites;
    int m_nPictures = 0;
    // The files of the plain boxes written: width, height, plane, colour.
    std::map<std::tuple<int, int, int, uint32_t>, std::string> m_PlainPictures;
};

} // namespace test
