// The play scene's resource tables (see PlayTables.h).
#include "game/world/PlayTables.h"

#include "game/world/ShipTypes.h"

// A row's position is its number. The SpriteRow values and the ranges in GetBossSpriteRows count
// from the "NULL" string in row 0, so a file added in the middle shifts every later row and both
// must follow. Rows 43 to 65 have no name in SpriteRow, and runs such as 24 to 27 name only their
// first row, so the order inside them matters as well. The declared size rejects a surplus entry
// at compile time, but a missing one still compiles and leaves a null pointer in the last row.
const char* const kPlaySpriteFiles[kSpriteRowCount] = {
    "NULL",
    "Data\\TARGET.spr",           // 1
    "Data\\EXPLO01.spr",          // 2
    "Data\\EXPLO02.spr",          // 3
    "Data\\SMOKE01.spr",          // 4
    "Data\\SPARK01.spr",          // 5
    "Data\\Damage.spr",           // 6
    "Data\\Decal01.spr",          // 7
    "Data\\Dust01.spr",           // 8
    "Data\\BUBBLE01.spr",         // 9
    "Data\\GUNFIRE.spr",          // 10
    "Data\\SHADOW01.spr",         // 11
    "Data\\CASING01.spr",         // 12
    "Data\\STONE01.spr",          // 13
    "Data\\HEROBULLET01.spr",     // 14
    "Data\\HEROMISSILE01.spr",    // 15
    "Data\\HEROMISSILE02.spr",    // 16
    "Data\\BOLT01.spr",           // 17
    "Data\\LASER01.spr",          // 18
    "Data\\StartLaser.spr",       // 19
    "Data\\FISHBOMB.spr",         // 20
    "Data\\HEROBALL01.spr",       // 21
    "Data\\SUB01NEEDLEBALL.spr",  // 22
    "Data\\HEROPIN01.spr",        // 23
    "Data\\ENBULLET01.spr",       // 24
    "Data\\ENBULLET02.spr",       // 25
    "Data\\ENBULLET03.spr",       // 26
    "Data\\ENBULLET04.spr",       // 27
    "Data\\ENMISSILE01.spr",      // 28
    "Data\\ENMISSILE02.spr",      // 29
    "Data\\ENMISSILE03.spr",      // 30
    "Data\\ENMISSILE04.spr",      // 31
    "Data\\ENMISSILE05.spr",      // 32
    "Data\\ENMISSILE06.spr",      // 33
    "Data\\ENMISSILE07.spr",      // 34
    "Data\\ENMISSILE08.spr",      // 35
    "Data\\ENTORPEDO01.spr",      // 36
    "Data\\ENTORPEDO02.spr",      // 37
    "Data\\ENTORPEDO03.spr",      // 38
    "Data\\FLOATBOMB01.spr",      // 39
    "Data\\PINBULLET01.spr",      // 40
    "Data\\BUBBLEBULLET01.spr",   // 41
    "Data\\Sub01BODY.spr",        // 42
    "Data\\en01body.spr",         // 43
    "Data\\en01spin.spr",         // 44
    "Data\\en02body.spr",         // 45
    "Data\\en03body.spr",         // 46
    "Data\\en04body.spr",         // 47
    "Data\\en05body.spr",         // 48
    "Data\\en05spin.spr",         // 49
    "Data\\en06body.spr",         // 50
    "Data\\en07body.spr",         // 51
    "Data\\en08body.spr",         // 52
    "Data\\en08spin.spr",         // 53
    "Data\\en09body.spr",         // 54
    "Data\\en10body.spr",         // 55
    "Data\\en11body.spr",         // 56
    "Data\\en12body.spr",         // 57
    "Data\\en12spin.spr",         // 58
    "Data\\en13body.spr",         // 59
    "Data\\en14body.spr",         // 60
    "Data\\en14spin.spr",         // 61
    "Data\\en15body.spr",         // 62
    "Data\\en16body.spr",         // 63
    "Data\\en17body.spr",         // 64
    "Data\\en17fin.spr",          // 65
    "Data\\boss01body.spr",       // 66
    "Data\\boss01gun01.spr",      // 67
    "Data\\boss01gun02.spr",      // 68
    "Data\\boss01spin01.spr",     // 69
    "Data\\boss02body.spr",       // 70
    "Data\\boss03body.spr",       // 71
    "Data\\boss03arm.spr",        // 72
    "Data\\boss03gun01.spr",      // 73
    "Data\\boss03wheel.spr",      // 74
    "Data\\boss04body.spr",       // 75
    "Data\\boss04gun01.spr",      // 76
    "Data\\boss05body.spr",       // 77
    "Data\\boss05gun01.spr",      // 78
    "Data\\boss05gun02.spr",      // 79
    "Data\\boss05gun03.spr",      // 80
    "Data\\boss05tentacle.spr",   // 81
    "Data\\boss06body.spr",       // 82
    "Data\\boss06gun01.spr",      // 83
    "Data\\boss06gun02.spr",      // 84
    "Data\\boss07body.spr",       // 85
    "Data\\boss07gun01.spr",      // 86
    "Data\\boss07fin.spr",        // 87
    "Data\\boss08body.spr",       // 88
    "Data\\boss08gun01.spr",      // 89
    "Data\\boss08wheel01.spr",    // 90
    "Data\\boss09body.spr",       // 91
    "Data\\boss09gun01.spr",      // 92
    "Data\\boss10body.spr",       // 93
    "Data\\boss10gun01.spr",      // 94
    "Data\\boss11body.spr",       // 95
    "Data\\Sub01Gun01.spr",       // 96
    "Data\\Sub01Spin.spr",        // 97
    "Data\\Sub01Eye01.spr",       // 98
    "Data\\Sub01Eye02.spr",       // 99
    "Data\\MARINESPHEREPART.spr", // 100
    "Data\\LASERPART.spr",        // 101
    "Data\\MISSILEPART.spr",      // 102
    "Data\\THUNDERPART.spr",      // 103
    "Data\\TORPEDOPART.spr",      // 104
    "Data\\Gage.spr",             // 105
    "Data\\GageNum.spr",          // 106
    "Data\\ScoreNum.spr",         // 107
    "Data\\Flash.spr",            // 108
    "Data\\Item.spr",             // 109
    "Data\\MISSIONSTART.spr",     // 110
    "Data\\SURVIVALSTART.spr",    // 111
    "Data\\WARNING.spr",          // 112
    "Data\\LOAD.spr",             // 113
};

