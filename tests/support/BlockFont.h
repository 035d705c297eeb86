// A font of solid cells for tests that measure and look at text: every printable code is a block
// `cellWidth` wide and `lineHeight` high, the space included (which is never drawn).
#pragma once

#include "tools/writers/FontWriter.h"

namespace test {

writers::FontSpec BlockFont(int cellWidth = 6, int lineHeight = 8);

} // namespace test
