/*
 * Builds sprites for tests by writing them in the game's own format and reading them back through
 * the real reader. Make turns each described action into layers, WritePicture puts the needed
 * pictures into a scratch folder as TGA files, and Read encodes the record in memory and loads it.
 * The folder is entered at construction because the records name their pictures by relative path.
 * The finished sprites belong to this object and share its image cache, so the returned pointers
 * last as long as it does.
 */
#include "tests/game/support/TestSprites.h"

#include "tests/support/MemoryStream.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <string>

namespace test {

namespace {

// Copies by range, so zero bytes inside the data are kept and do not end the string.
std::string Str(const writers::Bytes& b) {
    return std::string(b.begin(), b.end());
}

// The duration is shared equally among the frames: 1 second over 4 frames gives 0.25 seconds each.
// A duration of 0 gives a still layer that shows just the first frame, so the list must not be
// empty.
writers::SprLayer LayerOver(const std::vector<writers::SprPicture>& frames, float duration,
                            const Vector2& offset) {
    writers::SprLayer layer =
        duration > 0.0f
            ? writers::AnimatedLayer(frames, duration / static_cast<float>(frames.size()), true)
            : writers::StillLayer(frames.front());
    // A single offset at time 0 holds the layer in one place throughout.
    writers::SetOffsets(layer, {writers::SprOffset{offset.x, offset.y}}, {0.0f}, false, false);
    return layer;
}

} // namespace

TestAction Lasting(float duration, int frames) {
    TestAction a;
    a.m_fDuration = duration;
    a.m_nFrames = frames;
    return a;
}

TestPicture BoxWithClearCorner(int w, int h, int plane) {
    TestPicture p;
    p.m_nWidth = w;
    p.m_nHeight = h;
    // Integer division drops the fraction: a width of 16 gives -8, and a width of 5 gives -2.
    p.m_vOffset = Vector2{static_cast<float>(-w / 2), static_cast<float>(-h / 2)};
    p.m_bPlane = plane;
    // The clear part is the top left quarter; for a 16 by 16 box that is x and y from 0 to 7.
    p.m_Clear = [w, h](int x, int y) { return x < w / 2 && y < h / 2; };
    return p;
}

TestSprites::TestSprites() {
    m_Dir.Enter();
}

TestSprites::~TestSprites() {
    m_Sprites.clear(); // the pictures let go of the cache first
}

std::string TestSprites::WritePicture(const TestPicture& picture) {
    // A plain box already written is named again, so that many actions of one look (the bosses'
    // ten) cost one file and one picture in the cache.
    const bool plain = !picture.m_Clear && !picture.m_bMissing;
    // The offset is left out of the key because it is stored in the layer, not in the picture
    // file. A clear function cannot be compared, so pictures that have one are written anew each
    // time.
    const auto key =
        std::make_tuple(picture.m_nWidth, picture.m_nHeight, picture.m_bPlane, picture.m_nColour);
    if (plain) {
        const auto known = m_PlainPictures.find(key);
        if (known != m_PlainPictures.end()) return known->second;
    }
    const std::string name = "P" + std::to_string(++m_nPictures) + ".TGA";
    // The number has been used up by now, so the returned name belongs to no file and no later
    // picture will take it.
    if (picture.m_bMissing) return "Data\\" + name;
    if (plain) m_PlainPictures[key] = "Data\\" + name;
    // The colour is packed as 0xRRGGBB, and each cast keeps the low eight bits: 0xFF8040 gives red
    // 255, green 128 and blue 64.
    const writers::Rgba colour{static_cast<uint8_t>(picture.m_nColour >> 16),
                               static_cast<uint8_t>(picture.m_nColour >> 8),
                               static_cast<uint8_t>(picture.m_nColour), 255};
    writers::RgbaImage image(picture.m_nWidth, picture.m_nHeight, colour);
    // Clear pixels follow the picture's kind. With a plane they keep their colour and get alpha 0;
    // without one they turn black, the key colour that Make sets.
    for (int y = 0; y < picture.m_nHeight; ++y)
        for (int x = 0; x < picture.m_nWidth; ++x)
            if (picture.m_Clear && picture.m_Clear(x, y))
                image.At(x, y) = picture.m_bPlane ? writers::Rgba{colour.r, colour.g, colour.b, 0}
                                                  : writers::Rgba{0, 0, 0, 255};
    writers::TgaOptions o;
    // The alpha written above needs the 32-bit form; keyed pictures do without it.
    o.bpp = picture.m_bPlane ? 32 : 24;
    m_Dir.Write("Data/" + name, Str(writers::WriteTga(image, o)));
    return "Data\\" + name;
}

Sprite* TestSprites::Read(const writers::SprSprite& s) {
    writers::Bytes b;
    writers::PutSpriteRecord(b, s);
    auto sprite = std::make_unique<Sprite>();
    // The cache has to be set before reading, so that the record's pictures are loaded through it.
    sprite->SetImageCache(&m_Cache);
    MemoryIn in(Str(b));
    sprite->ReadFromStream(in);
    m_Sprites.push_back(std::move(sprite));
    // The sprite is on the heap, so this pointer stays good while later sprites make the list
    // grow.
    return m_Sprites.back().get();
}

Sprite* TestSprites::Make(const std::vector<TestAction>& actions) {
    writers::SprSprite s;
    s.name = "TEST" + std::to_string(m_Sprites.size());
    for (size_t i = 0; i < actions.size(); ++i) {
        const TestAction& a = actions[i];
        writers::SprAction action;
        action.name = "A" + std::to_string(i);
        // Counts below 1 are raised to 1, which gives LayerOver the first frame it needs.
        const size_t frames = static_cast<size_t>(a.m_nFrames < 1 ? 1 : a.m_nFrames);
        for (const TestPicture& p : a.m_Layers) {
            std::vector<writers::SprPicture> pictures;
            for (size_t f = 0; f < frames; ++f) {
                // Frames without a colour of their own show the first frame's picture.
                if (f > 0 && f >= a.m_FrameColours.size()) {
                    pictures.push_back(pictures.front());
                    continue;
                }
                // Works on a copy, so a frame's colour does not leak into the next. With 4 frames
                // and 2 colours, frames 0 and 1 take their own, and frames 2 and 3 repeat frame 0.
                TestPicture frame = p;
                if (f < a.m_FrameColours.size()) frame.m_nColour = a.m_FrameColours[f];
                writers::SprPicture picture;
                picture.file = WritePicture(frame);
                picture.keyColor = 0x000000;
                // Pictures with a plane carry their transparency in alpha, so the colour key is
                // turned on just for the others.
                picture.keyFlag = p.m_bPlane ? 0 : 1;
                pictures.push_back(picture);
            }
            action.layers.emplace_back(LayerOver(pictures, a.m_fDuration, p.m_vOffset));
        }
        s.actions.push_back(std::move(action));
    }
    return Read(s);
}

Sprite* TestSprites::Boxes(int count, float duration) {
    TestAction a;
    a.m_fDuration = duration;
    // The actions keep the layers a new TestAction starts with; just the duration is set here.
    return Make(std::vector<TestAction>(static_cast<size_t>(count), a));
}

Sprite* TestSprites::CentredBox(int w, int h, int count, float duration) {
    TestPicture p;
    p.m_nWidth = w;
    p.m_nHeight = h;
    // Moves the box back by half its size so that the sprite's position falls at its middle: 20 by
    // 10 gives an offset of (-10, -5).
    p.m_vOffset = Vector2{static_cast<float>(-w / 2), static_cast<float>(-h / 2)};
    TestAction a;
    a.m_fDuration = duration;
    a.m_Layers = {p};
    return Make(std::vector<TestAction>(static_cast<size_t>(count), a));
}

Sprite* TestSprites::Blank(int count, float duration) {
    // Layers whose only picture slot is empty: the tracks keep their times, so the durations
    // hold, but nothing is drawn, bounded or hit.
    writers::SprSprite s;
    s.name = "BLANK" + std::to_string(m_Sprites.size());
    for (int i = 0; i < count; ++i) {
        writers::SprLayer layer;
        if (duration > 0.0f) {
            // The second empty slot marks the end of the track, so the action lasts the full
            // duration; one slot at time 0 would give it no length.
            layer.pictures = {std::nullopt, std::nullopt};
            layer.pictureTimes = {0.0f, duration};
            layer.loopPictures = true;
        } else {
            layer.pictures = {std::nullopt};
            layer.pictureTimes = {0.0f};
        }
        writers::SetOffsets(layer, {writers::SprOffset{}}, {0.0f}, false, false);
        writers::SprAction action;
        action.name = "A" + std::to_string(i);
        action.layers.emplace_back(layer);
        s.actions.push_back(std::move(action));
    }
    return Read(s);
}

} // namespace test
