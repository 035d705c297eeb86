#include "platform/KeyState.h"

#include <algorithm>
#include <iterator>

namespace plat {

void KeyState::Observe(const Message& m) {
    switch (m.kind) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        const uint32_t position = KeyPositionOf(m.lParam);
        if (position == DIK_NONE) return;
        const bool down = m.kind == WM_KEYDOWN || m.kind == WM_SYSKEYDOWN;
        m_Keys[position] = down ? 0x80 : 0;
        break;
    }
    case WM_ACTIVATE:
        m_bActive = LoWord(m.wParam) != WA_INACTIVE;
        if (!m_bActive) std::fill(std::begin(m_Keys), std::end(m_Keys), uint8_t{0});
        break;
    default:
        break;
    }
}

bool KeyState::Read(uint8_t* out) const {
    if (!m_bActive) return false;
    std::copy(std::begin(m_Keys), std::end(m_Keys), out);
    return true;
}

} // namespace plat
