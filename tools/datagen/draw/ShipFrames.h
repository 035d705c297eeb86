// Sprite actions for ships, drawn in the ship's own coordinates: (0, 0) is the ship's position,
// the point the game moves, mirrors about and fires from, so a painter draws every muzzle,
// mount and stern at the very offsets the game uses. Each frame holds a box of that plane; the
// layer's offset key puts the box back in its place.
//
// Durations are exact: a looping action lasts n x seconds (its last key repeating the first);
// a one-shot action holds its last picture up to n x seconds, so the length the game reads
// (the last key time) is the whole animation, not one frame less.
#pragma once

#include "tools/datagen/draw/FrameSheet.h"

#include <functional>
#include <string>
#include <vector>

namespace datagen::draw {

// A rectangle of the ship's plane: its top-left corner and size, in pixels.
struct ShipBox {
    int x = 0, y = 0, w = 1, h = 1;
};

// A box centred on the position, for parts: the game tests a part's rectangle with the part's
// own facing and its pixels with its parent's, so a part must look the same width either way.
ShipBox CentredBox(int w, int h);

// Paints frame k in ship coordinates (the canvas is already moved so that (0, 0) is the
// position).
using ShipPainter = std::function<void(Canvas&, int frame)>;

// n pictures of the box.
std::vector<writers::SprPicture> ShipPictures(FrameSheet& sheet, const ShipBox& box, int n,
                                              const ShipPainter& paint);
// The pictures one after another, `seconds` each, at the box's place.
writers::SprLayer ShipLayer(const std::vector<writers::SprPicture>& pictures, const ShipBox& box,
                            float seconds, bool loop);
// The pictures at the given start times, the last held until `length` (one-shot).
writers::SprLayer TimedShipLayer(const std::vector<writers::SprPicture>& pictures,
                                 const ShipBox& box, const std::vector<float>& times, float length);

// An action of n frames of `seconds` each.
writers::SprAction ShipAction(FrameSheet& sheet, const std::string& name, const ShipBox& box, int n,
                              float seconds, bool loop, const ShipPainter& paint);
// A still picture that lasts `length` seconds (0: a still with no length).
writers::SprAction StillShipAction(FrameSheet& sheet, const std::string& name, const ShipBox& box,
                                   float length, const std::function<void(Canvas&)>& paint);

// Frames chosen by an aim angle (0 up, clockwise): picture k shows the heading
// from + k x range / n, for k = 0 .. n - 1, over `duration` seconds, centred on the position in
// a size x size frame. A full turn (range 360) closes with the first picture at `duration`
// (360 degrees is 0); a part range closes with one more picture, the heading from + range, so
// both ends of the range are shown. The painter draws for a heading about (0, 0), unturned:
// it turns its shapes itself (`Turn`), so that the light stays above as the gun turns.
writers::SprAction AimAction(FrameSheet& sheet, const std::string& name, int n, int size,
                             float duration, double from, double range,
                             const std::function<void(Canvas&, double heading)>& paint);

// Points of a shape drawn pointing up, turned to a heading (0 up, clockwise) about (0, 0).
struct Turn {
    explicit Turn(double heading);
    std::pair<double, double> operator()(double x, double y) const;
    std::vector<std::pair<double, double>>
    operator()(const std::vector<std::pair<double, double>>& points) const;
    double s, c;
};

} // namespace datagen::draw
