// Platform events as short texts ("key down 81 16 repeat", "char 3", "mouse left up 10,20"),
// so tests compare streams of events as tables and failures read plainly.
#pragma once

#include "platform/Events.h"

#include <ostream>
#include <string>
#include <vector>

namespace test {

std::string Describe(const plat::Event& e);
// The events joined with ", ".
std::string Describe(const std::vector<plat::Event>& events);

} // namespace test

namespace plat {
// How GoogleTest prints an event in a failure.
void PrintTo(const Event& e, std::ostream* os);
} // namespace plat
