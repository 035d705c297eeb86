#include "engine/core/Angles.h"

#include "engine/core/MathConstants.h"

#include <cmath>

float SinDeg(float a) {
    return std::sin(a * MATH_DEG2RAD);
}

float CosDeg(float a) {
    return std::cos(a * MATH_DEG2RAD);
}

float AcosDeg(float x) {
    return std::acos(x) * MATH_RAD2DEG;
}

float NormalizeAngle(float a) {
    // In float, a - t * 360 with t taken from a * (1/360) rounds to a small negative value just
    // below multiples of 360 from about 1800 on; fmod in double is exact.
    double x = std::fmod(static_cast<double>(a), 360.0);
    if (x < 0.0) x += 360.0;
    float r = static_cast<float>(x) + 0.0f; // + 0 turns -0 into 0
    if (r >= 360.0f) r = 0.0f;              // a value just below 360 can round up to it
    return r;
}

float AngleDiffCW(float a, float b) {
    const float na = NormalizeAngle(a);
    const float nb = NormalizeAngle(b);
    const float d = nb >= na ? nb - na : nb + 360.0f - na;
    return d >= 360.0f ? 0.0f : d;
}

float AngleDiff(float a, float b) {
    float d = NormalizeAngle(b) - NormalizeAngle(a);
    if (d <= -180.0f)
        d += 360.0f;
    else if (d > 180.0f)
        d -= 360.0f;
    return d;
}

float AngleBetween(const Vector2& u, const Vector2& v) {
    const float lu = u.Length();
    const float lv = v.Length();
    if (lu == 0.0f || lv == 0.0f) return 0.0f;
    float c = u.Dot(v) / (lu * lv);
    // Rounding can put the cosine of nearly parallel vectors just outside [-1, 1], where acos
    // gives NaN, and a NaN heading would spread into positions and collisions.
    if (!(c >= -1.0f)) c = -1.0f;
    if (c > 1.0f) c = 1.0f;
    return AcosDeg(c);
}

float AngleOfVector(const Vector2& v) {
    const float a = AngleBetween(Vector2(0.0f, -1.0f), v);
    return v.x < 0.0f ? 360.0f - a : a;
}

float AngleFromTo(const Vector2& from, const Vector2& to) {
    return AngleOfVector(to - from);
}

Vector2 MoveByAngle(const Vector2& p, float heading, float distance) {
    return p + VectorFromAngle(distance, heading);
}

Vector2 VectorFromAngle(float length, float heading) {
    return Vector2(length * SinDeg(heading), -length * CosDeg(heading));
}

int VectorToPolar(const Vector2& v, float& length, float& heading) {
    length = v.Length();
    heading = AngleOfVector(v);
    return 1;
}

float TriangleWave(float a) {
    constexpr float k = 0.011111111f; // 1/90
    const float x = NormalizeAngle(a);
    if (x < 90.0f) return x * k;
    if (x < 180.0f) return 1.0f - (x - 90.0f) * k;
    if (x < 270.0f) return -(x - 180.0f) * k;
    return (x - 270.0f) * k - 1.0f;
}
