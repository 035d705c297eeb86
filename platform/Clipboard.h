// The system clipboard, in the game's single-byte text (platform/GameText.h).
#pragma once

#include <string>
#include <string_view>

namespace plat {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Puts the text on the clipboard as UTF-8. False when it could not (the caller goes on:
    // a cut still deletes).
    virtual bool SetText(std::string_view gameText) = 0;
    // The clipboard's text, as GameTextFromClipboard makes it: its first line in game bytes.
    // False, and out emptied, when the clipboard holds no text or none of it maps to bytes.
    virtual bool GetText(std::string& out) = 0;
};

} // namespace plat
