// Drawing play: the first frame's mission load behind the progress bar, the background and
// object layers, the heads-up display, the mode's texts and pictures, the dialogs' figures, the
// screen flash and the aiming mark.
#include "engine/app/GameRun.h"
#include "engine/core/FatalError.h"
#include "engine/core/MathConstants.h"
#include "engine/core/Time.h"
#include "engine/sprite/DrawNumber.h"
#include "game/effects/DropItem.h"
#include "game/effects/Particle.h"
#include "game/play/ScenePlay.h"
#include "game/ships/HeroShip.h"
#include "game/weapons/Bullet.h"
#include "game/world/Playfield.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Upper bound of the clamp in Render: a profile number of 0 plays mission 1 and one of 30 plays
// 21.
constexpr int kLastMission = 21;
// The display fills the bottom 40 pixels of the play screen, and RenderHud places everything as an
// offset from this edge.
constexpr float kHudTop = static_cast<float>(kPlayScreenHeight - 40);
// Pixels the hit point bar slides left when all hit points are lost; half lost moves it 43.5.
constexpr float kHpBarLength = 87.0f;
constexpr int kDigitSpacing = 7;

// Text in the font at (x, y), formatted printf-style.
template <class... Args>
void DrawTextF(Font& font, Gf2D& gf, int x, int y, const char* format, Args... args) {
    // snprintf cuts a longer text to 63 characters and still ends it with a zero.
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    font.DrawText(gf, x, y, text, COLOR_WHITE);
}

// The value moves toward the target by the gap times dt times the factor; a gap of at most 4
// closes at once.
float Smooth(float shown, float target, float dt, float factor) {
    // The step shrinks with the gap, so without the closing rule the value would creep and never
    // arrive. With a gap of 100, dt 0.02 and factor 2, it moves by 4.
    const float gap = target - shown;
    return std::fabs(gap) > 4.0f ? shown + gap * dt * factor : target;
}

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

