#include "game/weapons/FrameByHeading.h"

#include "engine/core/Angles.h"

int TurnTowardAngle(float& time, float angle, float duration, float start, float end) {
    float arc = AngleDiffCW(start, end);
    if (arc == 0.0f) arc = 360.0f;
    // Measured from the start along the arc, so an arc that wraps past 0 maps like any other.
    const float along = AngleDiffCW(start, NormalizeAngle(angle));
    if (along > arc) return 0;
    time = along / arc * duration;
    return 1;
}

int TurnTowardAngle180(float& time, float angle, float duration) {
    float a = NormalizeAngle(angle);
    if (a > 180.0f) a -= 180.0f;
    return TurnTowardAngle(time, a, duration, 0.0f, 180.0f);
}
