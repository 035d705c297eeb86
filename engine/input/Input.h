// Keyboard and mouse state fed by the window's events: keys held and released by engine key index
// (engine/input/KeyTable.h), the last mouse events, and the queue of typed characters. The GUI
// and the menu scenes read it; play reads only the mouse and Escape here.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyTable.h"

#include <cstdint>

struct MouseEvent {
    int flag = 0; // 1: the event happened and has not been consumed
    Point pos;    // in the 640x480 frame
};

class Input {
public:
    static constexpr int kKeyCount = kKeyIndexCount;

    Input();

    // A key went down (auto-repeats included) or up: sets or clears every engine key index of
    // its virtual-key code, and a press of an editing key queues its editing code.
    void OnKeyDown(uint32_t vk);
    void OnKeyUp(uint32_t vk);

    // Indexes outside 0..134 are ignored.
    void SetKeyDown(int index);
    void SetKeyUp(int index);
    // Queues a typed character (a byte of the game's code page) or an editing code; 1.
    int PushChar(int code);
    // 0 when the queue is empty; else the oldest code goes to out (when not null), leaves the
    // queue, and 1.
    int PopChar(int* out);
    // Empties the queue and frees its storage.
    void ClearChars();
    // After every frame's update: the typed characters and the left-button and move records
    // are dropped; right-button records and released marks stay until a reader clears them. 1.
    int EndFrame();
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
