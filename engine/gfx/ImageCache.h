// Pictures shared by name with a reference count: each file is loaded once into a Surface and
// freed with its last user. Names are compared exactly, in String order; ImageRef upper-cases
// them first, so that two spellings of one path share an entry.
#pragma once

#include "engine/core/String.h"
#include "engine/gfx/Surface.h"

#include <memory>
#include <vector>

struct ImageCacheEntry {
    int m_nRefCount = 0;
    Surface m_Surface;
};

class ImageCache {
public:
    ImageCache();
    virtual ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Adds a reference, loading the picture on first use. Always 1: a file that does not load
    // gives an entry with an empty surface.
    int Load(const String& name);
    // Drops a reference, deleting the entry with its last one; 0 when the name is not cached.
    int Release(const String& name);
    ImageCacheEntry* Find(const String& name) const;
    // Deletes every entry.
    void Clear();

    int GetCount() const { return static_cast<int>(m_Records.size()); }
    const String& GetName(int i) const { return m_Records[static_cast<size_t>(i)].name; }

private:
    struct Record {
        String name;
        std::unique_ptr<ImageCacheEntry> entry;
    };
    // The index of the first record whose name is not below name.
    size_t LowerBound(const String& name) const;

    std::vector<Record> m_Records; // ascending by name
};

// A counted reference to one picture of a cache, held by a sprite picture. It does not release
// itself when destroyed: its owner calls Release while the cache still exists.
class ImageRef {
public:
    ImageRef() = default;
    explicit ImageRef(ImageCache* cache) : m_pCache(cache) {}
    ImageRef(const ImageRef&) = delete;
    ImageRef& operator=(const ImageRef&) = delete;

    // The cache to use; changed only while the reference holds nothing.
    void SetCache(ImageCache* cache) {
        if (!m_bLoaded) m_pCache = cache;
    }
    ImageCache* GetCache() const { return m_pCache; }
    // Upper-cases the name (a to z only), releases what is held and takes a reference; 0
    // without a cache.
    int Load(const String& name);
    int Release();
    Surface* GetSurface() const { return m_bLoaded && m_pEntry ? &m_pEntry->m_Surface : nullptr; }
    int IsLoaded() const { return m_bLoaded; }
    const String& GetName() const { return m_Name; }

private:
    ImageCache* m_pCache = nullptr;
    int m_bLoaded = 0;
    ImageCacheEntry* m_pEntry = nullptr;
    String m_Name;
};
