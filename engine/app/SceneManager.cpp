/*
 * Keeps the scenes in a vector sorted by name and drives the current one. ChangeScene picks a
 * scene, and the next Update loads it, follows the switches it asks for and runs its ProcessScene;
 * Render then draws it. Both give 0 when there is no current scene, and otherwise pass on a 0 from
 * the scene.
 */
#include "engine/app/SceneManager.h"

SceneManager::SceneManager() {
    Reset();
}

SceneManager::~SceneManager() {
    Clear();
}

void SceneManager::Reset() {
    m_pCurrent = nullptr;
    m_bEnter = 1;
    m_fPlayTime = 0;
    m_fTotalTime = 0;
    m_fLastFpsTime = 0;
    m_nFrames = 0;
    m_fFps = 0;
}

int SceneManager::Clear() {
    for (SceneEntry& e : m_Scenes) e.scene.reset();
    m_Scenes.clear();
    // m_pCurrent may still point to a scene just deleted; Reset clears it.
    Reset();
    return 1;
}

size_t SceneManager::LowerBound(const String& name) const {
    size_t lo = 0;
    size_t hi = m_Scenes.size();
    // With "A", "C", "E" and the name "C", mid 1 sets hi to 1, then mid 0 sets lo to 1, the
    // result. For "F" the result is 3, one past the end, so callers check the bound before they
    // compare.
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (m_Scenes[mid].name < name)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int SceneManager::AddScene(std::unique_ptr<Scene> scene) {
    if (!scene) return 0;
    const size_t at = LowerBound(scene->m_Name);
    if (at < m_Scenes.size() && m_Scenes[at].name == scene->m_Name) return 0; // scene deleted
    scene->m_pOwner = this;
    String name = scene->m_Name;
    // Inserting at the lower bound keeps the order that the binary search relies on.
    m_Scenes.insert(m_Scenes.begin() + static_cast<std::ptrdiff_t>(at),
                    SceneEntry{name, std::move(scene)});
    return 1;
}

Scene* SceneManager::FindScene(const String& name) const {
    const size_t at = LowerBound(name);
    if (at < m_Scenes.size() && m_Scenes[at].name == name) return m_Scenes[at].scene.get();
    return nullptr;
}

String SceneManager::GetSceneName(int index) const {
    if (index < 0 || index >= GetSceneCount()) return String();
    return m_Scenes[static_cast<size_t>(index)].name;
}

void SceneManager::ChangeScene(const String& name) {
    if (Scene* s = FindScene(name)) {
        m_pCurrent = s;
        m_bEnter = 1;
    }
}

int SceneManager::IsSceneSettled() const {
    return m_pCurrent != nullptr && m_pCurrent->m_NextScene.IsEmpty();
}

int SceneManager::Update(float dt, int paused) {
    ++m_nFrames;
    m_fTotalTime += dt;
    // Four updates of 0.25 s reach 1.0 and give 4 / 1.0 = 4 frames per second, then the count
    // starts again.
    if (m_fTotalTime - m_fLastFpsTime >= 1.0f) {
        m_fFps = static_cast<float>(m_nFrames) / (m_fTotalTime - m_fLastFpsTime);
        m_nFrames = 0;
        m_fLastFpsTime = m_fTotalTime;
    }
    if (paused == 0) m_fPlayTime += dt;
    if (!m_pCurrent) return 0;

    if (m_bEnter) {
        m_pCurrent->m_fTime = 0;
        LoadCurrent();
        m_bEnter = 0;
    }
    while (!m_pCurrent->m_NextScene.IsEmpty()) {
        const String name = m_pCurrent->m_NextScene;
        // Cleared before the scene is left, or the old request would send the player away again on
        // the next visit.
        m_pCurrent->m_NextScene.Empty();
        m_pCurrent->Unload();
        m_pCurrent->m_fTime = 0;
        Scene* next = FindScene(name);
        if (!next) {
            m_pCurrent = nullptr;
            return 0; // "EXIT", "Exit" or any unregistered key ends the program
        }
        m_pCurrent = next;
        m_pCurrent->m_fTime = 0;
        LoadCurrent();
        dt = 0; // the frame of a switch runs the new scene with no time step
    }
    // A scene entered through m_bEnter gets the frame's real dt, so its first ProcessScene can see
    // a time above 0; after a switch it sees 0.
    if (paused == 0) m_pCurrent->m_fTime += dt;
    return m_pCurrent->ProcessScene(dt, paused) != 0 ? 1 : 0;
}

void SceneManager::LoadCurrent() {
    if (m_LoadHook) m_LoadHook(*m_pCurrent);
    m_pCurrent->Load();
}

int SceneManager::Render() {
    if (!m_pCurrent) return 0;
    // The scene has asked to be left, so it is not drawn; 1 keeps the program running until Update
    // makes the switch.
    if (!m_pCurrent->m_NextScene.IsEmpty()) return 1;
    return m_pCurrent->Render();
}
