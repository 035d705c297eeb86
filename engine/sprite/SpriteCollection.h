// A list of sprites loaded from a ".gan" collection file, in file order; absent entries are kept
// as empty slots. Sprites are found by index, or by name compared with the stored name as the
// file gives it: only the query is upper-cased, so a stored name with lower-case letters is
// never found by name.
#pragma once

#include "engine/sprite/Sprite.h"

#include <memory>
#include <vector>

class SpriteCollection {
public:
    SpriteCollection();
    ~SpriteCollection();
    SpriteCollection(const SpriteCollection&) = delete;
    SpriteCollection& operator=(const SpriteCollection&) = delete;

    // "QUORVEX_SPRITECOLLECTION", version 1, the sprite list. 0, logged, when the file does not
    // open or its header or version is wrong; the collection is then left as it was.
    int LoadFromFile(const String& path);
    // Reads the sprite list. 1.
    int ReadFromStream(InStream& in);
    int ReadFromStream(RecordReader& in);
    // A count, then a present flag and a sprite record for each.
    int ReadSpriteArray(RecordReader& in);
    int SetImageCache(ImageCache* cache);
    ImageCache* GetImageCache() const { return m_pImageCache; }
    // Removes every sprite (their pictures release their images); the cache stays.
    void Clear();

    // Null outside the list and for an absent entry.
    Sprite* GetSprite(int index) const;
    int GetSpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    // The first sprite in file order whose stored name equals the upper-cased argument, or -1.
    int IndexOf(const String& name) const;
    Sprite* FindSprite(const String& name) const { return GetSprite(IndexOf(name)); }

private:
    std::vector<std::unique_ptr<Sprite>> m_Sprites;
    ImageCache* m_pImageCache = nullptr; // not owned
};
