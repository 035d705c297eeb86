/*
 * Moves the device's offset around a single DrawTextEx call; the scoped SavedOffset puts it back
 * on return.
 */
#include "gui/ShiftedText.h"

#include "engine/gfx/Gf2D.h"
#include "gui/Window.h"

int DrawTextShifted(Window& window, Gf2D& gc, const Vector2& shift, int font, const String* text,
                    const int* flags, const Rect* rect) {
    SavedOffset offset(gc);
    gc.Translate(shift, 0);
    window.DrawTextEx(gc, font, text, flags, rect);
    return 1;
}
