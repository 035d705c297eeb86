/*
 * Keeps a table of key positions current from key and focus events, and copies it out on request.
 */
#include "platform/KeyState.h"

#include <algorithm>
#include <iterator>

namespace plat {

void KeyState::Observe(const Event& e) {
    if (const Key* key = std::get_if<Key>(&e)) {
        if (key->position != DIK_NONE) m_Keys[key->position] = key->down ? 0x80 : 0;
    } else if (const Focus* focus = std::get_if<Focus>(&e)) {
        m_bActive = focus->gained;
        // The release of a key held now may never arrive here.
        if (!m_bActive) std::fill(std::begin(m_Keys), std::end(m_Keys), uint8_t{0});
    }
}

bool KeyState::Read(uint8_t* out) const {
    if (!m_bActive) return false;
    std::copy(std::begin(m_Keys), std::end(m_Keys), out);
    return true;
}

} // namespace plat
