#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

namespace {
std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}
} // namespace

Backend& Install(std::unique_ptr<Backend> backend) {
    Slot() = std::move(backend);
    return *Slot();
}

Backend& Current() {
    if (!Slot()) {
        // A programming error, not a run-time condition: start-up installs a back end first.
        std::fputs("platform: no back end installed\n", stderr);
        std::abort();
    }
    return *Slot();
}

bool IsInstalled() {
    return Slot() != nullptr;
}

} // namespace plat
