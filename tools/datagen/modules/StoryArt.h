// Painters of the story's pictures, which the chapters and the ending share: a still of one of
// the campaign's places composed band by band as play shows it, and the enemy's machines as the
// story shows them (the listening shells, the crawlers of the vents, the citadel, the
// leviathan).
#pragma once

#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/Seascape.h"

#include <functional>

namespace datagen::story {

// The place's bands over the whole 640 x 480 screen, back to front; the light and the drift
// added last, as play adds them. `distance` draws what stands far off, between the far band and
// the middle one.
void PaintPlace(draw::Canvas& c, const draw::Seascape& place,
                const std::function<void(draw::Canvas&)>& distance = {});

// A listening shell, a red hull with a steel crown and a glowing eye, facing left; its middle at
// (x, y), `scale` times its 60-pixel length.
void ListeningShell(draw::Canvas& c, double x, double y, double scale);
// A crawler of the vents on its four legs, standing on the line y, its middle at x.
void Crawler(draw::Canvas& c, double x, double y, double scale);
// The citadel far off: steel towers and domes over the line y, between x0 and x1, their windows
// lit red.
void Citadel(draw::Canvas& c, double x0, double x1, double y);
// The leviathan's hull lying across the picture, its bow at the left (x0) and its keel on y,
// with a row of reactor ports along it; `wreck` breaks it and puts its ports out.
void Leviathan(draw::Canvas& c, double x0, double x1, double y, bool wreck);

} // namespace datagen::story
