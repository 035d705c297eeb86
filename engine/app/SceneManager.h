// Keeps the scenes by key and switches between them.
//
// A scene asks for a switch by setting its m_NextScene; the manager performs it at the start of
// the next Update: the old scene is unloaded, the new one found and loaded (repeatedly, when a
// scene asks for another switch inside its Load). A key that is not registered ("EXIT") leaves
// no current scene, and Update returns 0, which ends the program.
#pragma once

#include "engine/app/Scene.h"
#include "engine/core/String.h"

#include <functional>
#include <memory>
#include <vector>

class SceneManager {
public:
    SceneManager();
    virtual ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    virtual void Reset();
    // Deletes every scene, then resets.
    virtual int Clear();
    virtual int Update(float dt, int paused);
    virtual int Render();

    // Registers a scene under its m_Name and takes ownership. The first registration of a name
    // wins: a duplicate is deleted and 0 returned, as is a null scene.
    int AddScene(std::unique_ptr<Scene> scene);
    Scene* FindScene(const String& name) const;
    // Makes the named scene current, to be loaded by the next Update; the previous current scene
    // is not unloaded. Nothing changes when the name is not registered.
    void ChangeScene(const String& name);
    int IsSceneSettled() const;
    // Called with each scene just before the manager loads it (walks of the scene graph record
    // the order of the scenes with it); empty by default.
    using LoadHook = std::function<void(const Scene&)>;
    void SetLoadHook(LoadHook hook) { m_LoadHook = std::move(hook); }
    Scene* GetCurrent() const { return m_pCurrent; }
    int GetSceneCount() const { return static_cast<int>(m_Scenes.size()); }
    // The name of the scene at an index (0 .. count - 1, in name order); empty outside.
    String GetSceneName(int index) const;

    Scene* m_pCurrent = nullptr;
    int m_bEnter = 1;         // the current scene has been chosen but not yet loaded
    float m_fPlayTime = 0;    // sum of the time steps of unpaused updates
    float m_fTotalTime = 0;   // sum of all time steps
    float m_fLastFpsTime = 0; // m_fTotalTime when the frame rate was last sampled
    int m_nFrames = 0;        // updates since that sample
    float m_fFps = 0;         // frames per second at the last sample

private:
    struct SceneEntry {
        String name;
        std::unique_ptr<Scene> scene;
    };
    // Index of the first entry whose name is not below name (String ordering).
    size_t LowerBound(const String& name) const;

    void LoadCurrent();

    std::vector<SceneEntry> m_Scenes; // sorted ascending by name
    LoadHook m_LoadHook;
};
