// Runs real scenes frame by frame in an application whose framework is the game's shared object
// (GameRun), over the headless back end: scripted events go through the engine's event dispatch
// into the framework's Input, each frame is the application's Update (the scene processes, the
// input frame ends) and Render (the scene draws, the frame is presented and captured).
#pragma once

#include "engine/app/Application.h"
#include "engine/app/GameRun.h"
#include "platform/headless/HeadlessBackend.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class SceneRunner {
public:
    // Installs a fresh headless back end, makes the application and its graphics. The working
    // folder is the caller's (enter a scratch folder first: the shared object reads and writes
    // "profile\nplay.dat").
    SceneRunner();
    // The same around the application given, whose framework must be a GameRun, started as the
    // program starts it: Init, graphics, its scene table (which selects the first scene), input
    // and sound.
    explicit SceneRunner(std::unique_ptr<Application> app);
    ~SceneRunner();
    SceneRunner(const SceneRunner&) = delete;
    SceneRunner& operator=(const SceneRunner&) = delete;

    // Registers the scene under the key; the runner's framework owns it.
    template <class SceneType>
    SceneType* Add(std::unique_ptr<SceneType> scene, const char* key) {
        SceneType* raw = scene.get();
        raw->m_Name = key;
        return GetGameRun().AddScene(std::move(scene)) ? raw : nullptr;
    }
    // Makes the scene current; the next frame loads it.
    void Start(const char* key);

    // The mouse and keys of the next frame, in 640 x 480 frame units.
    void Press(int x, int y);
    void Release(int x, int y);
    void Move(int x, int y);
    void RightPress(int x, int y);
    void RightRelease(int x, int y);
    // A key by its virtual-key code and, for what polls the keyboard (the play scene's
    // bindings), its position code.
    void KeyDown(uint32_t vk, uint8_t position = plat::DIK_NONE);
    void KeyUp(uint32_t vk, uint8_t position = plat::DIK_NONE);
    // Text typed on the keyboard, in UTF-8: the characters the game's code page has.
    void Type(std::string_view utf8);

    // Delivers every scripted event, then one Update of dt seconds and one Render. Returns
    // the Update's result (0: the run would end here).
    int Frame(float dt = 1.0f / 60.0f);
    // The same frame without its drawing: for long runs that look at what happens, not at the
    // screen.
    int Update(float dt = 1.0f / 60.0f);

    Application& App() { return *m_pApp; }
    GameRun& GetGameRun() { return static_cast<GameRun&>(*m_pApp->GetFramework()); }
    Input& GetInput() { return GetGameRun().m_Input; }
    Gf2D& Graphics() { return GetGameRun().m_Gf2D; }
    plat::HeadlessBackend& System() { return *m_pSystem; }
    // Every frame presented so far, 640 x 480 RGB565 each; with keep false (for long runs) only
    // the last one is kept.
    const std::vector<std::vector<uint16_t>>& Frames() const { return m_Frames; }
    void KeepFrames(bool keep) { m_bKeepFrames = keep; }
    // With MAROVANE_SCREENSHOT_DIR set to a folder, writes the last frame presented there as
    // "<name>.bmp", for a person to look at; otherwise, or before the first frame, nothing.
    void Shot(const std::string& name) const;

private:
    SceneRunner(std::unique_ptr<Application> app, bool bWholeStart);
    void Mouse(plat::MouseButton button, bool down, int x, int y);

    plat::HeadlessBackend* m_pSystem = nullptr;
    std::unique_ptr<Application> m_pApp;
    Application* m_pPreviousApp = nullptr;
    std::vector<std::vector<uint16_t>> m_Frames;
    bool m_bKeepFrames = true;
};

} // namespace test
