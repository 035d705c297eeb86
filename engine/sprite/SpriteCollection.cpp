/*
 * Turns a collection file into a list of sprites. The header check and the record reading share
 * one file reader, so the records are read from where the check stopped. The old sprites are
 * dropped only once the header has passed. Set the cache beforehand, as pictures load their images
 * while they are read.
 */
#include "engine/sprite/SpriteCollection.h"

#include "engine/io/FileReader.h"
#include "engine/sprite/SpriteFile.h"
#include "engine/sprite/SpriteLists.h"

namespace {

const char kCollectionMagic[] = "QUORVEX_SPRITECOLLECTION";

} // namespace

SpriteCollection::SpriteCollection() = default;
SpriteCollection::~SpriteCollection() = default;

void SpriteCollection::Clear() {
    m_Sprites.clear();
}

int SpriteCollection::SetImageCache(ImageCache* cache) {
    return sprite::SetCacheOnce(m_pImageCache, cache, m_Sprites);
}

int SpriteCollection::LoadFromFile(const String& path) {
    FileReader file(path, sprite::kFilePreload);
    if (!sprite::OpenSpriteFile(file, path, kCollectionMagic, "SpriteCollection::LoadFromFile:"))
        return 0;
    return ReadFromStream(file);
}

int SpriteCollection::ReadFromStream(InStream& in) {
    RecordReader r(in);
    return ReadFromStream(r);
}

int SpriteCollection::ReadFromStream(RecordReader& in) {
    Clear(); // the cache stays
    return ReadSpriteArray(in);
}

int SpriteCollection::ReadSpriteArray(RecordReader& in) {
    // A list cut short by the end of the stream still returns 1; only GetSpriteCount tells how
    // many entries arrived.
    sprite::ReadObjectList(in, m_pImageCache, m_Sprites);
    return 1;
}

Sprite* SpriteCollection::GetSprite(int index) const {
    // FindSprite relies on the negative check: it passes on the -1 of a failed IndexOf.
    if (index < 0 || index >= GetSpriteCount()) return nullptr;
    return m_Sprites[static_cast<size_t>(index)].get();
}

int SpriteCollection::IndexOf(const String& name) const {
    const String upper = name.GetUpper();
    for (int i = 0; i < GetSpriteCount(); ++i) {
        const Sprite* s = m_Sprites[static_cast<size_t>(i)].get();
        if (s && s->GetName() == upper) return i;
    }
    return -1;
}
