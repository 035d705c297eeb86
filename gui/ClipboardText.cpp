/*
 * Both directions go through the installed platform layer and fail when there is none. Pasted text
 * passes OneLineText before the caller sees it.
 */
#include "gui/ClipboardText.h"

#include "platform/Platform.h"

#include <string>

bool CopyToClipboard(const String& text) {
    if (!plat::IsInstalled()) return false;
    const std::string_view bytes(text.GetBuffer(), static_cast<size_t>(text.GetLength()));
    return plat::Current().GetClipboard().SetText(bytes);
}

bool PasteFromClipboard(String& out) {
    out.Empty();
    if (!plat::IsInstalled()) return false;
    std::string text;
    if (!plat::Current().GetClipboard().GetText(text)) return false;
    out = OneLineText(text);
    return !out.IsEmpty();
}

String OneLineText(std::string_view text) {
    std::string line; // built apart: a String reallocates at every append
    for (const char c : text) {
        if (c == '\r' || c == '\n') break;
        // Where char is signed, bytes from 0x80 up would be negative and fall below 0x20; the cast
        // keeps them in the line.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) continue;
        line += c;
    }
    return String(line.c_str()); // no NUL is left inside
}
