// Checks the play rules share between the scene's rows and the fleet's (PlayChecks.cpp,
// ShipChecks.cpp), and the way every check words the numbers it finds.
#pragma once

#include <string>

class Sprite;
class SpritePicture;

namespace datalint {

class Lint;

// A number as the findings print it ("0.45").
std::string Number(float v);
// "action 3".
std::string ActionName(int action);
// One picture: the same file and the same rectangle.
bool SamePicture(const SpritePicture* a, const SpritePicture* b);

// Action 0 (and, for `actions` > 1, every action up to there with action 0's duration) drawn
// by heading: it lasts, and each layer's last picture repeats its first (360 degrees is 0).
void CheckHeading(const std::string& file, const Sprite& s, int actions, Lint& lint);
// Every action's rectangle at time 0 is centred on the position.
void CheckCentred(const std::string& file, const Sprite& s, Lint& lint);
// The action lasts at least `seconds` (play shows it, or times something into it, that long).
void CheckLasting(const std::string& file, const Sprite& s, int action, float seconds, Lint& lint);

} // namespace datalint
