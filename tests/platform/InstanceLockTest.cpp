/*
 * Checks that one InstanceLock at a time can hold a path, and that the holder's destruction frees
 * it.
 */
#include "platform/InstanceLock.h"

#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

namespace {

using plat::InstanceLock;

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstEnds) {
    test::ScratchDir dir("lock");
    const std::string path = (dir.Path() / "marovane.lock").string();
    {
        InstanceLock first;
        ASSERT_EQ(first.Acquire(path), InstanceLock::Result::Acquired);
        // Both locks live in one process, so the refusal must not depend on the holder being
        // another process.
        InstanceLock second;
        EXPECT_EQ(second.Acquire(path), InstanceLock::Result::HeldByAnother);
        EXPECT_FALSE(second.Held());
    }
    InstanceLock again;
    EXPECT_EQ(again.Acquire(path), InstanceLock::Result::Acquired);
}

TEST(InstanceLock, MissingFolderMeansNoGuard) {
    InstanceLock lock;
    // Distinct from HeldByAnother, so a caller can tell "no lock possible" from "already running".
    EXPECT_EQ(lock.Acquire("/nonexistent-folder/marovane.lock"), InstanceLock::Result::Unavailable);
}

} // namespace
