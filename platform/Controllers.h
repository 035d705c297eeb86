// Game controllers: up to two pads, each read as one main stick, one hat and twelve buttons.
#pragma once

#include <cstdint>

namespace plat {

constexpr int kControllerSlots = 2;
constexpr int kControllerButtons = 12;
constexpr int kPovCentred = -1;
constexpr int kAxisRange = 1000;

struct ControllerState {
    int x = 0; // main stick, -kAxisRange (left) .. kAxisRange (right)
    int y = 0; // -kAxisRange (up) .. kAxisRange (down)
    // The hat (or d-pad) in hundredths of a degree clockwise from up: 0, 4500, ... 31500; or
    // kPovCentred when it is not pushed.
    int pov = kPovCentred;
    uint8_t buttons[kControllerButtons] = {}; // 0x80 while down
};

class Controllers {
public:
    virtual ~Controllers() = default;

    // Starts controller support and gives the first two attached pads a slot; returns how many
    // slots hold a pad. Opening again when already open changes nothing.
    virtual int Open() = 0;
    // Lets every pad go; reads then find no pad until Open.
    virtual void Close() = 0;
    // Reads the pad of slot 0 or 1 as it is now. Every read also follows the system's pads: a
    // pad plugged in takes a free slot, an unplugged one frees its slot. False when the slot
    // holds no pad (out is then left alone).
    virtual bool Read(int slot, ControllerState& out) = 0;
};

} // namespace plat
