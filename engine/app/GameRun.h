// The shared game object every scene reaches: the framework plus the game's shared data.
#pragma once

#include "engine/app/Framework.h"

class GameRun : public Framework {
public:
    GameRun() = default;
    ~GameRun() override = default;
};
