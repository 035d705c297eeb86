/*
 * Installs a headless back end for the platform layer and drains its scripted events, into a list
 * or into HandleEvent.
 */
#include "tests/support/Headless.h"

#include "engine/app/MainLoop.h"

#include <gtest/gtest.h>

namespace test {

plat::HeadlessBackend& InstallHeadless() {
    auto backend = std::make_unique<plat::HeadlessBackend>();
    // Taken before the move, which empties `backend` but leaves the object where it is.
    plat::HeadlessBackend& ref = *backend;
    plat::Install(std::move(backend));
    return ref;
}

plat::HeadlessBackend& InstallHeadlessWindow(const plat::WindowSpec& spec) {
    plat::HeadlessBackend& sys = InstallHeadless();
    // EXPECT does not stop the test, so the back end is returned either way.
    EXPECT_TRUE(sys.OpenWindow(spec)) << "the headless window did not open";
    return sys;
}

std::vector<plat::Event> TakeEvents(plat::HeadlessBackend& sys) {
    std::vector<plat::Event> events;
    plat::Event e;
    while (sys.TakeEvent(e)) events.push_back(e);
    return events;
}

void DeliverEvents(plat::HeadlessBackend& sys) {
    plat::Event e;
    while (sys.TakeEvent(e)) HandleEvent(e);
}

} // namespace test
