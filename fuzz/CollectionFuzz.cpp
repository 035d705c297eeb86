// The sprite collection loader (".gan") on arbitrary file content and pictures, then the
// look-ups by index and name and everything a scene does with each sprite (see
// SpriteFuzzCheck.h).
#include "fuzz/SpriteFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SpriteStage stage;
    fuzz::SpriteStage::Enter enter(stage);
    stage.Take(data, size);
    ImageCache cache; // a new one for each input: the pictures may have changed
    SpriteCollection collection;
    collection.SetImageCache(&cache);
    if (!collection.LoadFromFile(String(stage.file.Path().c_str()))) return 0;
    uint64_t entries = static_cast<uint64_t>(collection.GetSpriteCount());
    for (int i = -1; i <= collection.GetSpriteCount(); ++i) {
        const Sprite* s = collection.GetSprite(i);
        fuzz::Check((s != nullptr) <= (i >= 0 && i < collection.GetSpriteCount()));
        if (!s) continue;
        // A stored name in upper case is found at its first place; any find has that name.
        const String name = s->GetName();
        const int found = collection.IndexOf(name);
        if (name == name.GetUpper()) fuzz::Check(found >= 0 && found <= i);
        if (found >= 0) fuzz::Check(collection.GetSprite(found)->GetName() == name.GetUpper());
        entries += fuzz::EntriesOf(*s);
        fuzz::Exercise(*s, stage.gf);
    }
    fuzz::Check(entries * 4 <= stage.FileSize());
    return 0;
}
