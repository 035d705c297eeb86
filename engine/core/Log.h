// The daily log: "Log\YYYY_MM_DD.txt" in the game folder, appended one entry per call.
#pragma once

#include "engine/core/String.h"
#include "engine/core/Time.h"

#include <functional>

// Appends CR LF, the local time "HH:MM:SS", a tab, the message and a blank to the file of the
// local date. Does nothing when the file cannot be opened: the game never creates the "Log"
// folder, so logging is on only where that folder exists.
void WriteLog(const String& message);

// Where the log reads the date and the time (read separately, as each entry does).
struct LogClock {
    std::function<void(LocalDate&)> date;
    std::function<void(LocalTime&)> time;
};
// Replaces the log's clock (tests use a fixed one); empty members fall back to GetDate/GetTime.
void SetLogClock(LogClock clock);

// Sends every message to the sink instead of the file (tools that load game data report what
// the loaders say without writing into the game folder's log); an empty sink restores the file.
void SetLogSink(std::function<void(const String& message)> sink);
