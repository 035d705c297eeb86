#include "engine/core/Log.h"

#include "engine/io/FileWriter.h"

#include <utility>

namespace {

constexpr int kLogBufferSize = 4096;

LogClock& Clock() {
    static LogClock clock;
    return clock;
}

std::function<void(const String&)>& Sink() {
    static std::function<void(const String&)> sink;
    return sink;
}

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
    FileWriter log(name, kLogBufferSize, 1);
    if (!log.IsOpen()) return;

    LocalTime time{};
    if (Clock().time)
        Clock().time(time);
    else
        GetTime(time);
    const String entry = String("\r\n") + TwoDigits(time.hour) + ":" + TwoDigits(time.minute) +
                         ":" + TwoDigits(time.second) + "\t";
    log.Write(entry.GetBuffer(), static_cast<unsigned>(entry.GetLength()));
    log.Write(message.GetBuffer(), static_cast<unsigned>(message.GetLength()));
    log.Write(" ", 1);
    log.Close();
}
