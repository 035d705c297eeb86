// A 24-bit colour 0x00RRGGBB and its conversions to the 16-bit RGB565 screen pixels.
#pragma once

#include <cstdint>

class Color {
public:
    constexpr Color() = default;
    constexpr Color(int r, int g, int b) { SetRGB(r, g, b); }
    // The value stored as given, without masking.
    constexpr explicit Color(int v) : m_Value(static_cast<uint32_t>(v)) {}

    constexpr void SetRGB(int r, int g, int b) {
        m_Value = static_cast<uint32_t>((r & 255) << 16 | (g & 255) << 8 | (b & 255));
    }
    constexpr void SetValue(int v) { m_Value = static_cast<uint32_t>(v) & 0xFFFFFFu; }
    // The low bits of each channel stay 0: nothing is replicated into them.
    constexpr void SetRGB565(uint16_t p) {
        SetRGB((p >> 8) & 0xF8, (p >> 3) & 0xFC, (p << 3) & 0xF8);
    }
    constexpr uint16_t ToRGB565() const {
        return static_cast<uint16_t>((GetR() >> 3) << 11 | (GetG() >> 2) << 5 | (GetB() >> 3));
    }
    // 0xRRGGBB00; magenta gives 0xFF00FF00, the key with which the blitters draw nothing.
    constexpr uint32_t ToRGBX() const { return (m_Value & 0xFFFFFFu) << 8; }
    // Red and blue swapped (0x00BBGGRR), the byte order of pen colours.
    constexpr uint32_t ToBGR() const {
        return (m_Value & 0xFF00FF00u) | (m_Value & 0xFFu) << 16 | (m_Value >> 16 & 0xFFu);
    }

    constexpr int GetR() const { return static_cast<int>(m_Value >> 16 & 0xFF); }
    constexpr int GetG() const { return static_cast<int>(m_Value >> 8 & 0xFF); }
    constexpr int GetB() const { return static_cast<int>(m_Value & 0xFF); }
    constexpr uint32_t GetValue() const { return m_Value; }

    constexpr bool operator==(const Color& c) const { return m_Value == c.m_Value; }
    constexpr bool operator!=(const Color& c) const { return m_Value != c.m_Value; }

private:
    uint32_t m_Value = 0;
};

inline constexpr Color COLOR_BLACK(0, 0, 0);
inline constexpr Color COLOR_WHITE(255, 255, 255);
inline constexpr Color COLOR_RED(255, 0, 0);
inline constexpr Color COLOR_GREEN(0, 255, 0);
inline constexpr Color COLOR_BLUE(0, 0, 255);
