// The layer at a point in time: the key in force on each track, drawing, bounds and hit tests.
#include "engine/gfx/Gf2D.h"
#include "engine/sprite/SpriteObj.h"
#include "engine/sprite/SpriteRounding.h"
#include "engine/sprite/TimeTrack.h"

#include <algorithm>

int SpriteObj::GetFrameIndex(float t) const {
    if (m_Pictures.empty()) return -1;
    return sprite::KeyIndexAt(m_PictureTimes, m_bLoopPictures, t);
}

int SpriteObj::GetOffsetIndex(float t) const {
    if (m_OffsetKeys.empty()) return -1;
    return sprite::KeyIndexAt(m_OffsetTimes, m_bLoopOffsets, t);
}

int SpriteObj::GetAlphaIndex(float t) const {
    if (m_AlphaKeys.empty()) return -1;
    return sprite::KeyIndexAt(m_AlphaTimes, m_bLoopAlpha, t);
}

SpritePicture* SpriteObj::GetPictureAt(float t) const {
    return GetPicture(GetFrameIndex(t));
}

int SpriteObj::GetOffset(Vector2& out, float t) const {
    return sprite::TrackValueAt(m_OffsetKeys, m_OffsetTimes, m_bLoopOffsets, m_bInterpolateOffsets,
                                t, out);
}

int SpriteObj::GetAlpha(float& out, float t) const {
    return sprite::TrackValueAt(m_AlphaKeys, m_AlphaTimes, m_bLoopAlpha, m_bInterpolateAlpha, t,
                                out);
}

float SpriteObj::GetPictureDuration() const {
    return sprite::TrackDuration(m_PictureTimes);
}

float SpriteObj::GetOffsetDuration() const {
    return sprite::TrackDuration(m_OffsetTimes);
}

float SpriteObj::GetAlphaDuration() const {
    return sprite::TrackDuration(m_AlphaTimes);
}

float SpriteObj::GetDuration() const {
    return std::max({GetPictureDuration(), GetOffsetDuration(), GetAlphaDuration()});
}

int SpriteObj::Render(Gf2D& gf, const Vector2& position, float t) const {
    const SpritePicture* picture = GetPictureAt(t);
    if (!picture) return 1;
    float alpha = 1.0f;
    const int alphaFlag = GetAlpha(alpha, t);
    Vector2 offset;
    if (!GetOffset(offset, t)) return 1;
    // Mirroring reflects the whole layer about the vertical line through the position; the
    // blitter mirrors the picture itself.
    const GC* gc = gf.GetGC();
    const float x = gc && gc->m_bMirror
                        ? position.x - static_cast<float>(picture->GetWidth()) - offset.x
                        : position.x + offset.x;
    picture->Draw(gf, Vector2(x, position.y + offset.y), alphaFlag, alpha);
    return 1;
}

int SpriteObj::GetBounds(Rect& r, float t) const {
    Vector2 offset;
    if (!GetOffset(offset, t)) return 0;
    const SpritePicture* picture = GetPictureAt(t);
    // A picture of no pixels (its file missing or empty) bounds nothing: an edge one pixel
    // before its start would widen or shift the action's union.
    if (!picture || picture->GetWidth() <= 0 || picture->GetHeight() <= 0) return 0;
    const int x = sprite::RoundToPixel(offset.x);
    const int y = sprite::RoundToPixel(offset.y);
    r.left = x;
    r.top = y;
    r.right = sprite::ClampEdge(int64_t{x} + picture->GetWidth() - 1);
    r.bottom = sprite::ClampEdge(int64_t{y} + picture->GetHeight() - 1);
    return 1;
}

int SpriteObj::HitTest(const Vector2& point, const Vector2& position, float t, int mode) const {
    Vector2 offset;
    if (!GetOffset(offset, t)) return 0;
    const SpritePicture* picture = GetPictureAt(t);
    if (!picture) return 0;
    return picture->HitTest(point - (position + offset), mode);
}
