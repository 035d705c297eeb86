/*
 * Holds the sprites, backgrounds, sounds and music that the play tables name to what play expects
 * of their timing, layers and placement. CheckPlayData walks the tables: it loads each sprite that
 * exists and applies the rules chosen by its row number, then does the backgrounds of missions 1
 * to 21 and the audio files. The small Check functions test one rule each and report to the Lint,
 * whose image cache serves the sprites loaded here. AddPlayCollisionSprites has to run before the
 * Lint is made, because the Lint keeps its own copy of the options.
 */
#include "tools/datalint/PlayChecks.h"

#include "engine/audio/Sound.h"
#include "engine/core/Rect.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "engine/sprite/SpritePicture.h"
#include "game/world/PlayTables.h"
#include "platform/Files.h"
#include "tools/datalint/Lint.h"
#include "tools/datalint/PlayRules.h"
#include "tools/datalint/ShipChecks.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace datalint {
namespace {

bool Exists(const char* gamePath) {
    plat::DirEntry entry;
    return plat::GetEntry(gamePath, entry) && !entry.directory;
}

// Rows whose action 0 (row 14: actions 0 to 3) is drawn by heading.
bool IsHeadingRow(int row) {
    return row == SPR_HEROBULLET01 || row == SPR_HEROMISSILE01 || row == SPR_HEROMISSILE02 ||
           row == SPR_HEROPIN01 || (row >= SPR_ENMISSILE01 && row < SPR_ENMISSILE01 + 8) ||
           row == SPR_PINBULLET01 || row == SPR_MARINESPHEREPART || row == SPR_LASERPART ||
           row == SPR_THUNDERPART;
}

// Rows drawn centred on a position tested by a square or by their bounds.
bool IsCentredRow(int row) {
    return (row >= SPR_TARGET && row <= SPR_BUBBLEBULLET01) || row == SPR_ITEM;
}

void CheckBackground(const std::string& file, const Sprite& s, Lint& lint) {
    const SpriteAction* a = s.GetAction(0);
    if (!a || a->GetLayerCount() != 12) {
        lint.Report(file, "a background needs action 0 with 12 layers");
        return;
    }
    for (int l = 0; l < 12; ++l) {
        const SpriteObj* o = a->GetLayer(l);
        if (!o) {
            lint.Report(file, "layer " + std::to_string(l) + " is absent");
            continue;
        }
        const auto& times = o->GetOffsetTimes();
        // A first key later than 0 would leave the layer without a position at the start.
        if (times.empty() || times.front() > 0.0f || !o->GetOffsetKey(0))
            lint.Report(file, "layer " + std::to_string(l) + " has no offset key at time 0");
    }
    // The floor's speed, as play reads it from layer 4 for the floor enemies.
    const SpriteObj* floor = a->GetLayer(4);
    // Two offset keys are the least that can show movement, and the reads of the first and last
    // key below rely on them.
    if (!floor || floor->GetOffsetCount() < 2) {
        lint.Report(file, "layer 4 (the floor) does not scroll");
        return;
    }
    const float duration = floor->GetOffsetTimes().back();
    const Vector2* first = floor->GetOffsetKey(0);
    const Vector2* last = floor->GetOffsetKey(floor->GetOffsetCount() - 1);
    // The average speed from the first key to the last: X going from 0 to -500 in 10 seconds gives
    // -50, which passes. A duration of 0 or a missing key gives 0, which falls outside the range
    // and is reported.
    const float speed = duration > 0 && first && last ? (last->x - first->x) / duration : 0.0f;
    if (speed > -20.0f || speed < -80.0f)
        lint.Report(file, "the floor (layer 4) moves at " + Number(speed) +
                              " pixels a second; floor enemies need it leftward, -20 to -80");
}

// Null means the load failed, and callers pass over the file. The cache is set first so that it is
// in place when the file is read.
std::unique_ptr<Sprite> Load(const char* file, Lint& lint) {
    auto s = std::make_unique<Sprite>();
    s->SetImageCache(&lint.Cache());
    if (!s->LoadFromFile(file)) return nullptr; // the sprite checks report it
    return s;
}

} // namespace

