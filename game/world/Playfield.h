// The play field's fixed lines. The screen is 640 x 480; the sea floor is 60 pixels above its
// bottom: ships, items, bullets and particles stop, sink or burst there.
#pragma once

constexpr int kPlayScreenWidth = 640;
constexpr int kPlayScreenHeight = 480;

// The y of the sea-floor line, screen height - 60 = 420.
constexpr float GetPlayfieldBottom() {
    return static_cast<float>(kPlayScreenHeight - 60);
}
