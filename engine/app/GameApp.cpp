/*
 * Builds the shared game object and fills it in two stages. Init must put a GameRun into the
 * framework slot before the base Init runs, since that would otherwise create a plain Framework
 * and the unchecked cast in GetGameRun would be wrong. InitInputAndSound comes later, once the
 * object exists, and gives it devices, key bindings, sounds and sprites.
 */
#include "engine/app/GameApp.h"

#include "engine/app/GameRun.h"
#include "engine/app/GuiHooks.h"
#include "engine/core/Log.h"
#include "engine/io/FileReader.h"
#include "platform/ScanCodes.h"

#include <new>

namespace {

constexpr int kPreload = 1 << 20;

// The second control set: the second pad, and W/S/A/D as the primary direction keys.
void SetUpSecondPlayerControls(ControlSet& set) {
    set.SetDefaults();
    // Follows SetDefaults so that the defaults do not overwrite it, and counts on these bindings
    // being consecutive enumerators.
    for (int i = ControlSet::BIND_UP; i <= ControlSet::BIND_RIGHT2; ++i)
        set.m_Bindings[i].m_nJoystick = 1;
    set.m_Bindings[ControlSet::BIND_UP].m_nKey = plat::DIK_W;
    set.m_Bindings[ControlSet::BIND_DOWN].m_nKey = plat::DIK_S;
    set.m_Bindings[ControlSet::BIND_LEFT].m_nKey = plat::DIK_A;
    set.m_Bindings[ControlSet::BIND_RIGHT].m_nKey = plat::DIK_D;
}

} // namespace

GameApp::GameApp() = default;

GameApp::~GameApp() = default;

std::unique_ptr<GameRun> GameApp::MakeGameRun() {
    // A failed allocation of the object gives null, which Init turns into 0, instead of an
    // exception.
    return std::unique_ptr<GameRun>(new (std::nothrow) GameRun);
}

GameRun* GameApp::GetGameRun() const {
    return static_cast<GameRun*>(m_pFramework.get());
}

int GameApp::Init() {
    if (!m_pFramework) {
        std::unique_ptr<GameRun> run = MakeGameRun();
        if (!run) return 0; // start-up logs "Failed to create share data"
        m_pFramework = std::move(run);
    }
    RunGuiInit(); // the GUI's fonts, skin and image cache; its result is not examined
    FileReader font("Font2.qvf", kPreload);
    if (font.IsOpen())
        GetGameRun()->m_Font.LoadFromStream(font);
    else
        WriteLog("NotReady");
    font.Close();
    return Application::Init();
}

int GameApp::InitInputAndSound(int) {
    GameRun* run = GetGameRun();
    if (!run) return 1;
    run->m_pInputManager = std::make_unique<InputManager>();
    InputManager* devices = run->m_pInputManager.get();
    devices->Create();
    devices->CreateKeyboard(0);
    devices->CreateJoysticks();
    run->m_ControlSet[0].Attach(devices);
    run->m_ControlSet[1].Attach(devices);
    // Stops before MUSIC_UNUSED: the file table has four rows, 0 to 3, while m_Music has five
    // entries.
    for (int i = 0; i < MUSIC_UNUSED; ++i) run->m_Music[i].Load(kSharedMusicFiles[i]);
    for (int i = 0; i < kUISoundCount; ++i) run->m_UISound[i].Load(kUISoundFiles[i]);
    SetUpSecondPlayerControls(run->m_ControlSet[1]);
    // Set before loading, so that the collection's pictures go through the shared cache.
    run->m_SpriteCollection.SetImageCache(&run->m_ImageCache);
    run->m_SpriteCollection.LoadFromFile("data\\demo.gan"); // a failure is logged there
    return 1;
}

std::unique_ptr<Application> CreateApp() {
    return std::make_unique<GameApp>();
}
