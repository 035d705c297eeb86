/*
 * Builds propeller and gun rows: each makes the row's sheet, packs one action "0" into it and
 * hands both to DeclareRow.
 */
#include "tools/datagen/modules/ShipRows.h"

#include "tools/datagen/draw/ShipFrames.h"
#include "tools/datagen/modules/PlayRows.h"

#include <cmath>

namespace datagen::play {

using namespace draw;

void PropellerRow(Manifest& m, int row, double radius, Rgb blade) {
    FrameSheet sheet(RowSheet(row));
    // Rounding up before doubling keeps the size even: radius 10.2 gives 11 * 2 + 6 = 28.
    const int size = static_cast<int>(std::ceil(radius)) * 2 + 6;
    const int width = static_cast<int>(std::ceil(radius * 0.8)) + 6;
    DeclareRow(
        m, row, sheet,
        {ShipAction(sheet, "0", CentredBox(width, size), 4, 0.04f, true, [=](Canvas& c, int k) {
            // Phases run 0, 0.25, 0.5, 0.75; 1.0 is left out.
            SidePropeller(c, 0, 0, radius, k / 4.0, blade, radius > 12 ? 1.5 : 1.0);
        })});
}

void GunRow(Manifest& m, int row, int size, const TurretLook& look, bool bBackward) {
    FrameSheet sheet(RowSheet(row));
    DeclareRow(m, row, sheet,
               {AimAction(sheet, "0", kGunFrames, size, kGunTurnSeconds, 0.0, 360.0,
                          [look, bBackward](Canvas& c, double heading) {
                              // An aim of 90 is drawn at 270; the sum can pass 360.
                              GunTurret(c, bBackward ? heading + 180.0 : heading, look);
                          })});
}

} // namespace datagen::play
