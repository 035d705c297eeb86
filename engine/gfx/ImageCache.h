// Reference-counted images shared by name (upper-cased file name).
#pragma once

class ImageCache {
public:
    ImageCache() = default;
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Drops every cached image.
    void Clear() {}
};
