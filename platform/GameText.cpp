#include "platform/GameText.h"

#include <cstdint>

namespace plat {

namespace {

constexpr uint32_t kThaiFirst = 0x0E01;
constexpr uint32_t kThaiLast = 0x0E5B;
constexpr uint32_t kThaiBase = 0x0E00 - 0xA0; // code point = byte + kThaiBase

// Decodes the UTF-8 sequence at text[i], advancing i; false for a broken sequence (i then
// points past its lead byte, so decoding resumes at the next byte).
bool NextCodePoint(std::string_view text, size_t& i, uint32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = 0;
    if (lead < 0x80) {
        cp = lead;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1Fu;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0Fu;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07u;
        extra = 3;
    } else {
        return false; // a stray continuation byte or an invalid lead
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size()) return false;
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80) return false;
        cp = cp << 6 | (c & 0x3Fu);
        ++i;
    }
    return true;
}

} // namespace

std::string GameBytesFromUtf8(std::string_view utf8) {
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        uint32_t cp = 0;
        if (!NextCodePoint(utf8, i, cp)) continue;
        if (cp >= 0x20 && cp <= 0x7E)
            out += static_cast<char>(cp);
        else if (cp >= kThaiFirst && cp <= kThaiLast)
            out += static_cast<char>(cp - kThaiBase);
    }
    return out;
}

std::string Utf8FromGameBytes(std::string_view bytes) {
    std::string out;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b <= 0x7E) {
            out += ch;
        } else if (b >= kThaiFirst - kThaiBase && b <= kThaiLast - kThaiBase) {
            const uint32_t cp = b + kThaiBase; // three UTF-8 bytes: 1110xxxx 10xxxxxx 10xxxxxx
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string GameTextFromClipboard(std::string_view utf8) {
    const size_t end = utf8.find_first_of("\r\n");
    return GameBytesFromUtf8(utf8.substr(0, end));
}

} // namespace plat
