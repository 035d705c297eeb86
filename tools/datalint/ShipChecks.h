// The rules the fleet's rows of the play sprite table (the submarine's body, gun, propeller and
// eyes, the enemies and their propellers and fins, the bosses and their parts) place on their
// data, as the ship classes read it:
//   - every picture carries an alpha plane, and every pixel it draws is hit (none reads back as
//     the key colour), so a ship is shot and rammed where it shows;
//   - parts and the propellers and fins drawn over a body are centred on their mount, since
//     they are mirrored about it;
//   - the parts drawn by aim spread their pictures over the whole duration, do not loop, and
//     a full turn closes on its first picture; wheels roll by a length greater than 0;
//   - every body holds each action its class selects by index; the actions shown at a time
//     that runs on loop and close on their first picture, and the actions whose length the
//     class waits for or times a volley into are one-shot and long enough.
#pragma once

#include <string>

class Sprite;

namespace datalint {

class Lint;

// Holds the loaded sprite of a row of the play sprite table to the rules above, when the row is
// one of the fleet's (42 to 99); other rows it leaves alone.
void CheckShipRow(const std::string& file, int row, const Sprite& s, Lint& lint);

} // namespace datalint
