// Mathematical constants shared by every source file, with the float values the game uses.
#pragma once

inline constexpr float MATH_INV_PI = 0.31830987f;
inline constexpr float MATH_INV_2PI = 1.0f / 6.2831855f;
inline constexpr float MATH_INV_SQRT2 = 0.70710677f;
inline constexpr float MATH_INV_SQRT3 = 0.57735026f;
inline constexpr float MATH_DEG2RAD = 0.017453293f;
inline constexpr float MATH_RAD2DEG = 57.29578f;