std::string Number(float v) {
    char buf[32];
    // Six significant digits at most, without trailing zeros: 0.1f prints as "0.1" and 2.5f as
    // "2.5".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string ActionName(int a) {
    return "action " + std::to_string(a);
}

// Pictures are the same when both the file, in any spelling, and the rectangle agree. Two absent
// pictures are equal, and so are two absent rectangles; one absent and one present are not.
bool SamePicture(const SpritePicture* a, const SpritePicture* b) {
    if (!a || !b) return a == b;
    const Rect* ra = a->GetRect();
    const Rect* rb = b->GetRect();
    if ((ra == nullptr) != (rb == nullptr)) return false;
    if (ra && (ra->GetLeft() != rb->GetLeft() || ra->GetTop() != rb->GetTop() ||
               ra->GetRight() != rb->GetRight() || ra->GetBottom() != rb->GetBottom()))
        return false;
    return PathKey(a->GetFileName().GetBuffer()) == PathKey(b->GetFileName().GetBuffer());
}

void CheckHeading(const std::string& file, const Sprite& s, int actions, Lint& lint) {
    const SpriteAction* first = s.GetAction(0);
    const float d = first ? first->GetDuration() : 0.0f;
    // Without a length there is no time span to lay the heading over, so the other tests are left
    // out.
    if (d <= 0.0f) {
        lint.Report(file, "drawn by heading, but action 0 lasts " + Number(d) + " s");
        return;
    }
    // Each action is measured against action 0, whose length play uses for all of them: with
    // action 0 at 0.36 s, an action 2 of 0.4 s is reported. The small tolerance takes up float
    // rounding.
    for (int a = 0; a < actions; ++a) {
        const SpriteAction* action = s.GetAction(a);
        if (!action) {
            lint.Report(file, ActionName(a) + " is missing; play draws it by heading");
            continue;
        }
        if (std::fabs(action->GetDuration() - d) > 1e-5f)
            lint.Report(file, ActionName(a) + " lasts " + Number(action->GetDuration()) +
                                  " s, but play maps its heading over action 0's " + Number(d) +
                                  " s");
        for (int l = 0; l < action->GetLayerCount(); ++l) {
            const SpriteObj* o = action->GetLayer(l);
            // A layer with fewer than two pictures looks the same at both ends of the turn.
            if (!o || o->GetPictureCount() < 2) continue;
            if (!SamePicture(o->GetPicture(0), o->GetPicture(o->GetPictureCount() - 1)))
                lint.Report(file, ActionName(a) + " layer " + std::to_string(l) +
                                      ": the last picture does not repeat the first (360 degrees "
                                      "is 0)");
        }
    }
}

// Looks at the bounds at time 0 only, and passes over actions that are absent or have none. The
// middle may be up to 1.5 pixels off on each axis: edges at -16 and 17 give 0.5 and pass, edges at
// 0 and 32 give 16 and are reported.
void CheckCentred(const std::string& file, const Sprite& s, Lint& lint) {
    for (int a = 0; a < s.GetActionCount(); ++a) {
        const SpriteAction* action = s.GetAction(a);
        Rect r;
        if (!action || !action->GetBounds(r, 0.0f)) continue;
        const float cx = static_cast<float>(r.GetLeft() + r.GetRight()) / 2.0f;
        const float cy = static_cast<float>(r.GetTop() + r.GetBottom()) / 2.0f;
        if (std::fabs(cx) > 1.5f || std::fabs(cy) > 1.5f)
            lint.Report(file, ActionName(a) + " is not centred on its position (its middle is at " +
                                  Number(cx) + ", " + Number(cy) + ")");
    }
}

// Only too short is wrong; a longer action passes. A missing action counts as -1 s, so it fails
// for any wanted time from 0 up and the report shows -1.
void CheckLasting(const std::string& file, const Sprite& s, int action, float seconds, Lint& lint) {
    const SpriteAction* a = s.GetAction(action);
    const float d = a ? a->GetDuration() : -1.0f;
    if (d + 1e-4f < seconds)
        lint.Report(file, ActionName(action) + " lasts " + Number(d) + " s; play shows it for " +
                              Number(seconds) + " s");
}

