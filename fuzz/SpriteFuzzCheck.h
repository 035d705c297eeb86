// What the sprite fuzz targets do with a loaded sprite: every look-up by index and name, every
// action drawn at several times (mirrored too) onto a back buffer, bounds, hit tests in every
// mode, durations and digits; and the promise that the lists hold no more entries than the file
// has bytes for (every entry reads at least four).
#pragma once

#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/DrawNumber.h"
#include "engine/sprite/SpriteCollection.h"
#include "fuzz/Check.h"
#include "fuzz/MemoryFile.h"
#include "fuzz/Quiet.h"
#include "fuzz/TempFolder.h"
#include "tools/writers/TgaWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fuzz {

// The setting every input runs in: a working folder holding the pictures the seeds name ("A.TGA"
// with a plane, "B.TGA" without), a back buffer, and a quiet back end. Pictures of other names
// are simply missing, as in a game folder that lacks them.
//
// An input is a picture and the file to load: byte 0 says which picture the input replaces (odd
// "A.TGA", even "B.TGA"), bytes 1 and 2 the picture's length (little-endian, cut to what
// follows), then come the picture's bytes and the sprite or collection file. With byte 0 at 0
// no picture is replaced and the file follows the three bytes.
class SpriteStage {
public:
    SpriteStage() {
        writers::RgbaImage a(6, 4, writers::Rgba{200, 100, 40, 255});
        for (int y = 0; y < 4; ++y) a.At(0, y).a = 0;
        writers::TgaOptions o;
        o.bpp = 32;
        const writers::Bytes pa = writers::WriteTga(a, o);
        const writers::Bytes pb =
            writers::WriteTga(writers::RgbaImage(3, 5, writers::Rgba{8, 4, 8}));
        m_Fixed[0].assign(pa.begin(), pa.end());
        m_Fixed[1].assign(pb.begin(), pb.end());
        Enter enter(*this);
        for (int i = 0; i < 2; ++i) Save(i, m_Fixed[i]);
        InstallQuiet();
        if (!gf.Create(0)) std::abort();
    }
    SpriteStage(const SpriteStage&) = delete;
    SpriteStage& operator=(const SpriteStage&) = delete;

    // Takes the picture off the front of the input (run inside Enter) and sets the file to load
    // to the rest; a picture replaced by the previous input gets its fixed bytes back.
    void Take(const uint8_t* data, size_t size) {
        int slot = -1;
        size_t picture = 0;
        if (size >= 3) {
            slot = data[0] == 0 ? -1 : (data[0] & 1) ? 0 : 1;
            picture = std::min<size_t>(static_cast<size_t>(data[1] | data[2] << 8), size - 3);
            data += 3;
            size -= 3;
        }
        for (int i = 0; i < 2; ++i) {
            if (i == slot)
                Save(i, std::string(reinterpret_cast<const char*>(data), picture));
            else if (m_bChanged[i])
                Save(i, m_Fixed[i]);
            m_bChanged[i] = i == slot;
        }
        file.Set(data + (slot >= 0 ? picture : 0), size - (slot >= 0 ? picture : 0));
        m_nFileSize = size - (slot >= 0 ? picture : 0);
    }
    size_t FileSize() const { return m_nFileSize; }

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
    MemoryFile file;

private:
    static void Save(int slot, const std::string& bytes) {
        std::ofstream(slot == 0 ? "A.TGA" : "B.TGA", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    TempFolder m_Folder{"marovane-sprite-fuzz"}; // removed when the run ends
    std::string m_Fixed[2];
    bool m_bChanged[2] = {false, false};
    size_t m_nFileSize = 0;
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
