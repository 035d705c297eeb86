/*
 * Holds the constant appearance data of the ship types and hands out one entry by type number. The
 * emitters come first because the table stores their addresses; the table is indexed directly by
 * type, so its order has to follow the type numbers exactly. Ship uses the result for the body
 * sprite, the extra sprite and the bubbles. A new type needs its row at the matching index, or
 * later types take on their neighbour's look.
 */
#include "game/ships/ShipLooks.h"

#include "game/world/ShipTypes.h"

namespace {

// The values follow the field order of ShipEmitter: offset, low and high heading, ship-speed flag,
// spread. This one sits left of the centre and blows left, around 270, and with the flag at 0 its
// bubbles ignore the ship's speed.
constexpr ShipEmitter kHeroBubbles{{-23.0f, 2.0f}, 260.0f, 280.0f, 0, 10.0f};
// From here on the emitters sit right of the centre and blow right, around 90, because these
// pictures are stored facing left. The flag is 1, so a faster ship leaves slower bubbles.
constexpr ShipEmitter kEn01Bubbles{{51.0f, -3.0f}, 80.0f, 100.0f, 1, 10.0f};
constexpr ShipEmitter kEn05Bubbles{{29.0f, 0.0f}, 80.0f, 100.0f, 1, 10.0f};
constexpr ShipEmitter kEn08Bubbles{{48.0f, 1.0f}, 80.0f, 100.0f, 1, 10.0f};
constexpr ShipEmitter kEn09Bubbles{{35.0f, 0.0f}, 80.0f, 100.0f, 1, 10.0f};
constexpr ShipEmitter kEn12Bubbles{{38.0f, -5.0f}, 80.0f, 100.0f, 1, 10.0f};
constexpr ShipEmitter kEn14Bubbles{{33.0f, 0.0f}, 80.0f, 100.0f, 1, 10.0f};
// A wider cone than the others, 15 degrees to each side of 90.
constexpr ShipEmitter kEn17Bubbles{{40.0f, 12.0f}, 75.0f, 105.0f, 1, 10.0f};
// The same point as the extra sprite's offset in this type's row, so moving one calls for moving
// the other. With a spread of 20 the bubbles start up to 20 above or below it.
constexpr ShipEmitter kBoss01Bubbles{{127.0f, 19.0f}, 80.0f, 100.0f, 1, 20.0f};
constexpr ShipEmitter kBoss07Bubbles{{45.0f, 17.0f}, 80.0f, 100.0f, 1, 5.0f};

// Indexed by type; rows 73 and 74 are swapped between the Boss03 wheel and gun on purpose.
constexpr ShipLook kLooks[kShipTypeCount] = {
    {},                                         // 0
    {42, 0, {}, &kHeroBubbles},                 // SHIP_HERO
    {22, 0, {}, nullptr},                       // SHIP_NEEDLEBALL
    {43, 44, {36.0f, -3.0f}, &kEn01Bubbles},    // SHIP_EN01
    {45, 0, {}, nullptr},                       // SHIP_EN02
    {46, 0, {}, nullptr},                       // SHIP_EN03
    {47, 0, {}, nullptr},                       // SHIP_EN04
    {48, 49, {29.0f, 0.0f}, &kEn05Bubbles},     // SHIP_EN05
    {50, 0, {}, nullptr},                       // SHIP_EN06
    {51, 0, {}, nullptr},                       // SHIP_EN07
    {52, 53, {33.0f, 1.0f}, &kEn08Bubbles},     // SHIP_EN08
    {54, 0, {}, &kEn09Bubbles},                 // SHIP_EN09
    {55, 0, {}, nullptr},                       // SHIP_EN10
    {56, 0, {}, nullptr},                       // SHIP_EN11
    {57, 58, {13.0f, -5.0f}, &kEn12Bubbles},    // SHIP_EN12
    {59, 0, {}, nullptr},                       // SHIP_EN13
    {60, 61, {33.0f, 0.0f}, &kEn14Bubbles},     // SHIP_EN14
    {62, 0, {}, nullptr},                       // SHIP_EN15
    {63, 0, {}, nullptr},                       // SHIP_EN16
    {64, 65, {-14.0f, 5.0f}, &kEn17Bubbles},    // SHIP_EN17
    {66, 69, {127.0f, 19.0f}, &kBoss01Bubbles}, // SHIP_BOSS01
    {67, 0, {}, nullptr},                       // SHIP_BOSS01GUN01
    {68, 0, {}, nullptr},                       // SHIP_BOSS01GUN02
    {70, 0, {}, nullptr},                       // SHIP_BOSS02
    {71, 0, {}, nullptr},                       // SHIP_BOSS03
    {72, 0, {}, nullptr},                       // SHIP_BOSS03ARM
    {74, 0, {}, nullptr},                       // SHIP_BOSS03WHEEL
    {73, 0, {}, nullptr},                       // SHIP_BOSS03GUN01
    {75, 0, {}, nullptr},                       // SHIP_BOSS04
    {76, 0, {}, nullptr},                       // SHIP_BOSS04GUN01
    {77, 0, {}, nullptr},                       // SHIP_BOSS05
    {78, 0, {}, nullptr},                       // SHIP_BOSS05GUN01
    {79, 0, {}, nullptr},                       // SHIP_BOSS05GUN02
    {80, 0, {}, nullptr},                       // SHIP_BOSS05GUN03
    {82, 0, {}, nullptr},                       // SHIP_BOSS06
    {83, 0, {}, nullptr},                       // SHIP_BOSS06GUN01
    {84, 0, {}, nullptr},                       // SHIP_BOSS06GUN02
    {85, 0, {}, &kBoss07Bubbles},               // SHIP_BOSS07
    {86, 0, {}, nullptr},                       // SHIP_BOSS07GUN01
    {87, 0, {}, nullptr},                       // SHIP_BOSS07FIN
    {88, 0, {}, nullptr},                       // SHIP_BOSS08
    {89, 0, {}, nullptr},                       // SHIP_BOSS08GUN01
    {90, 0, {}, nullptr},                       // SHIP_BOSS08WHEEL01
    {91, 0, {}, nullptr},                       // SHIP_BOSS09
    {92, 0, {}, nullptr},                       // SHIP_BOSS09GUN01
    {93, 0, {}, nullptr},                       // SHIP_BOSS10
    {94, 0, {}, nullptr},                       // SHIP_BOSS10GUN01
    {95, 0, {}, nullptr},                       // SHIP_BOSS11
};

} // namespace

const ShipLook* GetShipLook(int type) {
    // Entry 0 exists only to keep the indices aligned and is refused here, as are negative values.
    // The upper bound is exclusive: kShipTypeCount itself gives null.
    if (type < SHIP_HERO || type >= kShipTypeCount) return nullptr;
    // Points into static constant data, so the caller may keep it and must not free it.
    return &kLooks[type];
}
