// One frame's control bits and aim point: what the play scene builds from control set 0 and the
// mouse, and what the player's submarine reads.
#pragma once

#include <cstdint>

constexpr uint32_t CTRL_UP = 0x01;
constexpr uint32_t CTRL_DOWN = 0x02;
constexpr uint32_t CTRL_LEFT = 0x04;
constexpr uint32_t CTRL_RIGHT = 0x08;
constexpr uint32_t CTRL_FIRE = 0x10;    // fire, or the left mouse button
constexpr uint32_t CTRL_BOMB = 0x20;    // bomb, or the right mouse button
constexpr uint32_t CTRL_ACTION7 = 0x40; // action 7; nothing reads it
constexpr uint32_t CTRL_ACTION6 = 0x80; // action 6; nothing reads it

class PlayerInput {
public:
    PlayerInput() { Clear(); }

    void Clear() {
        m_nBits = 0;
        m_nX = 0;
        m_nY = 0;
    }
    uint32_t IsOn(uint32_t mask) const { return m_nBits & mask; }
    uint16_t GetX() const { return m_nX; }
    uint16_t GetY() const { return m_nY; }

    uint32_t m_nBits;
    uint16_t m_nX; // aim point, screen pixels
    uint16_t m_nY;
};
