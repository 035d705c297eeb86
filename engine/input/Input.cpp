#include "engine/input/Input.h"

Input::Input() {
    Clear();
}

void Input::OnKeyDown(uint32_t) {}

void Input::OnKeyUp(uint32_t) {}

void Input::SetKeyDown(int index) {
    if (index < 0 || index >= kKeyCount) return;
    m_KeyHeld[index] = 1;
}

void Input::SetKeyUp(int index) {
    if (index < 0 || index >= kKeyCount) return;
    m_KeyHeld[index] = 0;
    m_KeyReleased[index] = 1;
}

void Input::PushChar(int c) {
    m_Chars.Add(c);
}

int Input::PopChar() {
    if (m_Chars.GetCount() == 0) return -1;
    const int c = m_Chars.GetAt(0);
    m_Chars.RemoveAt(0, 1);
    return c;
}

void Input::ClearChars() {
    m_Chars.RemoveAll();
}

void Input::EndFrame() {
    ClearChars();
    m_LButtonDown.flag = 0;
    m_LButtonUp.flag = 0;
    m_MouseMove.flag = 0;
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
