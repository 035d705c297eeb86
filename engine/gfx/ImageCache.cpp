/*
 * Keeps the cached pictures in a vector sorted by name and finds them by binary search. Each entry
 * is a separate heap object, so pointers from Find stay valid while other records come and go,
 * until the entry itself is erased. ImageRef holds one counted reference and uses the same
 * upper-cased name to load and to release it.
 */
#include "engine/gfx/ImageCache.h"

#include <algorithm>

ImageCache::ImageCache() = default;

ImageCache::~ImageCache() {
    Clear();
}

// Among A, C and E, D gives 2 and F gives 3, the size, so callers check the range before reading.
size_t ImageCache::LowerBound(const String& name) const {
    const auto it = std::lower_bound(m_Records.begin(), m_Records.end(), name,
                                     [](const Record& r, const String& n) { return r.name < n; });
    return static_cast<size_t>(it - m_Records.begin());
}

ImageCacheEntry* ImageCache::Find(const String& name) const {
    const size_t i = LowerBound(name);
    if (i < m_Records.size() && m_Records[i].name == name) return m_Records[i].entry.get();
    return nullptr;
}

int ImageCache::Load(const String& name) {
    if (ImageCacheEntry* e = Find(name)) {
        ++e->m_nRefCount;
        return 1;
    }
    auto entry = std::make_unique<ImageCacheEntry>();
    entry->m_nRefCount = 1;
    ImageCacheEntry& e = *entry;
    m_Records.insert(m_Records.begin() + static_cast<ptrdiff_t>(LowerBound(name)),
                     Record{name, std::move(entry)});
    return e.m_Surface.LoadFromFile(name);
}

int ImageCache::Release(const String& name) {
    const size_t i = LowerBound(name);
    if (i >= m_Records.size() || !(m_Records[i].name == name)) return 0;
    ImageCacheEntry& e = *m_Records[i].entry;
    if (e.m_nRefCount < 2)
        m_Records.erase(m_Records.begin() + static_cast<ptrdiff_t>(i));
    else
        --e.m_nRefCount;
    return 1;
}

void ImageCache::Clear() {
    m_Records.clear();
}

int ImageRef::Load(const String& name) {
    // Copied before the release below, which empties m_Name; the caller may have passed this
    // reference's own GetName().
    const String upper = name.GetUpper();
    if (m_bLoaded) {
        if (!m_pCache || !Release()) return 0;
    }
    if (!m_pCache) return 0;
    if (!m_pCache->Load(upper)) return 0;
    m_pEntry = m_pCache->Find(upper);
    m_Name = upper;
    m_bLoaded = 1;
    return 1;
}

int ImageRef::Release() {
    if (!m_bLoaded) return 1;
    // The name is needed for this call, so it is emptied only afterwards. The reference ends up
    // unloaded even if the cache reports 0.
    const int ok = m_pCache ? m_pCache->Release(m_Name) : 0;
    m_pEntry = nullptr;
    m_Name.Empty();
    m_bLoaded = 0;
    return ok;
}
