// The daily log: "Log\YYYY_MM_DD.txt" in the game folder, appended one entry per call.
#pragma once

#include "engine/core/String.h"

// Appends CR LF, the local time "HH:MM:SS", a tab, the message and a blank. Does nothing when the
// file cannot be opened (the "Log" folder is not created by the game).
void WriteLog(const String& message);
