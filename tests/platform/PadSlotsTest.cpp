#include "platform/PadSlots.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using plat::PadSlots;

// The system's pads: which ones exist and which fail to open.
struct FakeSystem {
    std::vector<int> attached;
    std::set<int> broken;
    std::vector<std::pair<int, int>> opened; // (slot, device)
    std::vector<int> closed;                 // slots

    void Sync(PadSlots& slots) {
        slots.Sync(
            attached,
            [this](int slot, int device) {
                if (broken.count(device)) return false;
                opened.push_back({slot, device});
                return true;
            },
            [this](int slot) { closed.push_back(slot); });
    }
};

TEST(PadSlots, FirstTwoPadsFillTheSlotsAndOthersWait) {
    PadSlots slots;
    FakeSystem sys;
    sys.attached = {7, 3, 9};
    sys.Sync(slots);
    EXPECT_EQ(slots.DeviceAt(0), 7);
    EXPECT_EQ(slots.DeviceAt(1), 3);
    EXPECT_EQ(slots.Count(), 2);
    sys.Sync(slots); // nothing changes while nothing is plugged
    EXPECT_EQ(sys.opened.size(), 2u);

    // Unplugging the first frees its slot; the waiting pad takes it, the other keeps its own.
    sys.attached = {3, 9};
    sys.Sync(slots);
    EXPECT_EQ(sys.closed, std::vector<int>{0});
    EXPECT_EQ(slots.DeviceAt(0), 9);
    EXPECT_EQ(slots.DeviceAt(1), 3);

    sys.attached = {};
    sys.Sync(slots);
    EXPECT_EQ(slots.Count(), 0);
    EXPECT_EQ(slots.DeviceAt(0), PadSlots::kNoDevice);
    EXPECT_EQ(slots.DeviceAt(5), PadSlots::kNoDevice);
}

TEST(PadSlots, BrokenPadIsRetriedABoundedNumberOfTimes) {
    PadSlots slots;
    FakeSystem sys;
    sys.attached = {4};
    sys.broken = {4};
    int attempts = 0;
    for (int frame = 0; frame < 100; ++frame) {
        slots.Sync(
            sys.attached,
            [&](int, int) {
                ++attempts;
                return false;
            },
            [](int) {});
    }
    EXPECT_EQ(attempts, PadSlots::kOpenAttempts);
    EXPECT_EQ(slots.Count(), 0);

    // Another pad is not held up by the broken one.
    sys.attached = {4, 5};
    sys.Sync(slots);
    EXPECT_EQ(slots.DeviceAt(0), 5);

    // Plugged in again, the broken pad gets fresh attempts (and now it works).
    sys.attached = {5};
    sys.Sync(slots);
    sys.attached = {5, 4};
    sys.broken.clear();
    sys.Sync(slots);
    EXPECT_EQ(slots.DeviceAt(1), 4);
}

TEST(PadSlots, ClearClosesEverySlot) {
    PadSlots slots;
    FakeSystem sys;
    sys.attached = {1, 2};
    sys.Sync(slots);
    slots.Clear([&](int slot) { sys.closed.push_back(slot); });
    EXPECT_EQ(sys.closed, (std::vector<int>{0, 1}));
    EXPECT_EQ(slots.Count(), 0);
}

} // namespace
