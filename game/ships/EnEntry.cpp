/*
 * Puts an entering enemy at the screen edge or on the sea floor with common starting motion and
 * hit points, which the kind may replace afterwards in its own states.
 */
#include "game/ships/EnEntry.h"

#include "engine/core/Random.h"
#include "game/ships/En.h"
#include "game/world/Playfield.h"

namespace {

constexpr float kRightEdge = static_cast<float>(kPlayScreenWidth);

void Place(En& en, float x, float y, float heading, int facing) {
    en.SetPos(Vector2{x, y});
    en.SetAngle(heading);
    en.m_nFacing = facing;
}

} // namespace

int GetEntrySideCount(EntryKind kind) {
    return kind == ENTRY_OPEN_WATER || kind == ENTRY_FLOOR ? 2 : 1;
}

int EnterFrom(En& en, EntryKind kind, int side) {
    // Named with its class to skip virtual dispatch: the kinds override SetEntry with a call to
    // EnterFrom, so a plain SetEntry here would call back into this function without end.
    en.En::SetEntry(side);
    en.SetSpeed(20.0f);
    en.SetAccel(0.0f);
    en.SetAccelAngle(0.0f);
    en.SetAccelFollowsHeading(1);
    en.ResetHP(500);
    const float floor = GetPlayfieldBottom();
    switch (kind) {
    case ENTRY_OPEN_WATER:
        if (side == 1)
            Place(en, kRightEdge, static_cast<float>(RandomRange(50, 350)), 270.0f, 1);
        else if (side == 2)
            Place(en, 0.0f, static_cast<float>(RandomRange(20, 40)), 90.0f, 2);
        break;
    case ENTRY_FLOOR_RIGHT:
    case ENTRY_FLOOR_RIGHT_MIRRORED:
        // The heading stays 270 either way; only the facing differs.
        if (side == 1)
            Place(en, kRightEdge, floor, 270.0f, kind == ENTRY_FLOOR_RIGHT_MIRRORED ? 2 : 1);
        break;
    case ENTRY_FLOOR:
        if (side == 1)
            Place(en, kRightEdge, floor, 270.0f, 1);
        else if (side == 2)
            Place(en, 0.0f, floor, 90.0f, 2);
        break;
    }
    return 1;
}