// Rows 1 to 18 happen to match the number that starts the file name, but the match ends there: row
// 19 holds "21 Enemy Die.wav" and row 20 holds "19 Bossdie.wav", as SND_ENEMYDIE and SND_BOSSDIE
// expect. Sorting the list by file name would swap those two sounds.
const char* const kPlaySoundFiles[kSoundRowCount] = {
    "NULL",
    "Data\\Sound\\1 Shoot.wav",         // 1
    "Data\\Sound\\2 Missile.wav",       // 2
    "Data\\Sound\\3 Laser.wav",         // 3
    "Data\\Sound\\4 Thunder.wav",       // 4
    "Data\\Sound\\5 Fortress.wav",      // 5
    "Data\\Sound\\6 Ray Bomb.wav",      // 6
    "Data\\Sound\\7 Ray Move.wav",      // 7
    "Data\\Sound\\8 R-Launcher.wav",    // 8
    "Data\\Sound\\9 M-Sphere.wav",      // 9
    "Data\\Sound\\10 Get Item.wav",     // 10
    "Data\\Sound\\11 Damage.wav",       // 11
    "Data\\Sound\\12 Die.wav",          // 12
    "Data\\Sound\\13 Use Bomb.wav",     // 13
    "Data\\Sound\\14 Speed Up.wav",     // 14
    "Data\\Sound\\15 Life Up.wav",      // 15
    "Data\\Sound\\16 Thunder Jump.wav", // 16
    "Data\\Sound\\17 Get Bomb.wav",     // 17
    "Data\\Sound\\18 Super Weapon.wav", // 18
    "Data\\Sound\\21 Enemy Die.wav",    // 19
    "Data\\Sound\\19 Bossdie.wav",      // 20
    "Data\\Sound\\Score.wav",           // 21
};

// GetStageMusicRow yields rows 1 to 5 of this table, so the stage pieces must stay in front and in
// this order. Rows 6 to 8 are reached only through their MusicRow names.
const char* const kPlayMusicFiles[kMusicRowCount] = {
    "NULL",
    "Data\\Music\\Stage1.wav",           // 1
    "Data\\Music\\Stage2.wav",           // 2
    "Data\\Music\\Stage3.wav",           // 3
    "Data\\Music\\Stage4.wav",           // 4
    "Data\\Music\\Stage5.wav",           // 5
    "Data\\Music\\Boss.wav",             // 6
    "Data\\Music\\Mission Complete.wav", // 7
    "Data\\Music\\Game Over.wav",        // 8
};

