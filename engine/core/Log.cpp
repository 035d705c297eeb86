/*
 * Passes each message either to the installed sink or, as one timestamped entry, to the file named
 * after the current date. Clock and sink are process-wide settings looked up on every call, so a
 * replacement takes effect from the next message.
 */
#include "engine/core/Log.h"

#include "platform/Files.h"

#include <cstdio>
#include <utility>

namespace {

LogClock& Clock() {
    static LogClock clock;
    return clock;
}

std::function<void(const String&)>& Sink() {
    static std::function<void(const String&)> sink;
    return sink;
}

// Pads to two digits, so month 7 becomes "07" and the file names sort by date.
String TwoDigits(int v) {
    return String(v, 10, 2);
}

} // namespace

void SetLogClock(LogClock clock) {
    Clock() = std::move(clock);
}

void SetLogSink(std::function<void(const String& message)> sink) {
    Sink() = std::move(sink);
}

void WriteLog(const String& message) {
    if (Sink()) {
        Sink()(message);
        return;
    }
    LocalDate date{};
    if (Clock().date)
        Clock().date(date);
    else
        GetDate(date);
    const String name = String("Log\\") + String(date.year, 10) + "_" + TwoDigits(date.month) +
                        "_" + TwoDigits(date.day) + ".txt";
    // One append through the platform's file access: the log sits below the engine's file
    // streams (engine/io), which are built on the strings of this folder.
    std::FILE* log = plat::OpenFile(name.GetBuffer(), "ab");
    if (!log) return;

    // The time is read only once the file is open; the date had to come first because it names the
    // file.
    LocalTime time{};
    if (Clock().time)
        Clock().time(time);
    else
        GetTime(time);
    const String entry = String("\r\n") + TwoDigits(time.hour) + ":" + TwoDigits(time.minute) +
                         ":" + TwoDigits(time.second) + "\t" + message + " ";
    std::fwrite(entry.GetBuffer(), 1, static_cast<size_t>(entry.GetLength()), log);
    std::fclose(log);
}
