// Small stand-ins for the profile scene's two collections, written into a scratch game folder:
// solid pictures at known places, so tests can click the controls and tell the message pictures
// apart. "data\MV_CURSOR.spr" is left out (the scene then draws no cursor).
#pragma once

#include "tests/support/ScratchDir.h"

namespace profiletest {

// Screen points of the controls as the fixture places them.
struct Point {
    int x, y;
};
// The main page at (70, 40): the list box at (90, 60) with its rows 15 pixels high from y 66,
// the five buttons 100 x 30 in a column at x 330 from y 60, 50 apart.
constexpr Point kRow(int row) {
    return {148, 73 + 15 * row};
}
constexpr Point kMainButton(int index) { // ADD, EDIT, DELETE, ACCEPT, CANCEL
    return {380, 75 + 50 * index};
}
// The small dialogs at (170, 165), 300 x 150: YES, NO and OK in a row, the edit box above them.
constexpr Point kYes{230, 287};
constexpr Point kNo{410, 287};
constexpr Point kOk{320, 287};
constexpr Point kEditBox{320, 230};

// Writes "data\SelectProfile.gan" and "data\SelectProfileList.gan" with their pictures; the
// fade-in "IN" lasts `fadeSeconds`.
void WriteProfileSceneData(const test::ScratchDir& dir, float fadeSeconds = 0.5f);

} // namespace profiletest
