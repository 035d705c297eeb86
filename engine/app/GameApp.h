// The game's application: creates the shared game object and registers the game's scenes.
#pragma once

#include "engine/app/Application.h"

#include <memory>

class GameApp : public Application {
public:
    GameApp();
    ~GameApp() override;

    int Init() override;
    // Builds one object per scene, registers each under its key and selects the first scene.
    // Defined by the program itself, the one place that knows every scene.
    int CreateScenes(int) override;
};

// The application of this program.
std::unique_ptr<Application> CreateApp();
