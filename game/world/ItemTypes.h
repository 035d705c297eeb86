// The pickup items that destroyed enemies drop. 1 to 3 act at once; 4 to 15 raise one of the
// submarine's upgrades (item type - 3 is the upgrade item) for the rest of the mission.
#pragma once

enum ItemType {
    ITEM_NULL = 0,
    ITEM_LIFE25 = 1,
    ITEM_LIFE70,
    ITEM_BOMB,
    ITEM_HOMINGMISSILE = 4,
    ITEM_TORPEDO,
    ITEM_LASER,
    ITEM_NEEDLEFORTRESS,
    ITEM_MARINESPHERE,
    ITEM_LIGHTINGLASER,
    ITEM_LANDINGMISSILE,
    ITEM_POWERUP,
    ITEM_RAPIDFIRE,
    ITEM_SPLASHSHOT,
    ITEM_SHIELD,
    ITEM_SPEED = 15,
    kItemTypeCount // one past the last type
};
