#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>

void WriteLog(const String& message) {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char name[64];
    std::snprintf(name, sizeof name, "Log/%d_%02d_%02d.txt", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday);
    std::FILE* f = std::fopen(name, "ab");
    if (!f) return;
    std::fprintf(f, "\r\n%02d:%02d:%02d\t%s ", t.tm_hour, t.tm_min, t.tm_sec, message.GetBuffer());
    std::fclose(f);
}
