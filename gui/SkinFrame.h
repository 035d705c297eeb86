// The frame a skinned control draws: its own sprite when it has one, else the skin's sprite of
// that name (null when the skin lacks it or is not loaded).
#pragma once

class Sprite;

Sprite* OwnOrSkin(Sprite* own, const char* skinName);

// A control with a normal and a disabled look that falls back to the normal one: the disabled
// frame (own or skin) when the control is disabled and there is one, else the normal frame.
Sprite* EnabledOrDisabledFrame(int enabled, Sprite* normal, const char* normalName,
                               Sprite* disabled, const char* disabledName);