// The mission is loaded here and not in Load, because the progress bar needs a device to draw on.
// After that the order of the calls is the depth order: what is drawn later covers what came
// before.
int ScenePlay::Render() {
    Framework* fw = GetFramework();
    GameRun* run = GetGameRun();
    // A paint of the window before the scene was loaded has nothing to draw.
    if (!fw || !m_pHero) return 1;
    Gf2D& gf = fw->m_Gf2D;
    if (!m_bLoaded) {
        int type = 0;
        const int mode = run ? run->m_nPlayMode : GPLAY_NULL;
        if (mode == GPLAY_MISSION) {
            // A damaged profile's number outside the campaign plays its nearest mission, and the
            // profile keeps that number, so that completing it leads on as usual.
            m_nPlayMode = GPLAY_MISSION;
            type = std::clamp(run->m_PlayerData.m_nMission, 1, kLastMission);
            run->m_PlayerData.m_nMission = type;
        } else if (mode == GPLAY_SURVIVAL) {
            m_nPlayMode = GPLAY_SURVIVAL;
            type = kMissionSurvival;
        } else {
            FatalError("PlayMode Error in Render Load");
        }
        LoadMission(gf, type);
        // The shown values start at their targets, so the display does not count up from zero when
        // a mission begins.
        m_fShownHP = static_cast<float>(m_pHero->GetMaxHP());
        m_fShownScore = static_cast<float>(GetTotalScore());
        m_fShownMoney = static_cast<float>(GetTotalMoney());
        // ProcessScene returns at once until this is set, so no play time passes during the load.
        m_bLoaded = 1;
        // The loading picture is needed no more. GetSprite(SPR_LOAD) is fatal from here until the
        // row is loaded again.
        UnloadSprite(SPR_LOAD);
    }

    // The layers are filled anew for each frame and emptied below, since they hold plain pointers
    // to objects that the next frame's processing may delete.
    FillRenderLayers();
    // Each background depth n is followed by the five object layers in front of it: n = 5 draws
    // layers 29 to 25, n = 1 draws 9 to 5. Layers 4 to 0 are kept for after the heads-up display.
    for (int n = 5; n >= 1; --n) {
        RenderBgLayer(gf, n);
        for (int layer = 5 * n + 4; layer >= 5 * n; --layer) m_RenderLayers.Render(gf, layer);
    }
    // The nearest background brightens what is already drawn instead of covering it. The normal
    // mode must come back before the display, or everything after it would be added too.
    gf.SetBlendMode(GC_BLEND_ADDITIVE);
    RenderBgLayer(gf, 0);
    gf.SetBlendMode(GC_BLEND_NORMAL);
    RenderHud(gf);
    for (int layer = 4; layer >= 0; --layer) m_RenderLayers.Render(gf, layer);
    ClearRenderLayers();

    const MissionInfo& m = *m_pMission;
    int minutes = 0;
    int seconds = 0;
    if (m_nPlayMode == GPLAY_SURVIVAL) {
        SplitMinutes(m.m_fFightTime, minutes, seconds);
        DrawTextF(m_WhiteTextFont, gf, 537, 5, "Time %d:%d", minutes, seconds);
    }
    if (m.m_nState == MSS_INTRO) {
        const int row = m_nPlayMode == GPLAY_SURVIVAL ? SPR_SURVIVALSTART : SPR_MISSIONSTART;
        // Scaling the time fits 2.5 seconds of animation to the intro's length, whatever that is:
        // halfway through the intro the sprite stands at 1.25. The duration must not be zero.
        GetSprite(row)->Render(gf, 0, Vector2(0, 0), m.m_fStateTime * 2.5f / m.m_fIntroDuration);
    } else if (m.m_nState == MSS_BOSSINTRO) {
        GetSprite(SPR_WARNING)
            ->Render(gf, 0, Vector2(0, 0), m.m_fStateTime * 3.0f / m.m_fBossIntroDuration);
    }

    // The dialogs go before the figures below, which are written over them at fixed screen
    // positions.
    Draw(gf); // the dialogs

    if (m.m_nState == MSS_GAMEOVER && m.m_bGameOverDialogShown) {
        SplitMinutes(m.m_fFightTime, minutes, seconds);
        DrawTextF(m_TextFont, gf, 429, 200, "%d", GetTotalScore());
        DrawTextF(m_TextFont, gf, 429, 224, "%d", GetTotalKills());
        DrawTextF(m_TextFont, gf, 429, 251, "%d%%", Round(GetTotalKillPercent()));
        DrawTextF(m_TextFont, gf, 429, 274, "%d:%d", minutes, seconds);
    }
    // The shown flag keeps the figures from appearing before their dialog. The ratio is held at 1
    // once the count time is over, so the final values stay.
    if (m.m_nState == MSS_SUMMARY && m.m_bSummaryDialogShown) {
        // The figures count up over the summary's count time.
        const SummaryFigures f =
            GetSummaryFigures(std::min(m.m_fSummaryCountTime / m.m_fSummaryCountDuration, 1.0f));
        DrawTextF(m_TextFont, gf, 450, 162, "%d", f.m_nMissionScore);
        DrawTextF(m_TextFont, gf, 450, 180, "%d", f.m_nMissionKills);
        DrawTextF(m_TextFont, gf, 450, 203, "%d%%", f.m_nMissionKillPercent);
        DrawTextF(m_TextFont, gf, 450, 224, "%d", f.m_nMissionMoney);
        DrawTextF(m_TextFont, gf, 450, 282, "%d", f.m_nTotalScore);
        DrawTextF(m_TextFont, gf, 450, 301, "%d", f.m_nTotalKills);
        DrawTextF(m_TextFont, gf, 450, 324, "%d%%", f.m_nTotalKillPercent);
        DrawTextF(m_TextFont, gf, 450, 345, "%d", f.m_nTotalMoney);
    }
    if (m_Flash.m_bActive) {
        // The absolute sine gives one rise and fall per 1 / frequency seconds: at 2 it peaks at
        // 0.25 s and is back to zero at 0.5 s. The result, 0 to 1, is passed as the sprite's time,
        // so it picks a moment of the animation.
        const float v =
            std::fabs(std::sin(m_Flash.m_fTime * m_Flash.m_fFrequency * 180.0f * MATH_DEG2RAD));
        // Mode 0 runs through the first second of action 0; any other mode uses action 2 and goes
        // no further than 0.4.
        if (m_Flash.m_nMode == 0)
            GetSprite(SPR_FLASH)->Render(gf, 0, Vector2(0, 0), v);
        else
            GetSprite(SPR_FLASH)->Render(gf, 2, Vector2(0, 0), 0.4f * v);
    }
    // Drawn last, so that no dialog or flash hides the mark. Its play time stands still while the
    // game is paused.
    GetSprite(SPR_TARGET)
        ->Render(gf, 0, Vector2(static_cast<float>(m_AimPoint.x), static_cast<float>(m_AimPoint.y)),
                 m_fPlayTime);
    return 1;
}

