// The ship types of play: one numbering shared by the play scene, the spawners and every ship
// class. 1 and 2 are the submarine and its needle balls, 3 to 19 the seventeen enemy kinds,
// 20 to 47 the bosses and their parts.
#pragma once

enum ShipType {
    SHIP_NULL = 0,
    SHIP_HERO = 1,
    SHIP_NEEDLEBALL,
    SHIP_EN01,
    SHIP_EN02,
    SHIP_EN03,
    SHIP_EN04,
    SHIP_EN05,
    SHIP_EN06,
    SHIP_EN07,
    SHIP_EN08,
    SHIP_EN09,
    SHIP_EN10,
    SHIP_EN11,
    SHIP_EN12,
    SHIP_EN13,
    SHIP_EN14,
    SHIP_EN15,
    SHIP_EN16,
    SHIP_EN17,
    SHIP_BOSS01 = 20,
    SHIP_BOSS01GUN01,
    SHIP_BOSS01GUN02,
    SHIP_BOSS02,
    SHIP_BOSS03,
    SHIP_BOSS03ARM,
    SHIP_BOSS03WHEEL,
    SHIP_BOSS03GUN01,
    SHIP_BOSS04,
    SHIP_BOSS04GUN01,
    SHIP_BOSS05 = 30,
    SHIP_BOSS05GUN01,
    SHIP_BOSS05GUN02,
    SHIP_BOSS05GUN03,
    SHIP_BOSS06,
    SHIP_BOSS06GUN01,
    SHIP_BOSS06GUN02,
    SHIP_BOSS07,
    SHIP_BOSS07GUN01,
    SHIP_BOSS07FIN,
    SHIP_BOSS08 = 40,
    SHIP_BOSS08GUN01,
    SHIP_BOSS08WHEEL01,
    SHIP_BOSS09,
    SHIP_BOSS09GUN01,
    SHIP_BOSS10,
    SHIP_BOSS10GUN01,
    SHIP_BOSS11 = 47,
    kShipTypeCount // one past the last type
};

// 1 for the kinds that walk on the sea floor (they get a shadow): 4, 8, 9, 13, 18, 24, 40.
int IsFloorShipType(int type);
// 1 for 20 to 47: bosses and boss parts.
int IsBossShipType(int type);
