#include "tests/support/Headless.h"

namespace test {

plat::HeadlessBackend& InstallHeadless() {
    auto backend = std::make_unique<plat::HeadlessBackend>();
    plat::HeadlessBackend& ref = *backend;
    plat::Install(std::move(backend));
    return ref;
}

} // namespace test
