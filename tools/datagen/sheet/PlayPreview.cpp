/*
 * Loads the play scene's sprites once and composes still frames from them at fixed places and
 * times. The constructor fills two tables of sprites that share one image cache, and leaves a null
 * entry where a file is absent or fails to load. Drawing goes mainly through Draw, which skips
 * such entries, so an incomplete data set still gives a picture. DrawMoment stacks background,
 * submarine, shots and display in call order, later draws lying on top. Blend mode and mirroring
 * are state of the device, and are put back after each use.
 */
#include "tools/datagen/sheet/PlayPreview.h"

#include "engine/core/Vector2.h"
#include "engine/gfx/GC.h"
#include "engine/gfx/Gf2D.h"
#include "engine/sprite/DrawNumber.h"
#include "engine/sprite/SpriteAction.h"
#include "game/world/PlayTables.h"
#include "platform/Files.h"

#include <cmath>

namespace datagen::sheet {

namespace {

float F(int v) {
    return static_cast<float>(v);
}

bool Exists(const char* gamePath) {
    plat::DirEntry entry;
    return plat::GetEntry(gamePath, entry) && !entry.directory;
}

// The time of a frame-by-heading action for a heading (full or half turn).
float HeadingTime(const Sprite* s, float heading, bool bHalf) {
    const SpriteAction* a = s ? s->GetAction(0) : nullptr;
    if (!a) return 0;
    const float turn = bHalf ? 180.0f : 360.0f;
    // Adding 720 keeps the value positive for headings down to -720, since fmod keeps the sign.
    // Heading 60 on a full turn gives a sixth of the duration; on a half turn, 200 and 20 both
    // give a ninth, because opposite directions share a frame.
    return std::fmod(heading + 720.0f, turn) / turn * a->GetDuration();
}

} // namespace

PlayArt::PlayArt() {
    // Row 0 is skipped because it stands for no sprite; Row() refuses it too.
    for (int row = 1; row < kSpriteRowCount; ++row) {
        if (!Exists(kPlaySpriteFiles[row])) continue;
        m_Rows[row] = std::make_unique<Sprite>();
        m_Rows[row]->SetImageCache(&m_Cache);
        // Dropping a sprite that failed to load leaves null, the one sign of absence that the
        // drawing code tests.
        if (!m_Rows[row]->LoadFromFile(kPlaySpriteFiles[row])) m_Rows[row].reset();
    }
    // Missions index the array directly, which is why it has 22 slots and slot 0 stays empty.
    for (int mission = 1; mission <= 21; ++mission) {
        const char* file = GetBackgroundFile(mission);
        if (!file || !Exists(file)) continue;
        m_Backgrounds[mission] = std::make_unique<Sprite>();
        m_Backgrounds[mission]->SetImageCache(&m_Cache);
        if (!m_Backgrounds[mission]->LoadFromFile(file)) m_Backgrounds[mission].reset();
    }
}

// The sprites were given a pointer to the cache, so they go first and the cache is cleared last.
PlayArt::~PlayArt() {
    for (auto& r : m_Rows) r.reset();
    for (auto& b : m_Backgrounds) b.reset();
    m_Cache.Clear();
}

bool PlayArt::HasBackground(int mission) const {
    // Checking action 0 as well lets DrawBackground use the action without a test of its own.
    return mission >= 1 && mission <= 21 && m_Backgrounds[mission] &&
           m_Backgrounds[mission]->GetAction(0);
}

const Sprite* PlayArt::Row(int row) const {
    return row > 0 && row < kSpriteRowCount ? m_Rows[row].get() : nullptr;
}

void PlayArt::Draw(Gf2D& gf, int row, int action, float x, float y, float t, bool bAdd,
                   bool bMirror) const {
    const Sprite* s = Row(row);
    const SpriteAction* a = s ? s->GetAction(action) : nullptr;
    if (!a) return;
    // Set only after the early return above, so a missing action cannot leave the device in
    // additive mode.
    if (bAdd) gf.SetBlendMode(GC_BLEND_ADDITIVE);
    GC* gc = gf.GetGC();
    if (gc && bMirror) gc->m_bMirror = 1;
    a->Render(gf, Vector2(x, y), t);
    // Mirroring lives in the graphics context and would flip whatever is drawn next if it stayed
    // on.
    if (gc) gc->m_bMirror = 0;
    if (bAdd) gf.SetBlendMode(GC_BLEND_NORMAL);
}

void PlayArt::DrawSubmarine(Gf2D& gf, float x, float y, float gunHeading, float t) const {
    // The order is the layering: body first, then eye, fitted parts and spin, with the gun and
    // laser part on top.
    Draw(gf, SPR_SUB01BODY, 0, x, y, 0);
    Draw(gf, SPR_SUB01EYE01, 0, x + 24, y - 1, t);
    Draw(gf, SPR_TORPEDOPART, 0, x, y + 15, t);
    Draw(gf, SPR_MISSILEPART, 0, x, y - 16, t);
    Draw(gf, SPR_SUB01SPIN, 0, x - 23, y + 2, t);
    // One time, taken from the gun row's length, serves both gun and laser part so that they turn
    // together.
    const float gunTime = HeadingTime(Row(SPR_SUB01GUN01), gunHeading, false);
    Draw(gf, SPR_SUB01GUN01, 0, x, y + 7, gunTime);
    Draw(gf, SPR_LASERPART, 0, x, y + 7, gunTime);
}

void PlayArt::DrawBackground(Gf2D& gf, int mission, float t) const {
    if (!HasBackground(mission)) return;
    const SpriteAction* a = m_Backgrounds[mission]->GetAction(0);
    // Back to front: layers 11, 10, 9 and so on down to 1, 0, the odd one first in each band. Only
    // band 0 is added to the picture, and layers the action lacks are skipped.
    for (int band = 5; band >= 0; --band) {
        if (band == 0) gf.SetBlendMode(GC_BLEND_ADDITIVE);
        for (int layer : {2 * band + 1, 2 * band})
            if (const SpriteObj* o = a->GetLayer(layer)) o->Render(gf, Vector2(0, 0), t);
        if (band == 0) gf.SetBlendMode(GC_BLEND_NORMAL);
    }
}

void PlayArt::DrawHud(Gf2D& gf, float playTime) const {
    const float ox = 0, oy = 440;
    Draw(gf, SPR_GAGE, 1, ox + 15, oy + 14, playTime);
    const float lost = 0.35f; // an amber bar, two thirds full
    // The bar is slid left instead of cut: 0.35 * 87 moves it about 30 pixels. Action 0 is drawn
    // after it, over the bar.
    Draw(gf, SPR_GAGE, 3, ox + 15 - lost * 87, oy + 14, playTime);
    Draw(gf, SPR_GAGE, 0, ox, oy, playTime);
    Draw(gf, SPR_GAGE, 7, ox + 202, oy + 9, playTime / 2);
    Draw(gf, SPR_GAGE, 5, ox + 290, oy + 18, playTime);
    Draw(gf, SPR_GAGE, 6, ox + 209 + 81 * 0.4f, oy + 18, playTime);
    const Sprite* digits = Row(SPR_GAGENUM);
    // Without the digit row the gauges above still show; only the numbers are left out.
    if (!digits) return;
    DrawNumber(gf, digits, 12, static_cast<int>(ox + 377), static_cast<int>(oy + 10), 7, 0,
               playTime, 1.0f);
    DrawNumber(gf, digits, 1284500, static_cast<int>(ox + 494), static_cast<int>(oy + 2), 7, 0,
               playTime, 1.0f);
    DrawNumber(gf, digits, 36200, static_cast<int>(ox + 494), static_cast<int>(oy + 18), 7, 0,
               playTime, 1.0f);
    DrawNumber(gf, digits, 2, static_cast<int>(ox + 146), static_cast<int>(oy + 15), 7, 0, playTime,
               1.0f);
}

void PlayArt::DrawMoment(Gf2D& gf, int mission, int moment) const {
    // Moments 0, 1 and 2 fall at 12, 19 and 26, so the looping sprites and the water differ
    // between the pictures.
    const float t = 12.0f + 7.0f * F(moment);
    DrawBackground(gf, mission, t);
    // The submarine, when its rows are there, with its gun aimed right and up a little.
    const float hx = 140, hy = 250, gunHeading = 80;
    DrawSubmarine(gf, hx, hy, gunHeading, t);
    for (int i = 0; i < 3; ++i) { // needle balls round the submarine
        // Headings 30, 150 and 270, with sine for x and minus cosine for y because 0 points up.
        // The first ball lands near (167, 202).
        const float a = (30 + 120.0f * F(i)) * 3.14159f / 180;
        Draw(gf, SPR_SUB01NEEDLEBALL, 0, hx + 55 * std::sin(a), hy - 55 * std::cos(a), t);
    }
    // Items resting on the floor.
    Draw(gf, SPR_ITEM, 0, 420, 400, t);
    Draw(gf, SPR_ITEM, 3, 470, 400, t);
    Draw(gf, SPR_BUBBLE01, 1, 250, 300, t, true);
    Draw(gf, SPR_BUBBLE01, 0, 262, 280, t, true);
    Draw(gf, SPR_SHADOW01, 1, 540, 423, t);
    // Moments build on each other: the bomb picture holds the field of shots as well.
    if (moment >= 1) {
        // The submarine's fan of darts, a homing missile and its trail, a laser beam.
        for (int i = 0; i < 5; ++i) {
            // Five headings from 60 to 100 in steps of 10, each with darts at distances 110, 180
            // and 250.
            const float heading = gunHeading - 20 + 10.0f * F(i);
            const float rad = heading * 3.14159f / 180;
            for (int k = 1; k <= 3; ++k) {
                const float d = 40.0f + 70 * F(k);
                Draw(gf, SPR_HEROBULLET01, 3, hx + d * std::sin(rad), hy + 7 - d * std::cos(rad),
                     HeadingTime(Row(SPR_HEROBULLET01), heading, true));
            }
        }
        Draw(gf, SPR_HEROMISSILE02, 0, 300, 150, HeadingTime(Row(SPR_HEROMISSILE02), 60, false));
        for (int k = 0; k < 6; ++k)
            Draw(gf, SPR_SPARK01, 0, 300 - 18 - 9.0f * F(k), 160 + 5.0f * F(k), 0.15f * F(k), true);
        Draw(gf, SPR_SPARK01, 0, 300 - 19, 161, 0, true);
        // Forty overlapping pieces form the beam, 5 right and 1.2 up each time. The step after the
        // last would be (380, 282), where the second end piece sits.
        for (int k = 0; k < 40; ++k)
            Draw(gf, SPR_LASER01, 3, 180 + 5.0f * F(k), 330 - 1.2f * F(k), t, true);
        Draw(gf, SPR_STARTLASER, 3, 180, 330, t, true);
        Draw(gf, SPR_STARTLASER, 3, 380, 282, t, true);
        // The enemies' fire: every family of shots, missiles, a torpedo, a mine, pins.
        for (int f = 0; f < 4; ++f)
            for (int v = 0; v < 3; ++v)
                Draw(gf, SPR_ENBULLET01 + f, v, 430 + 40.0f * F(v) + 8 * F(f), 70 + 45.0f * F(f),
                     t);
        // Takes every second row from SPR_ENMISSILE01, so this relies on the order of the row
        // constants, as the shot loop above does.
        for (int v = 0; v < 3; ++v)
            Draw(gf, SPR_ENMISSILE01 + 2 * v, 0, 560, 120 + 60.0f * F(v),
                 HeadingTime(Row(SPR_ENMISSILE01 + 2 * v), 250, false));
        Draw(gf, SPR_ENTORPEDO01, 0, 520, 380, t);
        Draw(gf, SPR_FLOATBOMB01, 0, 380, 360, t);
        Draw(gf, SPR_PINBULLET01, 0, 600, 300, HeadingTime(Row(SPR_PINBULLET01), 230, false));
        Draw(gf, SPR_BUBBLEBULLET01, 1, 500, 260, t);
        Draw(gf, SPR_HEROBALL01, 0, 330, 220, t, true);
        // A hit: debris and an explosion with its smoke.
        Draw(gf, SPR_SMOKE01, 1, 500, 200, 0.3f);
        Draw(gf, SPR_EXPLO01, 0, 500, 200, 0.4f, true);
        // Six pieces on a circle of radius 14, 1.1 radians apart, each 0.2 further into its action
        // than the one before.
        for (int k = 0; k < 6; ++k)
            Draw(gf, SPR_DAMAGE, 0, 500 + 14.0f * std::sin(F(k) * 1.1f),
                 200 + 14.0f * std::cos(F(k) * 1.1f), 0.2f * F(k), true);
        Draw(gf, SPR_GUNFIRE, 0, hx + 33, hy + 2, 0.03f, true);
        Draw(gf, SPR_DUST01, 1, 380, 418, 0.6f);
    }
    if (moment == 2) {
        // A bomb: the big explosion, lightning sparks along two bolts and the flash.
        Draw(gf, SPR_EXPLO02, 0, 420, 160, 0.5f, true);
        // Sixty sparks per bolt run down the 480 pixel height; u carries the slant and the sine
        // adds the jitter. The first bolt drifts from x 260 towards 380, swinging up to 12 either
        // way.
        for (int k = 0; k < 60; ++k) {
            const float u = static_cast<float>(k) / 60;
            Draw(gf, SPR_BOLT01, 1, 260 + 120 * u + 12 * std::sin(F(k) * 1.7f), 480 * u, 0.1f,
                 true);
            Draw(gf, SPR_BOLT01, 3, 520 - 80 * u + 10 * std::sin(F(k) * 2.3f), 480 * u, 0.2f, true);
        }
        Draw(gf, SPR_FLASH, 2, 0, 0, 0.15f); // mode 1, as the bomb flashes
    }
    Draw(gf, SPR_TARGET, 0, 470, 230, t);
    // Last, so that shots and the flash do not cover the display.
    DrawHud(gf, t);
}

} // namespace datagen::sheet
