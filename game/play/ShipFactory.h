// The class of each enemy and boss ship type: the play scene's AddShip builds every ship it
// lists through this one factory.
#pragma once

#include <memory>

class En;
class PlayWorld;

// A new ship of the type's class, built with (world, difficulty, pattern) and not yet entered
// or listed. A type without a class ends the program ("ShipType Error").
std::unique_ptr<En> CreateShip(PlayWorld& world, int type, int difficulty, int pattern);
