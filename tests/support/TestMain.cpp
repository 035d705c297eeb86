// The main of every test program. Tests never reach real devices or block on a dialog: SDL's
// dummy video and audio drivers, and message boxes only on stderr, whatever the shell has set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MAROVANE_NO_MESSAGE_BOX", "1", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
