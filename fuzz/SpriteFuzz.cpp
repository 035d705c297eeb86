// The sprite file loader (".spr") on arbitrary file content and pictures, then everything a
// scene does with a sprite (see SpriteFuzzCheck.h).
#include "fuzz/SpriteFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SpriteStage stage;
    fuzz::SpriteStage::Enter enter(stage);
    stage.Take(data, size);
    ImageCache cache; // a new one for each input: the pictures may have changed
    Sprite sprite;
    sprite.SetImageCache(&cache);
    if (!sprite.LoadFromFile(String(stage.file.Path().c_str()))) return 0;
    fuzz::Check(fuzz::EntriesOf(sprite) * 4 <= stage.FileSize());
    fuzz::Exercise(sprite, stage.gf);
    return 0;
}