void AddPlayCollisionSprites(Options& options) {
    // Entries without a sprite name, so every sprite of these files counts as a collision shape.
    options.collisionSprites.push_back(kPlaySpriteFiles[SPR_SUB01NEEDLEBALL]);
    for (int row = SPR_SUB01BODY; row <= SPR_LAST_BOSS_ROW; ++row)
        options.collisionSprites.push_back(kPlaySpriteFiles[row]);
}

void CheckPlayData(Lint& lint) {
    // A negative value means the gun's length is unknown, because its file or its action 0 is
    // missing, and the comparison with the gun is then left out.
    float gunTurn = -1.0f;
    if (Exists(kPlaySpriteFiles[SPR_SUB01GUN01]))
        if (auto gun = Load(kPlaySpriteFiles[SPR_SUB01GUN01], lint))
            if (gun->GetAction(0)) gunTurn = gun->GetAction(0)->GetDuration();
    for (int row = 1; row < kSpriteRowCount; ++row) {
        const char* file = kPlaySpriteFiles[row];
        // A row whose file is absent is passed over without a report.
        if (!Exists(file)) continue;
        const auto s = Load(file, lint);
        if (!s) continue;
        if (IsHeadingRow(row)) CheckHeading(file, *s, row == SPR_HEROBULLET01 ? 4 : 1, lint);
        if (IsCentredRow(row)) CheckCentred(file, *s, lint);
        const bool onGun =
            row == SPR_MARINESPHEREPART || row == SPR_LASERPART || row == SPR_THUNDERPART;
        // These parts are drawn at the gun's time, so their action 0 must last as long as the
        // gun's. This comes on top of the heading rule, which compares a sprite only with itself.
        if (onGun && gunTurn >= 0 && s->GetAction(0) &&
            std::fabs(s->GetAction(0)->GetDuration() - gunTurn) > 1e-5f)
            lint.Report(file, "action 0 lasts " + Number(s->GetAction(0)->GetDuration()) +
                                  " s, but play draws it at the gun's time over " +
                                  Number(gunTurn) + " s");
        if (row == SPR_SUB01NEEDLEBALL) CheckLasting(file, *s, 1, 0.1f, lint);
        if (row == SPR_FLASH) {
            CheckLasting(file, *s, 0, 1.0f, lint);
            CheckLasting(file, *s, 2, 0.4f, lint);
        }
        if (row == SPR_MISSIONSTART || row == SPR_SURVIVALSTART)
            CheckLasting(file, *s, 0, 2.5f, lint);
        if (row == SPR_WARNING) CheckLasting(file, *s, 0, 3.0f, lint);
        CheckShipRow(file, row, *s, lint);
        if (row == SPR_LOAD) CheckLasting(file, *s, 1, 0.9f, lint);
        // Ten digits take one action each; the two tests below likewise ask for one more action
        // than the highest number used.
        if (row == SPR_GAGENUM && s->GetActionCount() < 10)
            lint.Report(file, "the digits need actions 0 to 9");
        if (row == SPR_ITEM && s->GetActionCount() < 15)
            lint.Report(file, "the items need actions 0 to 14");
        if (row == SPR_GAGE && s->GetActionCount() < 8)
            lint.Report(file, "the heads-up display needs actions 0 to 7");
        s->Clear();
    }
    for (int mission = 1; mission <= 21; ++mission) {
        const char* file = GetBackgroundFile(mission);
        // A mission may have no background file, in which case the pointer is null and must not
        // reach Exists.
        if (!file || !Exists(file)) continue;
        if (const auto s = Load(file, lint)) {
            CheckBackground(file, *s, lint);
            s->Clear();
        }
    }
    for (const char* const* table : {kPlaySoundFiles, kPlayMusicFiles}) {
        // The row count follows the table, so a third table added to the loop would need its own
        // case here or it would be read with the music's count.
        const int rows = table == kPlaySoundFiles ? kSoundRowCount : kMusicRowCount;
        for (int row = 1; row < rows; ++row) {
            if (!Exists(table[row])) continue;
            Sound sound;
            // Only a return of 1 counts as loaded; any other value is reported.
            if (sound.Load(table[row]) != 1) lint.Report(table[row], "does not load as a sound");
        }
    }
}

} // namespace datalint