// One glyph description serves both pictures, so a glyph moved in one picture must move in the
// other. The extern declarations in the header give these constants external linkage; a const
// defined without them would be private to its source file.
const char* const kPlayFontFile = "Data\\Font\\FontCombo.qvf";
const char* const kPlayFontPicture = "Data\\Font\\FontCombo.gif";
const char* const kPlayWhiteFontPicture = "Data\\Font\\FontCombo_W.gif";

// The result points to a string literal, which lives as long as the program, so the caller may
// keep the pointer and must not free it.
const char* GetBackgroundFile(int missionType) {
    // The extra entry at index 0 lets the mission type index the table directly, without
    // subtracting one. The table has 23 entries, so a new mission type needs both a larger
    // kMissionTypeCount and a file here; otherwise its entry would be null.
    static const char* const kFiles[kMissionTypeCount + 1] = {
        nullptr,          "Data\\BG01.spr", "Data\\BG02.spr", "Data\\BG03.spr", "Data\\BG04.spr",
        "Data\\BG05.spr", "Data\\BG06.spr", "Data\\BG07.spr", "Data\\BG08.spr", "Data\\BG09.spr",
        "Data\\BG10.spr", "Data\\BG11.spr", "Data\\BG12.spr", "Data\\BG13.spr", "Data\\BG14.spr",
        "Data\\BG15.spr", "Data\\BG16.spr", "Data\\BG17.spr", "Data\\BG18.spr", "Data\\BG19.spr",
        "Data\\BG20.spr", "Data\\BG21.spr",
        "Data\\BG20.spr", // survival shares mission 20's sea
    };
    // Checked before indexing, because type 23 or a negative type would read outside the table.
    if (missionType < 1 || missionType > kMissionTypeCount) return nullptr;
    return kFiles[missionType];
}

// The mission type is looked up directly, with an unused 0 in front. The first line of the table
// covers types 0 to 11 and the second 12 to 22, so type 13 takes the second entry of the second
// line, 3, which is Stage3.wav in kPlayMusicFiles.
int GetStageMusicRow(int missionType) {
    // Stage1 for 1, 2, 15, 16, 19, 20; Stage2 for 3, 4; Stage3 for 5, 6, 13, 14; Stage4 for 7, 8,
    // 17, 18; Stage5 for 9 to 12, 21 and survival.
    static const int kRows[kMissionTypeCount + 1] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5,
                                                     5, 3, 3, 1, 1, 4, 4, 1, 1, 5, 5};
    // The 0 returned here is the "NULL" row, so a caller has to test for it before using the row
    // as music.
    if (missionType < 1 || missionType > kMissionTypeCount) return 0;
    return kRows[missionType];
}

// Turns the ship type into a first and last sprite row, then writes that run out in ascending
// order. Only the returned number of entries is written and the rest of the array keeps its old
// contents, so the caller must read no further than the count.
int GetBossSpriteRows(int shipType, int rows[8]) {
    // These values describe an empty run. Each boss case replaces both, and the default case
    // returns before they are used.
    int first = 0;
    int last = -1;
    // The rows cannot be computed from the type by a fixed offset: SHIP_BOSS01 is 20 and starts at
    // row 66, a difference of 46, while SHIP_BOSS02 is 23 and starts at row 70, a difference of
    // 47. The ranges together cover rows 66 to 95 without gap or overlap.
    switch (shipType) {
    case SHIP_BOSS01:
        first = 66, last = 69;
        break;
    case SHIP_BOSS02:
        first = 70, last = 70;
        break;
    case SHIP_BOSS03:
        first = 71, last = 74;
        break;
    case SHIP_BOSS04:
        first = 75, last = 76;
        break;
    // The longest run: rows[0] to rows[4] receive 77 to 81 and the result is 5. The array has room
    // for 8, and nothing below checks that limit, so a longer run needs a larger array.
    case SHIP_BOSS05:
        first = 77, last = 81;
        break;
    case SHIP_BOSS06:
        first = 82, last = 84;
        break;
    case SHIP_BOSS07:
        first = 85, last = 87;
        break;
    case SHIP_BOSS08:
        first = 88, last = 90;
        break;
    case SHIP_BOSS09:
        first = 91, last = 92;
        break;
    case SHIP_BOSS10:
        first = 93, last = 94;
        break;
    case SHIP_BOSS11:
        first = 95, last = 95;
        break;
    // Guns, arms, wheels and fins end up here too, although IsBossShipType accepts them; their
    // pictures belong to the run of their boss's body.
    default:
        return 0;
    }
    int n = 0;
    // The last row is included, so a boss with a single picture, such as SHIP_BOSS02 with 70 to
    // 70, still yields one row.
    for (int row = first; row <= last; ++row) rows[n++] = row;
    return n;
}
