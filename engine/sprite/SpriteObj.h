// One layer of a sprite action: pictures with start times, and offset and alpha tracks, each
// with its own loop flag (the offset and alpha tracks also with an interpolate flag). Times are
// seconds from the start of the action. Absent pictures and keys are kept as empty slots, so
// every present entry keeps its index from the file.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/String.h"
#include "engine/core/Vector2.h"
#include "engine/sprite/SpritePicture.h"

#include <memory>
#include <optional>
#include <vector>

class SpriteObj {
public:
    SpriteObj();
    ~SpriteObj();
    SpriteObj(const SpriteObj&) = delete;
    SpriteObj& operator=(const SpriteObj&) = delete;

    // Reads a layer record (name, the three tracks, the five flags). 1.
    int ReadFromStream(InStream& in);
    int ReadFromStream(RecordReader& in);
    int SetImageCache(ImageCache* cache);
    ImageCache* GetImageCache() const { return m_pImageCache; }
    void Clear();

    // --- Tracks at a time -----------------------------------------------------------------
    // The key in force at t, or -1.
    int GetFrameIndex(float t) const;
    int GetOffsetIndex(float t) const;
    int GetAlphaIndex(float t) const;
    SpritePicture* GetPictureAt(float t) const;
    // 1 when a key applies at t; else 0 and out is left alone.
    int GetOffset(Vector2& out, float t) const;
    int GetAlpha(float& out, float t) const;
    // A track's last time (0 when empty) and the largest of the three.
    float GetPictureDuration() const;
    float GetOffsetDuration() const;
    float GetAlphaDuration() const;
    float GetDuration() const;

    // --- Drawing and tests ----------------------------------------------------------------
    // The picture at t, at position + offset (mirrored about the position while the back
    // buffer's context mirrors), with the alpha at t when a key applies. Nothing without a
    // picture or an offset. 1.
    int Render(Gf2D& gf, const Vector2& position, float t) const;
    // The picture's rectangle at the rounded offset, relative to the position; 0 without a
    // picture or an offset at t, and for a picture of width or height 0.
    int GetBounds(Rect& r, float t) const;
    // The picture's test of point - (position + offset); 0 without a picture or an offset.
    int HitTest(const Vector2& point, const Vector2& position, float t, int mode) const;

    // --- Entries --------------------------------------------------------------------------
    // Null outside the list and for an absent entry.
    SpritePicture* GetPicture(int index) const;
    const Vector2* GetOffsetKey(int index) const;
    const float* GetAlphaKey(int index) const;
    int GetPictureCount() const { return static_cast<int>(m_Pictures.size()); }
    int GetOffsetCount() const { return static_cast<int>(m_OffsetKeys.size()); }
    int GetAlphaCount() const { return static_cast<int>(m_AlphaKeys.size()); }
    const std::vector<float>& GetPictureTimes() const { return m_PictureTimes; }
    const std::vector<float>& GetOffsetTimes() const { return m_OffsetTimes; }
    const std::vector<float>& GetAlphaTimes() const { return m_AlphaTimes; }
    const String& GetName() const { return m_Name; }
    int GetLoopPictures() const { return m_bLoopPictures; }
    int GetLoopOffsets() const { return m_bLoopOffsets; }
    int GetInterpolateOffsets() const { return m_bInterpolateOffsets; }
    int GetLoopAlpha() const { return m_bLoopAlpha; }
    int GetInterpolateAlpha() const { return m_bInterpolateAlpha; }

private:
    String m_Name;
    std::vector<std::unique_ptr<SpritePicture>> m_Pictures; // null: an absent picture
    std::vector<float> m_PictureTimes;
    std::vector<std::optional<Vector2>> m_OffsetKeys;
    std::vector<float> m_OffsetTimes;
    std::vector<std::optional<float>> m_AlphaKeys;
    std::vector<float> m_AlphaTimes;
    int m_bLoopPictures = 0;
    int m_bLoopOffsets = 0;
    int m_bInterpolateOffsets = 0;
    int m_bLoopAlpha = 0;
    int m_bInterpolateAlpha = 0;
    ImageCache* m_pImageCache = nullptr; // not owned
};
