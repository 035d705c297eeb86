// Installs a fresh headless back end for a test and hands it back for scripting.
#pragma once

#include "platform/headless/HeadlessBackend.h"

namespace test {

plat::HeadlessBackend& InstallHeadless();
// The same, with the main window open (640x480 by default), as the graphics device needs for
// its back buffer. Fails the running test when the window cannot be opened.
plat::HeadlessBackend& InstallHeadlessWindow(const plat::WindowSpec& spec = plat::WindowSpec{});

} // namespace test
