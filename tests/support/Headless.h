// Installs a fresh headless back end for a test and hands it back for scripting.
#pragma once

#include "platform/headless/HeadlessBackend.h"

namespace test {

plat::HeadlessBackend& InstallHeadless();

} // namespace test
