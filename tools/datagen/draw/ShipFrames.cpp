/*
 * Turns painters that draw in ship coordinates into sheet frames, and those frames into sprite
 * layers and actions. ShipPictures moves the canvas by minus the box's corner, and ShipLayer or
 * TimedShipLayer then gives the layer that corner as its offset. The two shifts cancel, so
 * pictures and layer must get the same box, or the art slides off the ship's position. The action
 * builders keep this by passing one box to both steps.
 */
#include "tools/datagen/draw/ShipFrames.h"

#include "tools/datagen/draw/SpriteParts.h"

#include <cmath>

namespace datagen::draw {

ShipBox CentredBox(int w, int h) {
    // The halves are whole pixels: width 6 spans -3 .. 2, while width 5 spans -2 .. 2 with the
    // position on the middle pixel.
    return ShipBox{-w / 2, -h / 2, w, h};
}

std::vector<writers::SprPicture> ShipPictures(FrameSheet& sheet, const ShipBox& box, int n,
                                              const ShipPainter& paint) {
    return sheet.AddFrames(n, box.w, box.h, [box, paint](Canvas& c, int k) {
        c.Translate(-box.x, -box.y);
        paint(c, k);
    });
}

writers::SprLayer ShipLayer(const std::vector<writers::SprPicture>& pictures, const ShipBox& box,
                            float seconds, bool loop) {
    writers::SprLayer layer = writers::AnimatedLayer(pictures, seconds, loop);
    // A one-shot needs a closing key, since its length is its last key time. Four pictures of 0.1
    // s start at 0, 0.1, 0.2 and 0.3, and the repeated last picture at 0.4 completes the length.
    // With seconds at 0 a still stays a single key.
    if (!loop && !pictures.empty() && seconds > 0.0f) {
        layer.pictures.emplace_back(pictures.back());
        layer.pictureTimes.push_back(static_cast<float>(pictures.size()) * seconds);
    }
    writers::SetOffsets(layer, {{static_cast<float>(box.x), static_cast<float>(box.y)}}, {0.0f},
                        false, false);
    return layer;
}

writers::SprLayer TimedShipLayer(const std::vector<writers::SprPicture>& pictures,
                                 const ShipBox& box, const std::vector<float>& times,
                                 float length) {
    writers::SprLayer layer = writers::AnimatedLayer(pictures, 0.0f, false);
    // Surplus times are ignored, and pictures without a time keep the start AnimatedLayer gave
    // them.
    for (std::size_t i = 0; i < times.size() && i < layer.pictureTimes.size(); ++i)
        layer.pictureTimes[i] = times[i];
    // The hold key is added only when it comes later than the last start, so key times don't run
    // backwards or repeat.
    if (!pictures.empty() && length > layer.pictureTimes.back()) {
        layer.pictures.emplace_back(pictures.back());
        layer.pictureTimes.push_back(length);
    }
    writers::SetOffsets(layer, {{static_cast<float>(box.x), static_cast<float>(box.y)}}, {0.0f},
                        false, false);
    return layer;
}

writers::SprAction ShipAction(FrameSheet& sheet, const std::string& name, const ShipBox& box, int n,
                              float seconds, bool loop, const ShipPainter& paint) {
    return writers::SingleLayerAction(
        name, ShipLayer(ShipPictures(sheet, box, n, paint), box, seconds, loop));
}

writers::SprAction StillShipAction(FrameSheet& sheet, const std::string& name, const ShipBox& box,
                                   float length, const std::function<void(Canvas&)>& paint) {
    const auto pictures = ShipPictures(sheet, box, 1, [paint](Canvas& c, int) { paint(c); });
    return writers::SingleLayerAction(name, ShipLayer(pictures, box, length, false));
}

writers::SprAction AimAction(FrameSheet& sheet, const std::string& name, int n, int size,
                             float duration, double from, double range,
                             const std::function<void(Canvas&, double heading)>& paint) {
    const bool bFull = std::fabs(range - 360.0) < 1e-9;
    // A part range has one picture more than steps: from -90 over 180 with n = 4 gives five, at
    // 270, 315, 0, 45 and 90 degrees. n must be at least 1, as it divides both angles and times.
    const int pictures = bFull ? n : n + 1;
    const ShipBox box = CentredBox(size, size);
    std::vector<writers::SprPicture> turn =
        ShipPictures(sheet, box, pictures, [=](Canvas& c, int k) {
            // fmod keeps the sign of its argument, so 720 is added first to bring negative starts
            // into 0 .. 360.
            paint(c, std::fmod(from + k * range / n + 720.0, 360.0));
        });
    // Reuses the first picture's record, so the turn has n + 1 keys to match the times without
    // painting another frame.
    if (bFull) turn.push_back(turn.front());
    std::vector<float> times;
    for (int k = 0; k <= n; ++k)
        times.push_back(duration * static_cast<float>(k) / static_cast<float>(n));
    // Not looping: the time is an angle's share of the duration, never past it.
    return writers::SingleLayerAction(name, TimedShipLayer(turn, box, times, duration));
}

Turn::Turn(double heading)
    : s(std::sin(heading * M_PI / 180.0)), c(std::cos(heading * M_PI / 180.0)) {}

std::pair<double, double> Turn::operator()(double x, double y) const {
    // With y pointing down this turns clockwise: (0, -10), a muzzle pointing up, becomes (10, 0)
    // at heading 90.
    return {x * c - y * s, x * s + y * c};
}

std::vector<std::pair<double, double>>
Turn::operator()(const std::vector<std::pair<double, double>>& points) const {
    std::vector<std::pair<double, double>> out;
    out.reserve(points.size());
    for (const auto& [x, y] : points) out.push_back((*this)(x, y));
    return out;
}

} // namespace datagen::draw