// Presents the picture itself, because the load runs inside Render and the normal frame is not
// shown until that ends. Progress is passed as the time of action 1, and SPR_LOAD must still be
// loaded.
int ScenePlay::RenderLoadingBar(Gf2D& gf, float progress) {
    gf.Clear(COLOR_WHITE);
    Sprite* load = GetSprite(SPR_LOAD);
    load->Render(gf, 0, Vector2(0, 0), m_fPlayTime);
    load->Render(gf, 1, Vector2(166, 422), progress);
    gf.Present();
    return 1;
}

int ScenePlay::FillRenderLayers() {
    // A dead hero is left out together with its needle balls.
    if (m_pHero && !m_pHero->IsDead()) {
        m_RenderLayers.Add(m_pHero.get());
        for (NeedleBall* ball : m_pHero->m_NeedleBalls) m_RenderLayers.Add(ball);
    }
    for (Ship* ship : m_Ships)
        if (ship->m_bManaged) m_RenderLayers.Add(ship);
    for (Bullet* bullet : m_Bullets) m_RenderLayers.Add(bullet);
    for (DropItem* item : m_Items) m_RenderLayers.Add(item);
    for (Particle* particle : m_Particles) m_RenderLayers.Add(particle);
    return 1;
}

int ScenePlay::ClearRenderLayers() {
    m_RenderLayers.Clear();
    return 1;
}

// Hit points follow more slowly than score and money, which leaves the damage bar visible for
// longer: a gap of 100 at dt 0.01 closes by 0.7 against 2.
int ScenePlay::UpdateHud(float dt) {
    if (m_pHero) m_fShownHP = Smooth(m_fShownHP, static_cast<float>(m_pHero->GetHP()), dt, 0.7f);
    m_fShownScore = Smooth(m_fShownScore, static_cast<float>(GetTotalScore()), dt, 2.0f);
    m_fShownMoney = Smooth(m_fShownMoney, static_cast<float>(GetTotalMoney()), dt, 2.0f);
    return 1;
}

