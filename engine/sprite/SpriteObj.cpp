/*
 * Holds the stored side of a layer: reading its record, clearing it and giving checked access to
 * single entries. A read clears the old layer first, then takes the fields in strict file order,
 * since nothing in the record says where a track begins. The cache must already be set by then,
 * because each picture loads its image as it is read.
 */
#include "engine/sprite/SpriteObj.h"

#include "engine/io/RecordReader.h"
#include "engine/sprite/SpriteLists.h"

SpriteObj::SpriteObj() = default;
SpriteObj::~SpriteObj() = default;

void SpriteObj::Clear() {
    m_Name.Empty();
    m_Pictures.clear();
    m_PictureTimes.clear();
    m_OffsetKeys.clear();
    m_OffsetTimes.clear();
    m_AlphaKeys.clear();
    m_AlphaTimes.clear();
    m_bLoopPictures = 0;
    m_bLoopOffsets = 0;
    m_bInterpolateOffsets = 0;
    m_bLoopAlpha = 0;
    m_bInterpolateAlpha = 0;
}

int SpriteObj::SetImageCache(ImageCache* cache) {
    return sprite::SetCacheOnce(m_pImageCache, cache, m_Pictures);
}

int SpriteObj::ReadFromStream(InStream& in) {
    RecordReader r(in);
    return ReadFromStream(r);
}

int SpriteObj::ReadFromStream(RecordReader& in) {
    Clear(); // the cache stays
    ReadString(in, m_Name);
    sprite::ReadObjectList(in, m_pImageCache, m_Pictures);
    // Times carry their own count, apart from that of the keys, so the two lists can differ in
    // length; an index valid in one need not be valid in the other.
    sprite::ReadTimeList(in, m_PictureTimes);
    sprite::ReadKeyList(in, m_OffsetKeys, [](RecordReader& r) {
        // Two statements fix x before y; as arguments of one call, the reads could run in either
        // order.
        const float x = r.ReadF32();
        const float y = r.ReadF32();
        return Vector2(x, y);
    });
    sprite::ReadTimeList(in, m_OffsetTimes);
    sprite::ReadKeyList(in, m_AlphaKeys, [](RecordReader& r) { return r.ReadF32(); });
    sprite::ReadTimeList(in, m_AlphaTimes);
    m_bLoopPictures = static_cast<int>(in.ReadU32());
    m_bLoopOffsets = static_cast<int>(in.ReadU32());
    m_bInterpolateOffsets = static_cast<int>(in.ReadU32());
    m_bLoopAlpha = static_cast<int>(in.ReadU32());
    m_bInterpolateAlpha = static_cast<int>(in.ReadU32());
    return 1;
}

SpritePicture* SpriteObj::GetPicture(int index) const {
    if (index < 0 || index >= GetPictureCount()) return nullptr;
    return m_Pictures[static_cast<size_t>(index)].get();
}

const Vector2* SpriteObj::GetOffsetKey(int index) const {
    if (index < 0 || index >= GetOffsetCount() || !m_OffsetKeys[static_cast<size_t>(index)])
        return nullptr;
    // Points into the vector's own storage, so the pointer is good only until the layer is cleared
    // or read again.
    return &*m_OffsetKeys[static_cast<size_t>(index)];
}

const float* SpriteObj::GetAlphaKey(int index) const {
    if (index < 0 || index >= GetAlphaCount() || !m_AlphaKeys[static_cast<size_t>(index)])
        return nullptr;
    return &*m_AlphaKeys[static_cast<size_t>(index)];
}
