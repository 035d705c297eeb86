// The checks of sprite files and collections: each is loaded through the game's loader, and its
// sprites, layers and pictures are held to the rules the engine places on data.
#pragma once

#include <string>

class Sprite;

namespace datalint {

class Lint;

void CheckSpriteFile(const std::string& file, Lint& lint);
void CheckCollectionFile(const std::string& file, Lint& lint);
// One loaded sprite of the file (its pictures' images still held by the lint's cache).
void CheckSprite(const std::string& file, const Sprite& sprite, bool collision, Lint& lint);

} // namespace datalint
