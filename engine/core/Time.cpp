/*
 * Reads the system clock as local time for the date and time getters, and splits durations with
 * plain float arithmetic.
 */
#include "engine/core/Time.h"

#include <ctime>

namespace {
std::tm Now() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}
} // namespace

void GetDate(LocalDate& date) {
    const std::tm t = Now();
    date.day = t.tm_mday;
    // tm counts months from 0 and years from 1900: December 2006 arrives as 11 and 106.
    date.month = t.tm_mon + 1;
    date.year = t.tm_year + 1900;
}

void GetTime(LocalTime& time) {
    const std::tm t = Now();
    time.hour = t.tm_hour;
    time.minute = t.tm_min;
    time.second = t.tm_sec;
}

int SplitMinutes(float seconds, int& minutes, int& secs) {
    minutes = static_cast<int>(seconds * 0.016666668f);
    secs = static_cast<int>(seconds - static_cast<float>(minutes) * 60.0f);
    return 1;
}
