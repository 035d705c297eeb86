/*
 * Each failure line goes to stderr first, then to one process-wide sink if one is set.
 */
#include "platform/Report.h"

#include <cstdio>

namespace plat {

namespace {
ReportSink g_Sink = nullptr;
} // namespace

void SetReportSink(ReportSink sink) {
    g_Sink = sink;
}

void ReportFailure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    if (g_Sink) g_Sink(line);
}

} // namespace plat
