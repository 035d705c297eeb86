// The object start-up drives: it owns the framework, creates the graphics and receives the
// window's keyboard and mouse events and each frame's time.
#pragma once

#include "engine/app/Framework.h"
#include "engine/core/Vector2.h"

#include <cstdint>
#include <memory>

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates a plain framework when none exists yet; 1 when a framework exists.
    virtual int Init();
    virtual int CreateGraphics(int);
    virtual int ReleaseGraphics(int);
    virtual int CreateScenes(int) = 0;
    virtual int InitInputAndSound(int);
    // Hands the frame's time (at most 0.05 s) to the framework, then ends the input frame.
    virtual int Update(float dt, int paused, int);
    virtual int Render(int);
    // The window's keys, typed characters and mouse, as the event dispatch hands them on
    // (engine/app/MainLoop.h); points are inside the 640 x 480 frame.
    virtual int OnKeyUp(uint32_t vk);
    virtual int OnKeyDown(uint32_t vk);
    // A character typed with the keyboard layout (the platform's character translation).
    virtual int OnChar(int c);
    virtual int OnMouseMove(Point p);
    virtual int OnLButtonDown(Point p);
    virtual int OnLButtonUp(Point p);
    virtual int OnRButtonDown(Point p);
    virtual int OnRButtonUp(Point p);

    // At shutdown: the current scene goes to "EXIT" and is unloaded by one last update.
    void PostExit();

    Framework* GetFramework() const { return m_pFramework.get(); }

    int m_bGraphicsCreated = 0;
    std::unique_ptr<Framework> m_pFramework;
    int m_bDoubleSize = 0; // the marker file "Double.qvx" exists
};
