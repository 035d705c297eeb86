// Trigonometry in degrees with the game's heading convention: 0 points up the screen (negative
// y), 90 right, 180 down, 270 left; the unit vector of heading h is (sin h, -cos h).
//
// Everything is float, with the float library functions (sinf, cosf, acosf), chosen once so that
// replays repeat exactly within one build. Only the normalisation works in double, where the
// reduction of large angles is exact.
#pragma once

#include "engine/core/Vector2.h"

float SinDeg(float a);
float CosDeg(float a);
float AcosDeg(float x);

// The angle in [0, 360).
float NormalizeAngle(float a);
// The clockwise turn from a to b, in [0, 360).
float AngleDiffCW(float a, float b);
// The signed turn from a to b, in (-180, 180].
float AngleDiff(float a, float b);
// The unsigned angle between u and v, 0..180; 0 when either has length 0. Rounding never makes
// the cosine leave [-1, 1], so the result is never NaN for finite vectors.
float AngleBetween(const Vector2& u, const Vector2& v);
// The heading of v: AngleBetween((0, -1), v), or 360 minus that when v.x < 0.
float AngleOfVector(const Vector2& v);
float AngleFromTo(const Vector2& from, const Vector2& to);
// p + distance * (sin heading, -cos heading).
Vector2 MoveByAngle(const Vector2& p, float heading, float distance);
// length * (sin heading, -cos heading).
Vector2 VectorFromAngle(float length, float heading);
// length = |v| and heading = AngleOfVector(v); both 0 for the zero vector. Returns 1.
int VectorToPolar(const Vector2& v, float& length, float& heading);
// A piecewise-linear wave of the angle: 0 at 0, 1 at 90, 0 at 180, -1 at 270.
float TriangleWave(float a);
