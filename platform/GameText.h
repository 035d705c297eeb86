// The game's text is single-byte: printable ASCII, and Thai in TIS-620 (bytes 0xA1..0xFB), the
// code page its bitmap fonts lay out. These conversions connect it with the UTF-8 text of the
// system (text input, the clipboard).
#pragma once

#include <string>
#include <string_view>

namespace plat {

// UTF-8 to game bytes: U+0020..U+007E as themselves, U+0E01..U+0E5B as TIS-620 bytes
// (U+0E00 + byte - 0xA0). Every other character (accented Latin letters, other scripts, emoji,
// control characters) has no byte in the code page and is dropped, as are broken sequences.
std::string GameBytesFromUtf8(std::string_view utf8);

// Game bytes to UTF-8, the reverse mapping; bytes outside it (control bytes, 0x7F..0xA0,
// 0xFC..0xFF) are dropped.
std::string Utf8FromGameBytes(std::string_view bytes);

// Clipboard text as an edit box may take it: only its first line (up to the first CR or LF),
// converted to game bytes.
std::string GameTextFromClipboard(std::string_view utf8);

} // namespace plat