// Draws the backing, then the bars, then the frame that hides the part slid out, and last the
// numbers. It uses the hero without a test; Render has already made sure there is one.
int ScenePlay::RenderHud(Gf2D& gf) {
    Sprite* gage = GetSprite(SPR_GAGE);
    const Sprite* digits = GetSprite(SPR_GAGENUM);
    GC* gc = gf.GetGC();
    const Vector2 o(0.0f, kHudTop);
    const float t = m_fPlayTime;
    gage->Render(gf, 1, o + Vector2(15, 14), t);

    // The bar slides left under the frame by the part of the hit points that is lost.
    const int hp = m_pHero->GetHP();
    const int maxHP = m_pHero->GetMaxHP();
    const float full = static_cast<float>(maxHP);
    // With 150 of 200 hit points a quarter is lost, so the bar stands 21.75 pixels left of its
    // full position. A maximum of zero counts as nothing lost.
    const auto barAt = [&](float value) {
        const float lost = maxHP > 0 ? (full - value) / full : 0.0f;
        return o + Vector2(15.0f - lost * kHpBarLength, 14.0f);
    };
    const int shown = Round(m_fShownHP);
    // 720 degrees per second under an absolute value gives four pulses a second, each from 0 to
    // 255 and back.
    const float pulse = std::fabs(std::sin(t * 720.0f * MATH_DEG2RAD)) * 255.0f;
    const int intensity = Round(pulse);
    // A pulsing tint of the back buffer around one draw, switched off after it.
    const auto tinted = [&](const Color& tint, int action, const Vector2& at) {
        if (gc) {
            gc->m_bTint = 1;
            gc->m_TintColor = tint;
        }
        gage->Render(gf, action, at, t);
        if (gc) gc->m_bTint = 0;
    };
    // The damage just taken, pulsing red as it drains.
    if (hp < shown) tinted(Color(intensity, 0, 0), 4, barAt(m_fShownHP));
    // The true bar is drawn over the pulsing one, so only the strip between the two values stays
    // red. When both are equal, this is the only bar.
    if (shown >= hp) {
        // The action follows the share left: with a maximum of 200, 140 and more gives action 2,
        // 60 to 139 action 3, less action 4.
        const float ratio = maxHP > 0 ? static_cast<float>(hp) / full : 0.0f;
        const int action = ratio >= 0.7f ? 2 : ratio >= 0.3f ? 3 : 4;
        gage->Render(gf, action, barAt(static_cast<float>(hp)), t);
    } else {
        // Healing: the shown value climbs, pulsing green.
        tinted(Color(0, intensity, 0), 2, barAt(m_fShownHP));
    }

    gage->Render(gf, 0, o, t);
    gage->Render(gf, 7, o + Vector2(202, 9), t * 0.5f);
    const int ox = static_cast<int>(o.x);
    const int oy = static_cast<int>(o.y);
    if (m_nPlayMode == GPLAY_MISSION && m_pMission) {
        const MissionInfo& m = *m_pMission;
        // The marker travels 81 pixels as the fight time nears the enemy time: halfway it stands
        // at 209 + 40.5 = 249.5. Without an enemy time it stays at the start.
        const float progress = m.m_fEnemyTime > 0.0f ? m.m_fFightTime / m.m_fEnemyTime : 0.0f;
        gage->Render(gf, 5, o + Vector2(290, 18), t);
        gage->Render(gf, 6, o + Vector2(209.0f + 81.0f * progress, 18.0f), t);
        DrawNumber(gf, digits, m.m_nMissionType, ox + 377, oy + 10, kDigitSpacing, 0, t, 1.0f);
    }
    DrawNumber(gf, digits, Round(m_fShownScore), ox + 494, oy + 2, kDigitSpacing, 0, t, 1.0f);
    DrawNumber(gf, digits, Round(m_fShownMoney), ox + 494, oy + 18, kDigitSpacing, 0, t, 1.0f);
    DrawNumber(gf, digits, m_pHero->m_nBombs, ox + 146, oy + 15, kDigitSpacing, 0, t, 1.0f);
    return 1;
}

SummaryFigures ScenePlay::GetSummaryFigures(float r) const {
    const auto part = [r](int v) { return static_cast<int>(static_cast<float>(v) * r); };
    // Starts from zeros, which the mission's figures keep when there is no mission.
    SummaryFigures f{};
    if (m_pMission) {
        f.m_nMissionScore = part(m_pMission->m_nScore);
        f.m_nMissionKills = part(m_pMission->m_nKills);
        f.m_nMissionMoney = part(m_pMission->m_nMoney);
    }
    f.m_nMissionKillPercent = Round(GetMissionKillPercent() * r);
    f.m_nTotalScore = part(GetTotalScore());
    f.m_nTotalKills = part(GetTotalKills());
    f.m_nTotalKillPercent = Round(GetTotalKillPercent() * r);
    f.m_nTotalMoney = part(GetTotalMoney());
    return f;
}

// A call during a running flash replaces it and starts from time zero. ProcessScene advances the
// time and ends the flash when the duration is reached.
int ScenePlay::SetScreenFlash(int mode, float duration, float frequency) {
    m_Flash.m_nMode = mode;
    m_Flash.m_fDuration = duration;
    m_Flash.m_fFrequency = frequency;
    m_Flash.m_fTime = 0.0f;
    m_Flash.m_bActive = 1;
    return 1;
}

// The right edge is the last pixel column, and the bottom is cut down to a whole pixel.
int ScenePlay::GetPlayfieldRect(Rect& r) const {
    r = Rect(0, 0, kPlayScreenWidth - 1, static_cast<int>(GetPlayfieldBottom()));
    return 1;
}
