/*
 * Starts the game's application on a scripted headless back end, enters the play scene directly
 * and steps it with a fixed time step. In each frame the clock is set first, then the due events
 * are handled, the application is updated and, where needed, drawn; the summary comes last and so
 * shows the state after drawing. A summary line joins a few readable figures with a hash over the
 * scene's objects, which catches changes the figures are too coarse to show.
 */
#include "tools/replay/Replay.h"

#include "engine/app/GameApp.h"
#include "engine/app/GameRun.h"
#include "engine/app/GuiHooks.h"
#include "engine/app/MainLoop.h"
#include "engine/app/ProfileName.h"
#include "engine/core/Random.h"
#include "game/effects/DropItem.h"
#include "game/effects/Particle.h"
#include "game/play/ScenePlay.h"
#include "game/ships/HeroShip.h"
#include "game/weapons/Bullet.h"
#include "gui/GuiSkin.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/Picture.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <memory>

namespace replay {

namespace {

// FNV-1a, 64 bits, over the exact bits of what it is given.
class Digest {
public:
    // The bytes go in from the lowest up, by shifting rather than by reading memory, so the digest
    // does not depend on the machine's byte order. The value 1 feeds in 1, 0, 0, 0.
    void Add(uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            m_Hash ^= (v >> (8 * i)) & 0xFF;
            m_Hash *= 0x100000001B3ull;
        }
    }
    void Add(int v) { Add(static_cast<uint32_t>(v)); }
    // Floats are hashed by bit pattern, not by value: 0.0f and -0.0f give different digests, and a
    // change in the last bit counts too.
    void Add(float v) { Add(std::bit_cast<uint32_t>(v)); }
    void Add(const Vector2& p) {
        Add(p.x);
        Add(p.y);
    }
    uint64_t Value() const { return m_Hash; }

private:
    uint64_t m_Hash = 0xCBF29CE484222325ull;
};

// The play scene's state that the simulation carries from frame to frame.
uint64_t StateDigest(const ScenePlay& play) {
    // The hash depends on order: the same ships in another list order give another digest. Adding,
    // removing or moving an Add call therefore makes the digests of existing recordings useless
    // for comparison.
    Digest d;
    d.Add(GetRandomCounter());
    d.Add(play.m_fPlayTime);
    d.Add(play.m_fBgTime);
    d.Add(play.m_fBgSpeed);
    if (const MissionInfo* m = play.m_pMission.get()) {
        d.Add(m->m_nState);
        d.Add(m->m_fStateTime);
        d.Add(m->m_fFightTime);
        d.Add(m->m_fBossTime);
        d.Add(m->m_fSpawnTimer);
        d.Add(m->m_nEnemiesSpawned);
        d.Add(m->m_nKills);
        d.Add(m->m_nScore);
        d.Add(m->m_nMoney);
    }
    if (const HeroShip* hero = play.m_pHero.get()) {
        d.Add(hero->GetPos());
        d.Add(hero->GetHP());
        d.Add(hero->GetState());
        d.Add(hero->m_nBombs);
        for (const NeedleBall* ball : hero->m_NeedleBalls) d.Add(ball->GetPos());
    }
    for (const Ship* ship : play.m_Ships) {
        d.Add(ship->m_Type);
        d.Add(ship->GetPos());
        d.Add(ship->GetHP());
        d.Add(ship->GetState());
    }
    for (const Bullet* bullet : play.m_Bullets) {
        // Null entries in the bullet list are passed over and leave no trace in the digest.
        if (!bullet) continue;
        d.Add(bullet->m_nType);
        d.Add(bullet->GetPos());
    }
    for (const DropItem* item : play.m_Items) {
        d.Add(item->m_nType);
        d.Add(item->GetPos());
    }
    for (const Particle* particle : play.m_Particles) d.Add(particle->GetPos());
    return d.Value();
}

// The frame last shown as "frame-NNNNNN.bmp" in the folder; false when it cannot be written.
bool WriteShot(const std::string& folder, int frame, const plat::HeadlessBackend& screen) {
    // No frame has been shown yet, which is not a failure: true lets the caller go on to later
    // shots.
    const std::vector<uint16_t>& pixels = screen.LastFrame();
    if (pixels.empty()) return true;
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%06d.bmp", frame);
    if (writers::SaveFile(folder + name, writers::WriteBmp16Raw(plat::kFrameWidth,
                                                                plat::kFrameHeight, pixels.data())))
        return true;
    std::fprintf(stderr, "replay: cannot write %s%s; no more frames are written\n", folder.c_str(),
                 name);
    return false;
}

// Whether the summary of the frame is due.
bool Due(int frame, int every) {
    // With every at 60 this holds for frames 0, 60, 120 and so on. Zero or less means no
    // summaries, and testing that first keeps the remainder from dividing by zero.
    return every > 0 && frame % every == 0;
}

} // namespace

// Without a mission the state reads -1 and the mission's other figures 0; without a hero the
// position and hit points read 0. The figures are rounded but the digest is not, so two lines can
// differ in the digest alone.
std::string Summarise(int frame, const ScenePlay& play) {
    const MissionInfo* m = play.m_pMission.get();
    const HeroShip* hero = play.m_pHero.get();
    char line[320];
    std::snprintf(line, sizeof line,
                  "%d counter=%u state=%d time=%.4f fight=%.4f boss=%.4f spawned=%d kills=%d "
                  "hero=%.2f,%.2f hp=%d lists=%d,%d,%d,%d digest=%016llx",
                  frame, GetRandomCounter(), m ? m->m_nState : -1,
                  m ? static_cast<double>(m->m_fStateTime) : 0.0,
                  m ? static_cast<double>(m->m_fFightTime) : 0.0,
                  m ? static_cast<double>(m->m_fBossTime) : 0.0, m ? m->m_nEnemiesSpawned : 0,
                  m ? m->m_nKills : 0, hero ? static_cast<double>(hero->GetX()) : 0.0,
                  hero ? static_cast<double>(hero->GetY()) : 0.0, hero ? hero->GetHP() : 0,
                  play.m_Ships.GetCount(), play.m_Bullets.GetCount(), play.m_Items.GetCount(),
                  play.m_Particles.GetCount(), static_cast<unsigned long long>(StateDigest(play)));
    return line;
}

