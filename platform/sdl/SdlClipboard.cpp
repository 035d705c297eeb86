/*
 * Passes text between SDL's clipboard and the game's encoding, refusing while SDL's video is not
 * running.
 */
#include "platform/sdl/SdlClipboard.h"

#include "platform/GameText.h"

#include <SDL.h>

namespace plat {

bool SdlClipboard::SetText(std::string_view gameText) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return SDL_SetClipboardText(Utf8FromGameBytes(gameText).c_str()) == 0;
}

bool SdlClipboard::GetText(std::string& out) {
    out.clear();
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return false;
    char* text = SDL_GetClipboardText();
    if (!text) return false;
    // SDL's buffer is freed after conversion; text that converts to nothing returns false.
    out = GameTextFromClipboard(text);
    SDL_free(text);
    return !out.empty();
}

} // namespace plat
