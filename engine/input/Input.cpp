#include "engine/input/Input.h"

// Typed characters do not come from OnKeyDown: the platform applies the keyboard layout and
// delivers each character as a character event, which the application pushes with PushChar.
// Those are the bytes of the game's code page (printable ASCII, Thai as TIS-620) and the control
// codes of Ctrl with a letter (1 for Ctrl+A, 3 for Ctrl+C, 22 for Ctrl+V, 24 for Ctrl+X); a
// character outside the code page never arrives. Keys with an index of their own (Return, Tab,
// Escape, the function keys, the keypad operators) type nothing, and Return queues no Enter
// code: the edit boxes see Return only as held keys.

Input::Input() {
    Clear();
}

void Input::OnKeyDown(uint32_t vk) {
    const KeyIndexes keys = KeyIndexesOf(vk);
    for (int i = 0; i < keys.count; ++i) SetKeyDown(keys.index[i]);
    if (const int code = EditingCodeOf(vk)) PushChar(code);
}

void Input::OnKeyUp(uint32_t vk) {
    const KeyIndexes keys = KeyIndexesOf(vk);
    for (int i = 0; i < keys.count; ++i) SetKeyUp(keys.index[i]);
}

void Input::SetKeyDown(int index) {
    if (index < 0 || index >= kKeyCount) return;
    m_KeyHeld[index] = 1;
}

void Input::SetKeyUp(int index) {
    if (index < 0 || index >= kKeyCount) return;
    m_KeyHeld[index] = 0;
    m_KeyReleased[index] = 1;
}

int Input::PushChar(int code) {
    m_Chars.Add(code);
    return 1;
}

int Input::PopChar(int* out) {
    if (m_Chars.GetCount() == 0) return 0;
    if (out) *out = m_Chars.GetAt(0);
    m_Chars.RemoveAt(0, 1);
    return 1;
}

void Input::ClearChars() {
    m_Chars.RemoveAll();
}

int Input::EndFrame() {
    ClearChars();
    m_LButtonDown.flag = 0;
    m_LButtonUp.flag = 0;
    m_MouseMove.flag = 0;
    return 1;
}

void Input::Clear() {
    for (int i = 0; i < kKeyCount; ++i) {
        m_KeyHeld[i] = 0;
        m_KeyReleased[i] = 0;
    }
    m_LButtonDown = {};
    m_LButtonUp = {};
    m_MouseMove = {};
    m_RButtonDown = {};
    m_RButtonUp = {};
    ClearChars();
}