bool Run(const Options& options, const std::vector<plat::TimedEvent>& script,
         std::vector<std::string>& lines, std::string& error) {
    lines.clear();
    // Up to 1000 frames a second each frame lasts at least 1 ms, so each gets its own tick of the
    // millisecond clock set in the loop.
    if (options.fps < 20 || options.fps > 1000) {
        error = "the step must be between 1/20 and 1/1000 s";
        return false;
    }
    // The value is a divisor in the loop's drawing test, so 0 must not get through.
    if (options.drawEvery < 1) {
        error = "frames are drawn every 1 or more frames";
        return false;
    }
    // The name becomes a folder of the game folder: one plain folder name only.
    if (!IsValidProfileName(options.player.c_str())) {
        error = "the player's name is not a profile name";
        return false;
    }
    auto headless = std::make_unique<plat::HeadlessBackend>();
    // Ownership moves into the scripted back end just below. This reference is kept to set the
    // clock and to fetch the last frame, and is good only while that back end lives.
    plat::HeadlessBackend& clock = *headless;
    // The script plays by the step's clock, which the loop below sets for every frame.
    plat::Install(std::make_unique<plat::ScriptedBackend>(std::move(headless), script,
                                                          plat::ScriptClock::Inner));
    SetGuiHooks({InitGui, ShutdownGui});

    // Start-up as the game makes it, then straight into play instead of the logo.
    std::unique_ptr<Application> app = CreateApp();
    g_pApp = app.get();
    // Ends a failed start. The application is destroyed while g_pApp still points at it, so its
    // clean-up can still use the pointer; the normal end of Run keeps the same order.
    const auto stop = [&](const char* why) {
        error = why;
        app.reset();
        g_pApp = nullptr;
        return false;
    };
    // Init runs only once the window has opened, since the test stops at the first failure.
    if (!plat::Current().OpenWindow(plat::WindowSpec{}) || !app->Init())
        return stop("the game did not start");
    plat::Current().ShowWindow();
    app->CreateGraphics(0);
    app->CreateScenes(0);
    app->InitInputAndSound(0);
    GameRun* run = dynamic_cast<GameRun*>(app->GetFramework());
    auto* play = run ? dynamic_cast<ScenePlay*>(run->FindScene("STD_GAMEPLAY")) : nullptr;
    if (!play) return stop("the scene table has no play scene");
    run->m_PlayerName = options.player.c_str();
    plat::MakeDirectory("profile");
    plat::MakeDirectory("profile\\" + options.player);
    // Reset comes first because it would wipe the mission and upgrades set after it, and Clamp
    // comes last so that it sees the final values.
    run->m_PlayerData.Reset();
    run->m_PlayerData.m_nMission = options.mission;
    for (int i = 0; i < kUpgradeItemCount; ++i)
        run->m_PlayerData.m_UpgradeLevel[i] = options.upgrades[static_cast<size_t>(i)];
    run->m_PlayerData.Clamp();
    run->m_nPlayMode = options.mode;
    run->ChangeScene("STD_GAMEPLAY");
    // Set after start-up and the scene change, so that random numbers used by either do not shift
    // the run's starting value.
    SetRandomCounter(options.counter);

    // Frame 0 loads the scene and, drawing, the mission; each frame then takes the script's
    // events that are due by its start on the step's clock.
    const float step = 1.0f / static_cast<float>(options.fps);
    bool shooting = !options.shots.empty();
    for (int frame = 0; frame <= options.frames; ++frame) {
        // The time is worked out from the frame number rather than added up, so rounding does not
        // build up: at 60 frames a second, frames 1, 2 and 3 start at 17, 33 and 50 ms.
        clock.SetTicks(static_cast<uint32_t>(std::lround(frame * 1000.0 / options.fps)));
        plat::Event e;
        while (plat::Current().TakeEvent(e)) HandleEvent(e);
        if (!app->Update(step, 0, 0)) {
            lines.push_back(std::to_string(frame) + " the program ended");
            break;
        }
        // Tested before drawing and summing up, so that no line describes a play scene that is no
        // longer the current one.
        if (run->GetCurrent() != play) {
            lines.push_back(std::to_string(frame) + " left play for " +
                            run->GetCurrent()->GetName().GetBuffer());
            break;
        }
        // With drawEvery 4 and every 6, frame 6 is summed up without being drawn, unless shots are
        // wanted: the shot would otherwise show an earlier frame.
        const bool due = Due(frame, options.every);
        // Drawing changes nothing that play carries on but the first draw, which loads the
        // mission; the frames in between may go undrawn to save time.
        if (!play->m_bLoaded || frame % options.drawEvery == 0 || (due && shooting)) app->Render(0);
        if (!due) continue;
        lines.push_back(Summarise(frame, *play));
        // The first shot that cannot be written turns shots off; the replay and its summaries go
        // on.
        if (shooting) shooting = WriteShot(options.shots, frame, clock);
    }
    // An early end of the loop arrives here too, so it shuts down in the same way and Run still
    // returns true, with the last line giving the reason.
    app->PostExit();
    app->ReleaseGraphics(0);
    app.reset();
    g_pApp = nullptr;
    return true;
}

} // namespace replay
