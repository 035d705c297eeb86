/*
 * Walks a loaded sprite or collection from sprite through actions and layers to pictures, and
 * reports data that would draw nothing, never be hit or never be found. The two file entry points
 * load through the lint's image cache, pass each sprite to the same walk, then write the loaded
 * data out again and compare the bytes with the file. A Place travels down the walk and grows at
 * each level, so a finding names its exact spot. Findings go to the Lint and do not stop the walk;
 * a file that fails to load ends its check at once.
 */
#include "tools/datalint/SpriteChecks.h"

#include "platform/Files.h"
#include "tools/datalint/Lint.h"
#include "tools/datalint/PlayRules.h"
#include "tools/datalint/SpriteModel.h"

#include <cstdio>

namespace datalint {
namespace {

std::string Quoted(const String& s) {
    return std::string("\"") + s.GetBuffer() + "\"";
}

// Where in the file a problem lies: "sprite "S" action "A" layer 2".
struct Place {
    std::string text;
    // Returns a longer copy and leaves this Place unchanged, so a loop can extend the same parent
    // for each child. The empty test avoids a leading space when there is no parent text.
    Place Then(const std::string& more) const { return {text + (text.empty() ? "" : " ") + more}; }
};

// Holds one key track of a layer to two rules: as many times as keys, and times that never fall. A
// count mismatch does not skip the order test, which reads the times alone.
void CheckTrack(const std::string& file, const Place& at, const char* track, int keys,
                const std::vector<float>& times, Lint& lint) {
    if (keys != static_cast<int>(times.size()))
        lint.Report(file, at.text + ": " + std::to_string(keys) + " " + track + " keys but " +
                              std::to_string(times.size()) + " times");
    // Equal neighbours pass; a fall is reported once per track, at the later key. Times 0, 0.2,
    // 0.1, 0.05 give key 2 (0.2 then 0.1) and nothing for key 3.
    for (size_t i = 1; i < times.size(); ++i)
        if (times[i] < times[i - 1]) {
            lint.Report(file, at.text + ": " + track + " times not ascending at key " +
                                  std::to_string(i) + " (" + Number(times[i - 1]) + " then " +
                                  Number(times[i]) + ")");
            break;
        }
}

void CheckPicture(const std::string& file, const Place& at, const SpritePicture& p, bool collision,
                  Lint& lint) {
    // RGB565 keeps 5, 6 and 5 bits of the three bytes, so an exact key has their low 3, 2 and 3
    // bits clear. 0x08FC10 passes; 0x0A0000 leaves 0x0A & 7 = 2 and is reported.
    const uint32_t key = p.GetKeyColor().GetValue();
    const std::string where = at.text + ": ";
    // Tested first because magenta's 0xFF bytes would also fail the RGB565 test below and get its
    // more general message. Bits above the low 24 are ignored here, while the next test reports
    // them.
    if ((key & 0xFFFFFF) == 0xFF00FF)
        lint.Report(file, where + "magenta key colour (a blit with it draws nothing)");
    else if (key > 0xFFFFFF || (key >> 16 & 7) != 0 || (key >> 8 & 3) != 0 || (key & 7) != 0)
        lint.Report(
            file, where + "key colour 0x" + [key] {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%06X", key);
                return std::string(buf);
            }() + " is not exact in RGB565 (read-back pixels never match it)");
    if (p.GetKeyFlag() != 0 && p.GetKeyFlag() != 1)
        lint.Report(file, where + "key flag " + std::to_string(p.GetKeyFlag()) + " is not 0 or 1");

    const std::string name = p.GetFileName().GetBuffer();
    // Runs before the surface test, so the file name is checked even when no image was loaded. The
    // bounds and plane tests below need the surface's size and content.
    lint.CheckImageFile(file, name);
    const Surface* s = p.GetSurface();
    if (!s || !s->HasSurface()) return;
    if (const Rect* r = p.GetRect()) {
        // Right and bottom are inclusive: in an image 64 wide, a right edge of 63 passes and 64 is
        // reported.
        if (r->left < 0 || r->top < 0 || r->right >= s->GetWidth() || r->bottom >= s->GetHeight())
            lint.Report(file, where + "rectangle (" + std::to_string(r->left) + ", " +
                                  std::to_string(r->top) + ", " + std::to_string(r->right) + ", " +
                                  std::to_string(r->bottom) + ") reaches outside " +
                                  Quoted(p.GetFileName()) + " (" + std::to_string(s->GetWidth()) +
                                  " x " + std::to_string(s->GetHeight()) + ")");
    }
    // Depends on the collision flag the caller worked out for the whole sprite; a picture with key
    // flag 0 needs no plane here.
    if (collision && p.GetKeyFlag() != 0 && !s->HasAlphaPlane())
        lint.Report(file, where + "keyed collision picture without an alpha plane never hits");
}

void CheckLayer(const std::string& file, const Place& at, const SpriteObj& o, bool collision,
                Lint& lint) {
    CheckTrack(file, at, "picture", o.GetPictureCount(), o.GetPictureTimes(), lint);
    CheckTrack(file, at, "offset", o.GetOffsetCount(), o.GetOffsetTimes(), lint);
    CheckTrack(file, at, "alpha", o.GetAlphaCount(), o.GetAlphaTimes(), lint);
    if (o.GetPictureCount() > 0 && o.GetOffsetCount() == 0)
        lint.Report(file, at.text + ": pictures but no offset key (the layer draws nothing)");
    // Before a track's first key the layer has nothing to draw and no bounds to be hit in.
    else if (o.GetPictureCount() > 0 && o.GetOffsetTimes().front() > 0.0f)
        lint.Report(file, at.text + ": the first offset key is at " +
                              Number(o.GetOffsetTimes().front()) +
                              " s, not 0 (the layer draws nothing before it)");
    if (o.GetPictureCount() > 0 && !o.GetPictureTimes().empty() &&
        o.GetPictureTimes().front() > 0.0f)
        lint.Report(file, at.text + ": the first picture starts at " +
                              Number(o.GetPictureTimes().front()) +
                              " s, not 0 (the layer draws nothing before it)");
    for (int i = 0; i < o.GetAlphaCount(); ++i) {
        const float* a = o.GetAlphaKey(i);
        // Written as a negated range so that NaN, which fails both comparisons, is reported too.
        // Exactly 0 and 1 pass.
        if (a && !(*a >= 0.0f && *a <= 1.0f))
            lint.Report(file, at.text + ": alpha key " + std::to_string(i) + " is " + Number(*a) +
                                  ", outside 0 to 1");
    }
    for (int i = 0; i < o.GetPictureCount(); ++i)
        if (const SpritePicture* p = o.GetPicture(i))
            CheckPicture(file, at.Then("picture " + std::to_string(i)), *p, collision, lint);
}

// The file is read back as it was written: nothing cut off, nothing after the end, and every
// flag 0 or 1 (action names may differ in case: the game upper-cases them).
void CheckReadBack(const std::string& file, const writers::Bytes& again, Lint& lint) {
    std::FILE* f = plat::OpenFile(file, "rb");
    if (!f) return;
    std::string bytes;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
    // Applied to both sides, turning ASCII a to z into capitals (97 becomes 65), since a name
    // loaded in upper case is also written back that way.
    auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
    // Ends as the length of the common prefix, which is also the offset of the first difference.
    // If a 100-byte file matches the start of 120 written bytes, i stops at 100 and the file ends
    // early; with the sizes swapped, bytes follow the end.
    size_t i = 0;
    while (i < bytes.size() && i < again.size() &&
           fold(static_cast<unsigned char>(bytes[i])) == fold(again[i]))
        ++i;
    if (i == bytes.size() && i == again.size()) return;
    std::string why = i == bytes.size()   ? "the file ends early"
                      : i == again.size() ? "bytes follow the end of the data"
                                          : "a field is not as the reader takes it (a flag that "
                                            "is not 0 or 1, a rectangle's corners out of order, "
                                            "a count the data does not fill)";
    lint.Report(file, "does not read back as written from byte " + std::to_string(i) + " of " +
                          std::to_string(bytes.size()) + ": " + why);
}

} // namespace

void CheckSprite(const std::string& file, const Sprite& sprite, bool collision, Lint& lint) {
    const Place at{"sprite " + Quoted(sprite.GetName())};
    // Refused names are no longer among the sprite's actions, so the walk below cannot find them.
    // With actions A, B, A, C in the file, C loads at index 2 instead of 3.
    for (const String& name : sprite.GetRefusedActionNames())
        lint.Report(file, at.text + ": a second action named " + Quoted(name) +
                              " is dropped (every later action moves down one index)");
    for (int a = 0; a < sprite.GetActionCount(); ++a) {
        const SpriteAction* action = sprite.GetAction(a);
        const Place act = at.Then("action " + Quoted(sprite.GetActionName(a)));
        for (int l = 0; l < action->GetLayerCount(); ++l)
            if (const SpriteObj* o = action->GetLayer(l))
                CheckLayer(file, act.Then("layer " + std::to_string(l)), *o, collision, lint);
    }
}

void CheckSpriteFile(const std::string& file, Lint& lint) {
    Sprite sprite;
    sprite.SetImageCache(&lint.Cache());
    if (!sprite.LoadFromFile(String(file.c_str()))) {
        lint.Report(file, "does not load as a sprite file (header or version)");
        return;
    }
    // The collision flag is looked up by file and sprite name together, so it has to wait until
    // the load has supplied the name.
    CheckSprite(file, sprite, lint.IsCollisionSprite(file, sprite.GetName().GetBuffer()), lint);
    writers::Bytes again = writers::WriteSpr(ModelOf(sprite));
    CheckReadBack(file, again, lint);
}

void CheckCollectionFile(const std::string& file, Lint& lint) {
    SpriteCollection collection;
    collection.SetImageCache(&lint.Cache());
    if (!collection.LoadFromFile(String(file.c_str()))) {
        lint.Report(file, "does not load as a sprite collection (header or version)");
        return;
    }
    for (int i = 0; i < collection.GetSpriteCount(); ++i) {
        const Sprite* s = collection.GetSprite(i);
        if (!s) continue;
        const String name = s->GetName();
        // A name passes when upper-casing leaves it unchanged, so digits and underscores do no
        // harm.
        if (name != name.GetUpper())
            lint.Report(file, "sprite " + std::to_string(i) + " is named " + Quoted(name) +
                                  " with lower-case letters (never found by name)");
        CheckSprite(file, *s, lint.IsCollisionSprite(file, name.GetBuffer()), lint);
    }
    // One comparison covers the whole collection, after its sprites have been checked one by one.
    CheckReadBack(file, writers::WriteGan(ModelOf(collection)), lint);
}

} // namespace datalint
