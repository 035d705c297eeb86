/*
 * Runs the play scene over a scratch game folder, so that a test can drive it frame by frame
 * through simulated input. A constructor fills the folder and enters it, then Begin builds the
 * runner, the input, the sound and the scene, in that order. StartMission or StartSurvival then
 * puts the game mode and player into the shared run object and starts the scene. After that, every
 * step goes through Frame, and the destructor takes the scene down before the sound device.
 */
#include "tests/game/support/PlayRunner.h"

#include "engine/audio/SoundDevice.h"
#include "engine/input/InputManager.h"
#include "game/ships/En.h"
#include "tests/support/GeneratedSet.h"

namespace test {

namespace fs = std::filesystem;

// Every type is built as a plain En, so the type, difficulty and pattern are carried along but no
// derived kind's behaviour runs.
Ship* StandInPlay::AddShip(int type, int difficulty, int pattern) {
    auto* ship = new En(this, type, difficulty, pattern); // the list owns it
    ship->SetPos(Vector2(600, 100));
    ship->SetEntry(ship->ChooseEntry());
    m_Ships.Add(ship);
    return ship;
}

PlayRunner::PlayRunner(const PlayDataSpec& spec, ShipKinds kinds) : m_Player(spec.player) {
    WritePlayData(m_Dir.Path(), spec);
    // Entering comes before Begin, which loads the interface sounds by paths relative to the game
    // folder.
    m_Dir.Enter();
    Begin(kinds);
}

PlayRunner::PlayRunner(const fs::path& gameFolder, ShipKinds kinds) : m_Player("Tester") {
    Mirror(gameFolder, m_Dir.Path());
    // The player's profile folder is made if the copied set has none; an existing one is left as
    // it is.
    fs::create_directories(m_Dir.Path() / "profile" / m_Player);
    m_Dir.Enter();
    Begin(kinds);
}

PlayRunner::~PlayRunner() {
    // Without this reset the members would end after the destructor body, and the scene would
    // outlive the sound device.
    m_pRunner.reset(); // the scene and the shared object end while the folder is still entered
    ShutdownSoundDevice();
}

void PlayRunner::Begin(ShipKinds kinds) {
    // The runner comes first because it installs the headless back end and holds the shared run
    // object that the rest of this function fills.
    m_pRunner = std::make_unique<SceneRunner>();
    m_pRunner->KeepFrames(false);
    GameRun& run = m_pRunner->GetGameRun();
    run.m_pInputManager = std::make_unique<InputManager>();
    run.m_pInputManager->Create();
    run.m_pInputManager->CreateKeyboard(0);
    run.m_pInputManager->CreateJoysticks();
    // The control sets get a plain pointer to the manager, which the run object owns, so the
    // manager must be made before they attach.
    run.m_ControlSet[0].Attach(run.m_pInputManager.get());
    run.m_ControlSet[1].Attach(run.m_pInputManager.get());
    InitSoundDevice();
    run.m_UISound[UISOUND_CLICK].Load("Data\\Sound\\Other\\Mouse Click.wav");
    run.m_UISound[UISOUND_MOUSE_OVER].Load("Data\\Sound\\Other\\Mouse Over.wav");
    if (kinds == ShipKinds::StandIns)
        m_pPlay = m_pRunner->Add(std::make_unique<StandInPlay>(), "STD_GAMEPLAY");
    else
        m_pPlay = m_pRunner->Add(std::make_unique<ScenePlay>(), "STD_GAMEPLAY");
}

int PlayRunner::PlaysOf(const Sound* sound) const {
    int n = 0;
    if (!sound || !sound->m_pClip) return 0;
    // Starts are matched by clip address, so sounds that share one clip are counted together. A
    // null or unloaded sound has returned 0 already.
    for (const auto& play : m_pRunner->System().Audio().Plays())
        n += play.clip == sound->m_pClip.get() ? 1 : 0;
    return n;
}

void PlayRunner::StartMission(int mission) {
    GameRun& run = Run();
    // Mode, player and mission number are set before Start, so they are in place when the scene
    // loads.
    run.m_nPlayMode = GPLAY_MISSION;
    run.m_PlayerName = m_Player.c_str();
    run.m_PlayerData.m_nMission = mission;
    m_pRunner->Start("STD_GAMEPLAY");
    // A frame of zero seconds lets the mission load and draw without using up any play time, so
    // the test's own frames count from the start.
    Frame(0.0f);
}

void PlayRunner::StartSurvival() {
    GameRun& run = Run();
    run.m_nPlayMode = GPLAY_SURVIVAL;
    run.m_PlayerName = m_Player.c_str();
    m_pRunner->Start("STD_GAMEPLAY");
    Frame(0.0f);
}

int PlayRunner::Frame(float dt) {
    m_pRunner->Frame(dt);
    return 1;
}

int PlayRunner::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
    return n;
}

void PlayRunner::Hold(uint8_t position, uint32_t vk) {
    // The runner takes the virtual key first and the position second, the reverse of this method's
    // order.
    m_pRunner->KeyDown(vk, position);
}

void PlayRunner::Let(uint8_t position, uint32_t vk) {
    m_pRunner->KeyUp(vk, position);
}

void PlayRunner::Click(int x, int y, float dt) {
    m_pRunner->Move(x, y);
    m_pRunner->Press(x, y);
    Frame(dt);
    m_pRunner->Release(x, y);
    Frame(dt);
}

} // namespace test
