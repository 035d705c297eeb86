// Catches FatalError in a test: while a FatalTrap lives, a fatal error throws FatalEnd instead of
// ending the test program.
#pragma once

#include "engine/core/FatalError.h"

namespace test {

struct FatalEnd {
    int exitCode;
};

class FatalTrap {
public:
    FatalTrap() {
        SetFatalEndHandler([](int code) { throw FatalEnd{code}; });
    }
    ~FatalTrap() { SetFatalEndHandler({}); }
    FatalTrap(const FatalTrap&) = delete;
    FatalTrap& operator=(const FatalTrap&) = delete;
};

} // namespace test
