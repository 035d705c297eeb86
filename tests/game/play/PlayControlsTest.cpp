// The control bits from the bindings' held and released answers and the mouse buttons.
#include "game/play/PlayControls.h"

#include "engine/input/PlayerInput.h"

#include <gtest/gtest.h>

namespace {

// The lists do not own their elements. They stay valid here because the arrays behind them live as
// long as the `cases` table; an Input kept longer than that would dangle.
struct Input {
    std::initializer_list<int> held;
    std::initializer_list<int> released;
};

ControlAnswers Answers(const Input& in) {
    ControlAnswers a;
    // The action number is the index, so the order in which a case lists its actions does not
    // matter.
    for (int action : in.held) a.held[action] = 1;
    for (int action : in.released) a.released[action] = 1;
    return a;
}

TEST(PlayControls, BitsFollowHeldAndReleasedAnswers) {
    struct Case {
        const char* what;
        Input in;
        int mouseFire, mouseBomb;
        uint32_t bits;
    };
    // A key acts when it is held and not released, and opposite directions cancel only after that
    // test. With left and right held and right released, right drops out first and left remains,
    // giving CTRL_LEFT. The mouse buttons are added apart from the keys, so a released fire key
    // does not hold back mouse fire.
    const Case cases[] = {
        {"nothing", {{}, {}}, 0, 0, 0},
        {"up", {{PLAY_UP}, {}}, 0, 0, CTRL_UP},
        {"down", {{PLAY_DOWN}, {}}, 0, 0, CTRL_DOWN},
        {"left and right cancel", {{PLAY_LEFT, PLAY_RIGHT}, {}}, 0, 0, 0},
        {"up and down cancel", {{PLAY_UP, PLAY_DOWN}, {}}, 0, 0, 0},
        {"right released lets left act", {{PLAY_LEFT, PLAY_RIGHT}, {PLAY_RIGHT}}, 0, 0, CTRL_LEFT},
        {"down released lets up act", {{PLAY_UP, PLAY_DOWN}, {PLAY_DOWN}}, 0, 0, CTRL_UP},
        {"released this frame does not act", {{PLAY_UP}, {PLAY_UP}}, 0, 0, 0},
        {"released alone", {{}, {PLAY_LEFT}}, 0, 0, 0},
        {"diagonal", {{PLAY_UP, PLAY_RIGHT}, {}}, 0, 0, CTRL_UP | CTRL_RIGHT},
        {"fire", {{PLAY_FIRE}, {}}, 0, 0, CTRL_FIRE},
        {"fire released", {{PLAY_FIRE}, {PLAY_FIRE}}, 0, 0, 0},
        {"mouse fire", {{}, {}}, 1, 0, CTRL_FIRE},
        {"mouse fire with fire released", {{PLAY_FIRE}, {PLAY_FIRE}}, 1, 0, CTRL_FIRE},
        {"bomb", {{PLAY_BOMB}, {}}, 0, 0, CTRL_BOMB},
        {"mouse bomb", {{}, {}}, 0, 1, CTRL_BOMB},
        {"bomb released", {{PLAY_BOMB}, {PLAY_BOMB}}, 0, 0, 0},
        {"action 7", {{PLAY_ACTION7}, {}}, 0, 0, CTRL_ACTION7},
        {"action 6", {{PLAY_ACTION6}, {}}, 0, 0, CTRL_ACTION6},
        {"action 6 released", {{PLAY_ACTION6}, {PLAY_ACTION6}}, 0, 0, 0},
        {"all at once",
         {{PLAY_DOWN, PLAY_RIGHT, PLAY_FIRE, PLAY_BOMB, PLAY_ACTION6, PLAY_ACTION7}, {}},
         1,
         1,
         CTRL_DOWN | CTRL_RIGHT | CTRL_FIRE | CTRL_BOMB | CTRL_ACTION6 | CTRL_ACTION7},
    };
    // The whole bit set is compared, so an extra bit fails a case just as a lacking one does.
    for (const Case& c : cases)
        EXPECT_EQ(ControlBits(Answers(c.in), c.mouseFire, c.mouseBomb), c.bits) << c.what;
}

} // namespace
