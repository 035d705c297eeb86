// The game's application: creates the shared game object and registers the game's scenes.
#pragma once

#include "engine/app/Application.h"

#include <memory>

class GameRun;

class GameApp : public Application {
public:
    GameApp();
    ~GameApp() override;

    // Creates the shared game object (0 when it cannot be had), then sets up the GUI
    // (GuiHooks.h) and the game font.
    int Init() override;
    // Builds one object per scene, registers each under its key and selects the first scene.
    // Defined by the program itself, the one place that knows every scene.
    int CreateScenes(int) override;
    // Opens the keyboard and controllers, sets the key bindings and loads the interface sounds
    // and music; a missing device or file only means less input or silence.
    int InitInputAndSound(int) override;

    GameRun* GetGameRun() const;

protected:
    // The shared game object, or null when it cannot be allocated.
    virtual std::unique_ptr<GameRun> MakeGameRun();
};

// The application of this program.
std::unique_ptr<Application> CreateApp();
