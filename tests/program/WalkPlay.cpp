/*
 * Drives a mission of play from its first loaded frame to the button that leaves it, either by
 * beating the boss or by killing the hero. Waiting, running and fighting advance through one step
 * routine, which refills the living hero, aims the pointer and hands the frame to a callback; a
 * click runs its two frames through that callback directly. A false from the callback ends the
 * wait or click under way. The driver must already be in play, or get there within ten frames, and
 * a failed walk leaves its reason as text.
 */
#include "tests/program/WalkPlay.h"

#include "game/play/MissionInfo.h"
#include "game/play/ScenePlay.h"
#include "game/ships/HeroShip.h"
#include "gui/SpriteDialog.h"
#include "platform/ScanCodes.h"
#include "tests/program/GameWalk.h"

#include <algorithm>
#include <string>

namespace walk {

namespace {

constexpr float kPlayStep = 1.0f / 60;
// The buttons of play's dialogs a walk clicks.
constexpr int kMissionCompleteContinue = 0x20002;
constexpr int kGameOverExit = 0x10003;
// Hit points a boss and each of its parts keep once the boss has come.
constexpr int kBossHP = 60, kPartHP = 30;
// 7200 frames of a sixtieth of a second, so a wait gives up after 120 seconds of game time.
constexpr int kMaxFrames = 60 * 120;
constexpr int kDrawEvery = 30;

} // namespace

// Null also while the scene is current but its mission or hero does not exist yet, so a non-null
// result can be used without checking either.
ScenePlay* PlayDriver::Play() const {
    auto* play = dynamic_cast<ScenePlay*>(m_Runner.GetGameRun().GetCurrent());
    return play && play->GetMission() && play->GetHeroShip() ? play : nullptr;
}

// The condition is tested before each step and once more after the last, so a limit of 10 allows
// ten steps and eleven tests. A failed step returns false without testing again.
bool PlayDriver::Until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (!Step()) return false;
    }
    return done();
}

bool PlayDriver::Step() {
    ++m_nSteps;
    ScenePlay* play = Play();
    if (play) {
        HeroShip& hero = *play->GetHeroShip();
        if (hero.IsAlive()) hero.FillHP();
        // The pointer on one ship of the list after another, a second and a half each (the boss
        // and its parts, once it has come): the gun aims there.
        if (const int ships = play->m_Ships.GetCount(); ships > 0) {
            // With three ships, steps 90 to 179 pick index 1 and step 270 is back at index 0. The
            // remainder keeps the index valid as the list shrinks.
            const Vector2 p = play->m_Ships[(m_nSteps / 90) % ships]->GetPos();
            m_Runner.Move(static_cast<int>(std::clamp(p.x, 0.0f, 639.0f)),
                          static_cast<int>(std::clamp(p.y, 0.0f, 479.0f)));
        }
    }
    // Play loads its mission as it first draws.
    return m_Frame(kPlayStep, !play || m_nSteps % kDrawEvery == 0);
}

bool PlayDriver::Run(float seconds) {
    for (float t = 0; t < seconds; t += kPlayStep)
        if (!Step()) return false;
    return true;
}

void PlayDriver::Note(const MissionInfo& m) {
    m_Result = PlayResult{m.m_nScore, m.m_nMoney, m.m_nKills, m.m_nEnemiesSpawned};
}

// True means only that the press and release frames ran; callers check for themselves that the
// click led somewhere.
bool PlayDriver::ClickButton(int dialog, int id) {
    ScenePlay* play = Play();
    SpriteDialog* d = play ? play->GetDialog(dialog) : nullptr;
    if (!d) return false;
    for (int i = 0; i < d->GetChildCount(); ++i) {
        Window* button = d->GetChild(i);
        if (button->GetID() != id) continue;
        const auto [x, y] = MiddleOf(*button);
        m_Runner.Move(x, y);
        m_Runner.Press(x, y);
        if (!m_Frame(kPlayStep, true)) return false;
        m_Runner.Release(x, y);
        return m_Frame(kPlayStep, true);
    }
    return false;
}

