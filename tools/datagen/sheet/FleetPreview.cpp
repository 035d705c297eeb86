/*
 * Composes still pictures of the enemy ships and bosses for a 640 pixel wide play screen.
 * DrawEnemies and DrawBoss lay down the background, then ships and submarine, then the heads-up
 * display, and since nothing is sorted the call order decides what covers what. Ship bodies go
 * through DrawShip, which looks up the sprite rows of a type and draws them with the PlayArt
 * passed in. Poses are mostly shares of an action's duration, so they follow the loaded sprites.
 * Nothing is kept between calls.
 */
#include "tools/datagen/sheet/FleetPreview.h"

#include "engine/core/Vector2.h"
#include "engine/gfx/Gf2D.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "game/ships/ShipLooks.h"
#include "game/ships/ShipPart.h"
#include "game/world/PlayTables.h"
#include "game/world/Playfield.h"
#include "game/world/ShipTypes.h"
#include "tools/datagen/modules/ShipAnchors.h"
#include "tools/datagen/sheet/PlayPreview.h"

#include <cmath>

namespace datagen::sheet {

namespace {

using play::BossKind;
using play::BossPart;
using play::PartKind;

// A row that did not load or an action it lacks counts as length 0, so a pose computed as a share
// of it falls to time 0.
float Duration(const PlayArt& art, int row, int action) {
    const Sprite* s = art.Row(row);
    const SpriteAction* a = s ? s->GetAction(action) : nullptr;
    return a ? a->GetDuration() : 0.0f;
}

// The heading from a to b, 0 up and clockwise.
float HeadingTo(float ax, float ay, float bx, float by) {
    // Passing x first and y negated turns atan2's angle into a heading, as screen y grows
    // downward. From (500, 100) to (100, 300) it gives atan2(-400, -200), about -116.6, which
    // becomes 243.4: left and down.
    const float h = std::atan2(bx - ax, ay - by) * 180.0f / 3.14159265f;
    return h < 0 ? h + 360.0f : h;
}

// A ship of a type with its body action at `bodyTime`, and its shadow and the sprite play draws
// over it at t, as Ship::Render.
void DrawShip(Gf2D& gf, const PlayArt& art, int type, int action, float x, float y, bool bMirror,
              float bodyTime, float t) {
    const ShipLook* look = GetShipLook(type);
    if (!look) return;
    // Drawn before the body so the ship covers it; its height comes from the playfield's bottom,
    // not from y.
    if (IsFloorShipType(type)) art.Draw(gf, SPR_SHADOW01, 1, x, GetPlayfieldBottom() + 3.0f, t);
    art.Draw(gf, look->m_nBodyRow, action, x, y, bodyTime, false, bMirror);
    if (look->m_nExtraRow) {
        // Mirroring flips a picture only about its own x, so the offset between the two pictures
        // has to change sign here.
        const float ox = bMirror ? -look->m_vExtraOffset.x : look->m_vExtraOffset.x;
        art.Draw(gf, look->m_nExtraRow, 0, x + ox, y + look->m_vExtraOffset.y, t, false, bMirror);
    }
}

struct Placed {
    int type;
    float x, y;
    int action;
};

// Places for the unmirrored screen; DrawEnemies reflects them as 640 - x, so 120 becomes 520. The
// last row stops at x 215 to leave room for the submarine at 410.
const Placed kSwimmers[] = {
    {SHIP_EN08, 120, 85, 0},  {SHIP_EN17, 335, 75, 0},  {SHIP_EN01, 535, 75, 0},
    {SHIP_EN04, 105, 185, 0}, {SHIP_EN14, 320, 185, 0}, {SHIP_EN15, 530, 190, 1},
    {SHIP_EN05, 95, 285, 0},  {SHIP_EN12, 255, 285, 0}, {SHIP_EN10, 410, 285, 0},
    {SHIP_EN09, 560, 285, 0}, {SHIP_EN03, 90, 370, 0},  {SHIP_EN13, 215, 370, 0},
};

// The first index is the mirrored flag. Places are the same in both sets and are not reflected;
// only actions change.
const Placed kFloor[2][5] = {
    {{SHIP_EN02, 60, 420, 1},
     {SHIP_EN06, 175, 420, 1},
     {SHIP_EN07, 300, 420, 2},
     {SHIP_EN11, 430, 420, 0},
     {SHIP_EN16, 560, 420, 0}},
    {{SHIP_EN02, 60, 420, 3},
     {SHIP_EN06, 175, 420, 3},
     {SHIP_EN07, 300, 420, 1},
     {SHIP_EN11, 430, 420, 1},
     {SHIP_EN16, 560, 420, 0}},
};

// What each boss is shown doing when mirrored: its body action and the share of its length.
struct Attack {
    int action;
    float share;
};
// Indexed by the same number as play::BossKinds(), so the order must match it. Entry 1, {4, 0.5f},
// shows action 4 halfway through.
const Attack kAttacks[] = {{0, 0},    {4, 0.5f}, {2, 0.3f}, {3, 0.55f}, {0, 0.5f}, {1, 0.7f},
                           {3, 0.3f}, {4, 0.8f}, {2, 0.4f}, {1, 0.4f},  {5, 0.6f}};

} // namespace

void DrawEnemies(Gf2D& gf, const PlayArt& art, int screen) {
    const float t = screen == 0 ? 0.3f : 0.75f;
    if (screen < 2) {
        art.DrawBackground(gf, 5, 20.0f);
        const bool bMirror = screen == 1;
        for (const Placed& p : kSwimmers)
            DrawShip(gf, art, p.type, p.action, bMirror ? 640 - p.x : p.x, p.y, bMirror, t, t);
        art.DrawSubmarine(gf, bMirror ? 230.0f : 410.0f, 375, bMirror ? 250.0f : 80.0f, t);
    } else {
        art.DrawBackground(gf, 3, 20.0f);
        const bool bMirror = screen == 3;
        for (const Placed& p : kFloor[bMirror ? 1 : 0]) {
            // Two fifths into the action, whatever its length. The body row is read before
            // DrawShip's own check, so each type in kFloor needs a look.
            const float at = Duration(art, GetShipLook(p.type)->m_nBodyRow, p.action) * 0.4f;
            const float shown = p.type == SHIP_EN16 ? t : at;
            DrawShip(gf, art, p.type, p.action, p.x, p.y, bMirror, shown, shown);
        }
        art.DrawSubmarine(gf, 320, 200, bMirror ? 200.0f : 160.0f, t);
    }
    art.DrawHud(gf, t);
}

// The index goes unchecked into both tables and must be 0 to 10.
void DrawBoss(Gf2D& gf, const PlayArt& art, int index, bool bAttack) {
    const BossKind& boss = play::BossKinds()[static_cast<std::size_t>(index)];
    const float t = bAttack ? 1.1f : 0.4f;
    art.DrawBackground(gf, boss.mission, 20.0f);
    const bool bMirror = bAttack;
    const float x = bMirror ? 640.0f - boss.home.x : boss.home.x, y = boss.home.y;
    const float heroX = bMirror ? 540.0f : 100.0f, heroY = 300.0f;
    art.DrawSubmarine(gf, heroX, heroY, bMirror ? 270.0f : 90.0f, t);

    const Attack attack = bAttack ? kAttacks[index] : Attack{0, 0};
    const float bodyTime = Duration(art, boss.body, attack.action) * attack.share;
    DrawShip(gf, art, boss.type, attack.action, x, y, bMirror, bodyTime, t);
    for (const BossPart& part : boss.parts) {
        // As with the extra sprite in DrawShip, the mount's x must be negated by hand when
        // mirrored, while y stays.
        const float px = x + (bMirror ? -part.mount.x : part.mount.x);
        const float py = y + part.mount.y;
        const float d = Duration(art, part.row, 0);
        float time = 0;
        float aim = HeadingTo(px, py, heroX, heroY);
        // Not wrapped again, so a heading of 300 is handed on as 480.
        if (part.bBackward) aim += 180.0f;
        switch (part.kind) {
        case PartKind::Gun:
            time = AimFrameTime(aim, 0, 0, bMirror ? 1 : 0, d);
            break;
        case PartKind::Arm:
            time = AimFrameTime(aim, -90, 90, bMirror ? 1 : 0, d);
            break;
        case PartKind::Wheel:
        case PartKind::Plain:
            // The length is 0 when the row is absent, and fmod by 0 would give NaN.
            time = d > 0 ? std::fmod(t, d) : 0;
            break;
        case PartKind::Anim:
            time = bAttack ? d * 0.45f : 0;
            break;
        }
        art.Draw(gf, part.row, 0, px, py, time, false, bMirror);
    }
    art.DrawHud(gf, t);
}

} // namespace datagen::sheet
