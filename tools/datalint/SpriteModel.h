// A loaded sprite turned back into the writers' model, so that what the game's reader made of a
// file can be written again and compared with the file byte for byte.
#pragma once

#include "engine/sprite/SpriteCollection.h"
#include "tools/writers/SpriteWriter.h"

namespace datalint {

writers::SprSprite ModelOf(const Sprite& sprite);
writers::GanCollection ModelOf(const SpriteCollection& collection);

} // namespace datalint
