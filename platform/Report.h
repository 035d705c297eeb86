// Failures of the platform that the player or a maintainer must be able to find afterwards (no
// display, no window or renderer, no audio device, a controller that does not open): one line
// each, written to the error stream and handed to the sink the game installs, its daily log.
#pragma once

#include <string>

namespace plat {

using ReportSink = void (*)(const std::string& line);

// Installs the sink (null: the error stream only).
void SetReportSink(ReportSink sink);
// Writes the line to the error stream and hands it to the sink.
void ReportFailure(const std::string& line);

} // namespace plat
