// The base class of every scene: its key, the key it asks to switch to, its time and its owner.
#pragma once

#include "engine/core/String.h"

class SceneManager;

class Scene {
public:
    Scene();
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    virtual int Reset();
    // Called each time the scene becomes current and stops being current; Load must rebuild
    // whatever Unload released.
    virtual int Load() = 0;
    virtual int Unload() = 0;
    // The frame's update and drawing; 0 from either ends the program.
    virtual int ProcessScene(float dt, int paused) = 0;
    virtual int Render() = 0;
    // Runs after Render and before the frame is presented.
    virtual void PostRender();

    String GetName() const { return m_Name; }
    String GetNextScene() const { return m_NextScene; }
    SceneManager* GetOwner() const { return m_pOwner; }

    String m_Name;      // the key under which the scene is registered
    String m_NextScene; // empty, or the key of the scene to switch to
    float m_fTime = 0;  // seconds since the scene was entered
    SceneManager* m_pOwner = nullptr;
};
