// What the sprite fuzz targets do with a loaded sprite: every look-up by index and name, every
// action drawn at several times (mirrored too) onto a back buffer, bounds, hit tests in every
// mode, durations and digits; and the promise that the lists hold no more entries than the file
// has bytes for (every entry reads at least four).
#pragma once

#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/DrawNumber.h"
#include "engine/sprite/SpriteCollection.h"
#include "fuzz/MemoryFile.h"
#include "fuzz/TempFolder.h"
#include "platform/headless/HeadlessBackend.h"
#include "tools/writers/TgaWriter.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fuzz {

inline void Check(bool promise) {
    if (!promise) __builtin_trap();
}

// The setting every input runs in: a working folder holding the pictures the seeds name ("A.TGA"
// with a plane, "B.TGA" without), a back buffer, and a cache. Pictures of other names are simply
// missing, as in a game folder that lacks them.
class SpriteStage {
public:
    SpriteStage() {
        Enter enter(*this);
        writers::RgbaImage a(6, 4, writers::Rgba{200, 100, 40, 255});
        for (int y = 0; y < 4; ++y) a.At(0, y).a = 0;
        writers::TgaOptions o;
        o.bpp = 32;
        Save("A.TGA", writers::WriteTga(a, o));
        Save("B.TGA", writers::WriteTga(writers::RgbaImage(3, 5, writers::Rgba{8, 4, 8})));
        Fresh();
        plat::WindowSpec spec;
        plat::Current().OpenWindow(spec);
        if (!gf.Create(0)) std::abort();
    }
    SpriteStage(const SpriteStage&) = delete;
    SpriteStage& operator=(const SpriteStage&) = delete;

    // A new back end for each input, so the message boxes of missing pictures do not pile up.
    void Fresh() { plat::Install(std::make_unique<plat::HeadlessBackend>()); }

    // The stage's folder is the working folder while an input runs (libFuzzer itself reads its
    // corpus by relative paths between inputs).
    class Enter {
    public:
        explicit Enter(const SpriteStage& stage) : m_Previous(std::filesystem::current_path()) {
            std::filesystem::current_path(stage.m_Folder.Path());
        }
        ~Enter() { std::filesystem::current_path(m_Previous); }
        Enter(const Enter&) = delete;
        Enter& operator=(const Enter&) = delete;

    private:
        std::filesystem::path m_Previous;
    };

    Gf2D gf;
    ImageCache cache;
    MemoryFile file;

private:
    TempFolder m_Folder{"marovane-sprite-fuzz"}; // removed when the run ends

    static void Save(const char* name, const writers::Bytes& bytes) {
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
};

// The entries of a sprite's lists.
inline uint64_t EntriesOf(const Sprite& s) {
    uint64_t n = static_cast<uint64_t>(s.GetActionCount() + s.GetRefusedActionNames().size());
    for (int a = 0; a < s.GetActionCount(); ++a) {
        const SpriteAction* act = s.GetAction(a);
        n += static_cast<uint64_t>(act->GetLayerCount());
        for (int l = 0; l < act->GetLayerCount(); ++l)
            if (const SpriteObj* o = act->GetLayer(l))
                n += static_cast<uint64_t>(o->GetPictureCount() + o->GetOffsetCount() +
                                           o->GetAlphaCount()) +
                     o->GetPictureTimes().size() + o->GetOffsetTimes().size() +
                     o->GetAlphaTimes().size();
    }
    return n;
}

inline void Exercise(const Sprite& s, Gf2D& gf) {
    GC& gc = *gf.GetGC();
    const float times[] = {-0.5f, 0.0f, 0.1f, 0.35f, 1.0f, 7.25f, 1e9f};
    for (int a = -1; a <= s.GetActionCount(); ++a) {
        const SpriteAction* act = s.GetAction(a);
        Check((act != nullptr) == (a >= 0 && a < s.GetActionCount()));
        if (act) Check(s.FindAction(s.GetActionName(a)) == act);
        for (float t : times) {
            for (int mirror = 0; mirror < 2; ++mirror) {
                gc.m_bMirror = mirror;
                s.Render(gf, a, Vector2(320.0f, 240.0f), t);
                s.Render(gf, a, Vector2(-3.5f, 478.5f), t);
            }
            gc.m_bMirror = 0;
            Rect r;
            Check(s.GetBounds(r, a, Vector2(10.0f, -20.0f), t) == 1);
            if (!act) continue;
            act->GetDuration();
            for (int mode = -1; mode <= 3; ++mode)
                for (const Vector2 p :
                     {Vector2(0, 0), Vector2(2, 1), Vector2(-1, 3), Vector2(5, 5)})
                    Check(act->HitTest(p, Vector2(0, 0), t, mode) < act->GetLayerCount());
            for (int l = 0; l < act->GetLayerCount(); ++l)
                if (const SpriteObj* o = act->GetLayer(l)) {
                    Check(o->GetFrameIndex(t) < static_cast<int>(o->GetPictureTimes().size()));
                    Vector2 v;
                    float alpha;
                    o->GetOffset(v, t);
                    o->GetAlpha(alpha, t);
                    o->GetPictureAt(t);
                }
        }
    }
    DrawNumber(gf, &s, 1234567890, 5, 5, 7, 12, 0.2f, 1.0f);
    DrawNumber(gf, &s, -98765, 5, 30, -7, 3, 0.2f, 0.5f);
}

} // namespace fuzz
