// The local date and time, and the split of a duration into minutes and seconds.
#pragma once

struct LocalDate {
    int day;   // 1..31
    int month; // 1..12
    int year;  // in full, e.g. 2006
};

struct LocalTime {
    int hour; // 0..23
    int minute;
    int second;
};

void GetDate(LocalDate& date);
void GetTime(LocalTime& time);

// minutes = the integer part of seconds / 60, secs = what is left, truncated; returns 1.
int SplitMinutes(float seconds, int& minutes, int& secs);
