// Text drawn a few pixels off its place: the shadows and raised looks of captions and labels.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/String.h"
#include "engine/core/Vector2.h"

class Gf2D;
class Window;

// The window's DrawTextEx (null arguments: its text, alignment and client rectangle) with the
// device's offset moved by the shift and restored afterwards; the clip does not move. 1.
int DrawTextShifted(Window& window, Gf2D& gc, const Vector2& shift, int font,
                    const String* text = nullptr, const int* flags = nullptr,
                    const Rect* rect = nullptr);
