// The rule a player's name must keep, because the name is also the name of the player's folder
// inside "profile", and the names two profiles may not share.
#pragma once

#include "engine/core/String.h"

constexpr int kMaxProfileNameLength = 64;

// True for one plain folder name that the profile list can show again:
// - 1 to kMaxProfileNameLength bytes;
// - every byte a character of the game's code page: printable ASCII or Thai (0xA1..0xFB), so no
//   control byte a paste may bring;
// - no path separator, colon or other character file systems refuse in names (< > " | ? *);
// - not "." or "..", no leading dot (a hidden folder is never listed, so its player would
//   vanish), no trailing space or dot (other systems drop them, so two names would be one);
// - not "nplay.dat" in any case, the last-player file that shares the folder.
bool IsValidProfileName(const String& name);

// Two names are one profile when they differ at most in the case of ASCII letters: the game
// folder's paths are matched without regard to case, so "Ace" and "ace" reach one folder.
bool IsSameProfileName(const String& a, const String& b);
