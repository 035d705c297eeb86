// Sprite files (".spr") and sprite collections (".gan") as the game's sprite readers take them.
//
// The model mirrors the file: a sprite is a name and its actions; an action a stack of layers
// (layer 0 is drawn on top); a layer has three tracks (pictures, offsets, alpha), each a list of
// keys and a list of start times in seconds. std::nullopt writes an absent entry (present flag
// 0), which the game keeps as an empty slot. The writer writes what it is given, so tests can
// build damaged files; the helpers at the end build well-formed layers, and datalint checks a
// written set against the rules the engine places on data:
//   - a key list and its time list have the same length, times ascending;
//   - every layer that draws has an offset key (normally (0, 0) at time 0) and a picture at 0;
//   - a looping track wraps at its last time, which is therefore never shown: N frames of d
//     seconds are N + 1 entries, times 0, d, ..., N x d, the last repeating frame 0;
//   - key colours are exact in RGB565 and never magenta (0xFF00FF); black is the usual key;
//   - action names are unique without regard to case (the game upper-cases them);
//   - sprite names in a collection are upper case, as the game finds them by upper-cased name;
//   - picture names are relative to the game folder with '\' separators
//     ("Data\Img\EN01.TGA"), and rectangles lie inside their images.
#pragma once

#include "tools/writers/Picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace writers {

// A source rectangle, edges inclusive: the picture is right - left + 1 pixels wide.
struct SprRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SprRect&) const = default;
};

struct SprPicture {
    std::string file;            // relative to the game folder, '\' separators
    uint32_t keyColor = 0;       // 0x00RRGGBB
    uint32_t keyFlag = 1;        // 1: pixels of the key colour are not drawn
    std::optional<SprRect> rect; // none: the whole image
    // The has-rectangle field written when there is no rectangle: anything but 1 means none.
    uint32_t noRectFlag = 0;

    bool operator==(const SprPicture&) const = default;
};

struct SprOffset {
    float x = 0.0f, y = 0.0f;

    bool operator==(const SprOffset&) const = default;
};

struct SprLayer {
    std::string name;
    std::vector<std::optional<SprPicture>> pictures;
    std::vector<float> pictureTimes;
    std::vector<std::optional<SprOffset>> offsets;
    std::vector<float> offsetTimes;
    std::vector<std::optional<float>> alphas; // 0.0 to 1.0
    std::vector<float> alphaTimes;
    bool loopPictures = false;
    bool loopOffsets = false;
    bool interpolateOffsets = false;
    bool loopAlpha = false;
    bool interpolateAlpha = false;

    bool operator==(const SprLayer&) const = default;
};

struct SprAction {
    std::string name;
    std::vector<std::optional<SprLayer>> layers;

    bool operator==(const SprAction&) const = default;
};

struct SprSprite {
    std::string name;
    std::vector<SprAction> actions;

    bool operator==(const SprSprite&) const = default;
};

struct GanCollection {
    std::vector<std::optional<SprSprite>> sprites;

    bool operator==(const GanCollection&) const = default;
};

// "QUORVEX_SPRITE", version 1 and the sprite record.
Bytes WriteSpr(const SprSprite& sprite);
// "QUORVEX_SPRITECOLLECTION", version 1, the count and each present flag and sprite record.
Bytes WriteGan(const GanCollection& collection);
// The bare records, for building files by hand.
void PutSpriteRecord(Bytes& out, const SprSprite& sprite);
void PutLayerRecord(Bytes& out, const SprLayer& layer);
void PutPictureRecord(Bytes& out, const SprPicture& picture);
void PutString(Bytes& out, const std::string& s);
void PutFloat(Bytes& out, float v);

// --- Well-formed layers ----------------------------------------------------------------------
// One picture shown for good at offset (0, 0).
SprLayer StillLayer(const SprPicture& picture, const std::string& name = "");
// Frames of frameSeconds each. Looping: N + 1 entries, the last repeating frame 0 at N x
// frameSeconds, so the loop lasts N x frameSeconds. Not looping: the last frame holds.
SprLayer AnimatedLayer(const std::vector<SprPicture>& frames, float frameSeconds, bool loop,
                       const std::string& name = "");
// Adds an offset track to a layer (replacing the one it has): keys and times of the same length.
void SetOffsets(SprLayer& layer, const std::vector<SprOffset>& keys,
                const std::vector<float>& times, bool loop, bool interpolate);
// Adds an alpha track.
void SetAlphas(SprLayer& layer, const std::vector<float>& keys, const std::vector<float>& times,
               bool loop, bool interpolate);
// An action of one layer.
SprAction SingleLayerAction(const std::string& name, const SprLayer& layer);

} // namespace writers
