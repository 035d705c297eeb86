// The ways an enemy comes on: from open water on either side, or along the sea floor. Each kind
// overrides En::SetEntry and En::GetEntrySideCount with one of these:
//
//     int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
//     int GetEntrySideCount() const override { return GetEntrySideCount(ENTRY_OPEN_WATER); }
#pragma once

class En;

enum EntryKind {
    ENTRY_OPEN_WATER,           // right: x 640, y 50..350; left: x 0, y 20..40
    ENTRY_FLOOR_RIGHT,          // right only, on the floor
    ENTRY_FLOOR_RIGHT_MIRRORED, // right only, on the floor, drawn mirrored
    ENTRY_FLOOR,                // either side, on the floor
};

// 2 for the kinds that enter from both sides, 1 for the right-only ones.
int GetEntrySideCount(EntryKind kind);
// En::SetEntry(side); then speed 20, no acceleration (direction 0, following the heading), 500
// of 500 hit points, and the side's position, heading and facing: side 1 enters from the right
// heading 270 (left), side 2 from the left heading 90 (right) with facing 2. A side the kind
// has no place for only records the side. The open-water y is an integer draw. 1.
int EnterFrom(En& en, EntryKind kind, int side);
