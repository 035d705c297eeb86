/*
 * Sorts ship types into floor walkers, listed singly, and bosses, a number range that also takes
 * in the parts numbered between them.
 */
#include "game/world/ShipTypes.h"

int IsFloorShipType(int type) {
    switch (type) {
    case SHIP_EN02:
    case SHIP_EN06:
    case SHIP_EN07:
    case SHIP_EN11:
    case SHIP_EN16:
    case SHIP_BOSS03:
    case SHIP_BOSS08:
        return 1;
    default:
        return 0;
    }
}

int IsBossShipType(int type) {
    return type >= SHIP_BOSS01 && type <= SHIP_BOSS11 ? 1 : 0;
}
