// Keyboard and mouse state fed by window messages: keys held and released by engine key index,
// the last mouse events, and the queue of typed characters.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Vector2.h"

#include <cstdint>

struct MouseEvent {
    int flag = 0; // 1: the event happened and has not been consumed
    Point pos;
};

class Input {
public:
    static constexpr int kKeyCount = 135;

    Input();

    // Translate a virtual-key code into the engine key indexes it sets or clears.
    void OnKeyDown(uint32_t vk);
    void OnKeyUp(uint32_t vk);

    void SetKeyDown(int index);
    void SetKeyUp(int index);
    void PushChar(int c);
    // The oldest typed character, or -1 when the queue is empty.
    int PopChar();
    void ClearChars();
    // End of a frame: the typed characters and the left-button and move records are dropped;
    // right-button records and released marks stay until a reader clears them.
    void EndFrame();
    // Every key flag, mouse record and typed character cleared.
    void Clear();

    int m_KeyHeld[kKeyCount] = {};
    int m_KeyReleased[kKeyCount] = {};
    MouseEvent m_LButtonDown;
    MouseEvent m_LButtonUp;
    MouseEvent m_MouseMove;
    MouseEvent m_RButtonDown;
    MouseEvent m_RButtonUp;
    Array<int> m_Chars;
};
