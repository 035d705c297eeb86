// The list shapes of the sprite formats: a u32 count, then that many entries, each a u32
// present flag followed by the entry when the flag is nonzero (or, for time lists, a bare f32).
// A list ends early where the stream does, so a damaged count costs no more than the bytes that
// are really there; an absent entry is kept as an empty slot.
#pragma once

#include "engine/io/RecordReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sprite {

// The cache of one level: set once (1 when one is already set, 0 for null), then handed to every
// present child.
template <typename Cache, typename Children>
int SetCacheOnce(Cache*& mine, Cache* cache, Children& children) {
    if (mine) return 1;
    if (!cache) return 0;
    mine = cache;
    for (auto& child : children)
        if (child) child->SetImageCache(cache);
    return 1;
}

// Entries of class T, each given the cache before it reads its record.
template <typename T, typename Cache>
void ReadObjectList(RecordReader& in, Cache* cache, std::vector<std::unique_ptr<T>>& out) {
    const uint32_t count = in.ReadU32();
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t present = in.ReadU32();
        if (in.IsExhausted()) break;
        if (!present) {
            out.push_back(nullptr);
            continue;
        }
        auto item = std::make_unique<T>();
        if (cache) item->SetImageCache(cache);
        item->ReadFromStream(in);
        out.push_back(std::move(item));
    }
}

// Keys read by make from the stream (one f32 for alpha, two for an offset).
template <typename V, typename Make>
void ReadKeyList(RecordReader& in, std::vector<std::optional<V>>& out, Make make) {
    const uint32_t count = in.ReadU32();
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t present = in.ReadU32();
        if (in.IsExhausted()) break;
        if (present)
            out.push_back(make(in));
        else
            out.push_back(std::nullopt);
    }
}

inline void ReadTimeList(RecordReader& in, std::vector<float>& out) {
    const uint32_t count = in.ReadU32();
    for (uint32_t i = 0; i < count; ++i) {
        const float t = in.ReadF32();
        if (in.IsExhausted()) break;
        out.push_back(t);
    }
}

} // namespace sprite