bool PlayDriver::Fail(const std::string& why) {
    m_Failure = why;
    return false;
}

bool PlayDriver::WinMission() {
    m_Failure.clear();
    if (!Until([&] { return Play() != nullptr; }, 10)) return Fail("not in play");
    ScenePlay& play = *Play();
    MissionInfo& m = *play.GetMission();
    m.m_fEnemyTime = 0.0f; // no open water: the warning follows the intro
    // Each step refills the hero to this maximum, so only the damage of a single step could kill.
    play.GetHeroShip()->SetMaxHP(1000000);
    m_Runner.KeyDown(0, plat::DIK_SPACE);
    Ship* boss = nullptr;
    const bool fought = Until(
        [&] {
            for (int i = 0; m.m_nState == MSS_FIGHTBOSS && i < play.m_Ships.GetCount(); ++i)
                if (play.m_Ships[i]->m_Type == m.m_nBossShipType) boss = play.m_Ships[i];
            return boss != nullptr || m.m_nState > MSS_FIGHTBOSS;
        },
        kMaxFrames);
    // The wait also ends when the state has passed the boss fight with no boss found, hence the
    // second test.
    if (!fought || !boss) {
        m_Runner.KeyUp(0, plat::DIK_SPACE);
        return Fail("no boss came");
    }
    for (int p = 0; p < boss->GetPartCount(); ++p)
        if (Ship* part = boss->GetPart(p); part && part->IsAlive()) part->ResetHP(kPartHP);
    boss->ResetHP(kBossHP);
    const bool won =
        Until([&] { return play.GetDialog(DLG_MISSIONCOMPLETE)->IsVisible(); }, kMaxFrames);
    m_Runner.KeyUp(0, plat::DIK_SPACE);
    if (!won)
        return Fail("no summary: mission state " + std::to_string(m.m_nState) + ", " +
                    std::to_string(play.m_Ships.GetCount()) + " ships left, time " +
                    std::to_string(m.m_fStateTime) + ", shown " +
                    std::to_string(m.m_bSummaryDialogShown) + ", paused " +
                    std::to_string(play.m_bPaused) + ", hero " +
                    std::to_string(play.GetHeroShip()->GetState()) + ", frames " +
                    std::to_string(m_nSteps) + ", next " + play.m_NextScene.GetBuffer());
    // The figures counted up, then on.
    if (!Until([&] { return m.m_fSummaryCountTime >= m.m_fSummaryCountDuration; }, 600))
        return Fail("the summary never counted up");
    Note(m);
    // The figures are noted before this click because play may be gone after it. Testing Play()
    // first keeps the scene reference from being used once play is no longer current.
    if (!ClickButton(DLG_MISSIONCOMPLETE, kMissionCompleteContinue) ||
        !Until([&] { return Play() == nullptr || !play.m_NextScene.IsEmpty(); }, 10))
        return Fail("the summary's continue led nowhere");
    return true;
}

bool PlayDriver::LoseAndExit() {
    m_Failure.clear();
    if (!Until([&] { return Play() != nullptr; }, 10)) return Fail("not in play");
    ScenePlay& play = *Play();
    // The refill in each step skips a dead hero, so the kill stands.
    play.GetHeroShip()->Kill(0);
    if (!Until([&] { return play.GetDialog(DLG_GAMEOVER)->IsVisible(); }, kMaxFrames))
        return Fail("no game-over dialog");
    Note(*play.GetMission());
    if (!ClickButton(DLG_GAMEOVER, kGameOverExit) ||
        !Until([&] { return Play() == nullptr || !play.m_NextScene.IsEmpty(); }, 10))
        return Fail("the game-over exit led nowhere");
    return true;
}

} // namespace walk
