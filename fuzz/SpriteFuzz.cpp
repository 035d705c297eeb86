// The sprite file loader (".spr") on arbitrary file content, then everything a scene does with
// a sprite (see SpriteFuzzCheck.h).
#include "fuzz/SpriteFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SpriteStage stage;
    fuzz::SpriteStage::Enter enter(stage);
    stage.Fresh();
    stage.file.Set(data, size);
    Sprite sprite;
    sprite.SetImageCache(&stage.cache);
    if (!sprite.LoadFromFile(String(stage.file.Path().c_str()))) return 0;
    fuzz::Check(fuzz::EntriesOf(sprite) * 4 <= size);
    fuzz::Exercise(sprite, stage.gf);
    return 0;
}
