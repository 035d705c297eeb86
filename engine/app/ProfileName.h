// The rule a player's name must keep, because the name is also the name of the player's folder.
#pragma once

#include "engine/core/String.h"

constexpr int kMaxProfileNameLength = 64;

// True for one plain folder name: not empty, at most kMaxProfileNameLength bytes, not "." or
// "..", no path separator, colon, control character or other character that file systems
// refuse in names (< > " | ? *).
bool IsValidProfileName(const String& name);
