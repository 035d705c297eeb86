// 2D float vector in screen pixels (y grows downwards) and the integer point of mouse and GUI.
#pragma once

#include <cmath>

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float vx, float vy) : x(vx), y(vy) {}

    Vector2& operator+=(const Vector2& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    void Add(const Vector2& v) { *this += v; }

    float Dot(const Vector2& v) const { return x * v.x + y * v.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
    float LengthSq() const { return x * x + y * y; }
    // Scales to unit length; the zero vector is left unchanged so no NaN reaches game state.
    void Normalize() {
        const float len = Length();
        if (len == 0.0f) return;
        x /= len;
        y /= len;
    }

    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator+(const Vector2& v) const { return {x + v.x, y + v.y}; }
    Vector2 operator-(const Vector2& v) const { return {x - v.x, y - v.y}; }
    Vector2 operator*(float f) const { return {x * f, y * f}; }
    Vector2 operator/(float f) const { return {x / f, y / f}; }
    bool operator==(const Vector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vector2& v) const { return !(*this == v); }
};

inline Vector2 operator*(float f, const Vector2& v) {
    return {f * v.x, f * v.y};
}

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int px, int py) : x(px), y(py) {}
};

inline constexpr Vector2 VEC2_ZERO{0.0f, 0.0f};
inline constexpr Vector2 VEC2_ONE{1.0f, 1.0f};
