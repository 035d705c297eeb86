// Installs a fresh headless back end for a test and hands it back for scripting.
#pragma once

#include "platform/headless/HeadlessBackend.h"

#include <vector>

namespace test {

plat::HeadlessBackend& InstallHeadless();
// The same, with the main window open (640x480 by default), as the graphics device needs for
// its back buffer. Fails the running test when the window cannot be opened.
plat::HeadlessBackend& InstallHeadlessWindow(const plat::WindowSpec& spec = plat::WindowSpec{});

// Takes the events waiting up to the next idle pass of the script.
std::vector<plat::Event> TakeEvents(plat::HeadlessBackend& sys);
// Takes them and hands each to the engine's event dispatch (HandleEvent), as the main loop does
// between two frames.
void DeliverEvents(plat::HeadlessBackend& sys);

} // namespace test
