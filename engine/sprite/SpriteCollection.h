// A list of sprites loaded from a ".gan" collection file.
#pragma once

class SpriteCollection {
public:
    SpriteCollection() = default;
    SpriteCollection(const SpriteCollection&) = delete;
    SpriteCollection& operator=(const SpriteCollection&) = delete;

    // Removes every sprite.
    void Clear() {}
};
