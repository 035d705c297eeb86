/*
 * Serialises sprites and collections by nesting records: a file header, then sprites, actions,
 * layers and pictures, each written by a function that appends to the same byte vector.
 * Variable-length parts carry their count in front, so the order of the calls is the file format.
 * The helpers at the end fill the same structs in memory and write nothing.
 */
#include "tools/writers/SpriteWriter.h"

#include "tools/writers/ByteOut.h"

#include <bit>

namespace writers {
namespace {

void PutFlag(Bytes& b, bool on) {
    Put32(b, on ? 1 : 0);
}

// The times carry their own count, separate from that of the keys, so lists of unequal length are
// written as they are.
void PutTimes(Bytes& b, const std::vector<float>& times) {
    Put32(b, static_cast<uint32_t>(times.size()));
    for (float t : times) PutFloat(b, t);
}

// A count, then a present flag and, when present, the entry.
template <typename T, typename PutEntry>
void PutList(Bytes& b, const std::vector<std::optional<T>>& list, PutEntry put) {
    // The count includes absent entries, which take only their zero flag, so later entries keep
    // their positions.
    Put32(b, static_cast<uint32_t>(list.size()));
    for (const auto& entry : list) {
        Put32(b, entry ? 1 : 0);
        if (entry) put(b, *entry);
    }
}

void PutHeader(Bytes& b, const char* magic) {
    PutString(b, magic);
    Put32(b, 1);
}

} // namespace

void PutString(Bytes& out, const std::string& s) {
    // The length goes first and no terminator follows.
    Put32(out, static_cast<uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

void PutFloat(Bytes& out, float v) {
    // The float's bit pattern is stored unchanged, not converted to an integer.
    Put32(out, std::bit_cast<uint32_t>(v));
}

void PutPictureRecord(Bytes& b, const SprPicture& p) {
    PutString(b, p.file);
    Put32(b, p.keyColor);
    Put32(b, p.keyFlag);
    if (p.rect) {
        Put32(b, 1);
        Put32(b, static_cast<uint32_t>(p.rect->left));
        Put32(b, static_cast<uint32_t>(p.rect->top));
        Put32(b, static_cast<uint32_t>(p.rect->right));
        Put32(b, static_cast<uint32_t>(p.rect->bottom));
    } else {
        // A 1 here would announce four edges that do not follow, so it is written as 0; other
        // values pass through.
        Put32(b, p.noRectFlag == 1 ? 0 : p.noRectFlag);
    }
}

void PutLayerRecord(Bytes& b, const SprLayer& l) {
    PutString(b, l.name);
    // Each key list is followed directly by its times, and the five flags come after the three
    // tracks.
    PutList(b, l.pictures, PutPictureRecord);
    PutTimes(b, l.pictureTimes);
    PutList(b, l.offsets, [](Bytes& o, const SprOffset& k) {
        PutFloat(o, k.x);
        PutFloat(o, k.y);
    });
    PutTimes(b, l.offsetTimes);
    PutList(b, l.alphas, [](Bytes& o, float a) { PutFloat(o, a); });
    PutTimes(b, l.alphaTimes);
    PutFlag(b, l.loopPictures);
    PutFlag(b, l.loopOffsets);
    PutFlag(b, l.interpolateOffsets);
    PutFlag(b, l.loopAlpha);
    PutFlag(b, l.interpolateAlpha);
}

void PutSpriteRecord(Bytes& out, const SprSprite& sprite) {
    PutString(out, sprite.name);
    // Actions have a count but no present flags, unlike the layers inside them.
    Put32(out, static_cast<uint32_t>(sprite.actions.size()));
    for (const SprAction& a : sprite.actions) {
        PutString(out, a.name);
        PutList(out, a.layers, PutLayerRecord);
    }
}

Bytes WriteSpr(const SprSprite& sprite) {
    Bytes b;
    PutHeader(b, "QUORVEX_SPRITE");
    PutSpriteRecord(b, sprite);
    return b;
}

Bytes WriteGan(const GanCollection& collection) {
    Bytes b;
    PutHeader(b, "QUORVEX_SPRITECOLLECTION");
    PutList(b, collection.sprites, PutSpriteRecord);
    return b;
}

SprLayer StillLayer(const SprPicture& picture, const std::string& name) {
    // One frame without a loop gives a single picture at time 0, so the frame length of 0 has no
    // effect.
    return AnimatedLayer({picture}, 0.0f, false, name);
}

SprLayer AnimatedLayer(const std::vector<SprPicture>& frames, float frameSeconds, bool loop,
                       const std::string& name) {
    SprLayer l;
    l.name = name;
    for (size_t i = 0; i < frames.size(); ++i) {
        l.pictures.emplace_back(frames[i]);
        // Multiplying rather than adding up keeps rounding errors from accumulating over many
        // frames.
        l.pictureTimes.push_back(static_cast<float>(i) * frameSeconds);
    }
    // Three frames of 0.25 s get times 0, 0.25 and 0.5, and the repeated first frame 0.75. An
    // empty frame list stays empty and does not loop.
    if (loop && !frames.empty()) {
        l.pictures.emplace_back(frames.front());
        l.pictureTimes.push_back(static_cast<float>(frames.size()) * frameSeconds);
        l.loopPictures = true;
    }
    // Gives the layer the offset key it needs in order to draw.
    SetOffsets(l, {SprOffset{}}, {0.0f}, false, false);
    return l;
}

void SetOffsets(SprLayer& layer, const std::vector<SprOffset>& keys,
                const std::vector<float>& times, bool loop, bool interpolate) {
    // assign wraps each key in a present optional; an absent slot has to be put into the layer
    // directly.
    layer.offsets.assign(keys.begin(), keys.end());
    layer.offsetTimes = times;
    layer.loopOffsets = loop;
    layer.interpolateOffsets = interpolate;
}

void SetAlphas(SprLayer& layer, const std::vector<float>& keys, const std::vector<float>& times,
               bool loop, bool interpolate) {
    layer.alphas.assign(keys.begin(), keys.end());
    layer.alphaTimes = times;
    layer.loopAlpha = loop;
    layer.interpolateAlpha = interpolate;
}

SprAction SingleLayerAction(const std::string& name, const SprLayer& layer) {
    SprAction a;
    a.name = name;
    a.layers.emplace_back(layer);
    return a;
}

} // namespace writers
