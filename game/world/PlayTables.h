// The play scene's resource tables: the files of its sprite table, sound table and music table,
// and the background of each mission type. Rows are indexed by the numbers the play code uses
// (row 0 is "NULL" and never loaded). The data generator writes exactly these files, and the
// data checker reads them from here.
#pragma once

constexpr int kSpriteRowCount = 114;  // rows 0..113
constexpr int kSoundRowCount = 22;    // rows 0..21
constexpr int kMusicRowCount = 9;     // rows 0..8
constexpr int kMissionTypeCount = 22; // 1..21 campaign missions, 22 survival

// Rows of the sprite table that the play code names.
enum SpriteRow {
    SPR_TARGET = 1,
    SPR_EXPLO01 = 2,
    SPR_EXPLO02 = 3,
    SPR_SMOKE01 = 4,
    SPR_SPARK01 = 5,
    SPR_DAMAGE = 6,
    SPR_DECAL01 = 7,
    SPR_DUST01 = 8,
    SPR_BUBBLE01 = 9,
    SPR_GUNFIRE = 10,
    SPR_SHADOW01 = 11,
    SPR_CASING01 = 12,
    SPR_STONE01 = 13,
    SPR_HEROBULLET01 = 14,
    SPR_HEROMISSILE01 = 15,
    SPR_HEROMISSILE02 = 16,
    SPR_BOLT01 = 17,
    SPR_LASER01 = 18,
    SPR_STARTLASER = 19,
    SPR_FISHBOMB = 20,
    SPR_HEROBALL01 = 21,
    SPR_SUB01NEEDLEBALL = 22,
    SPR_HEROPIN01 = 23,
    SPR_ENBULLET01 = 24,  // 24..27: ENBULLET01..04
    SPR_ENMISSILE01 = 28, // 28..35: ENMISSILE01..08
    SPR_ENTORPEDO01 = 36, // 36..38: ENTORPEDO01..03
    SPR_FLOATBOMB01 = 39,
    SPR_PINBULLET01 = 40,
    SPR_BUBBLEBULLET01 = 41,
    SPR_SUB01BODY = 42,
    SPR_FIRST_BOSS_ROW = 66, // 66..95 are loaded only for the mission's boss
    SPR_LAST_BOSS_ROW = 95,
    SPR_SUB01GUN01 = 96,
    SPR_SUB01SPIN = 97,
    SPR_SUB01EYE01 = 98,
    SPR_SUB01EYE02 = 99,
    SPR_MARINESPHEREPART = 100,
    SPR_LASERPART = 101,
    SPR_MISSILEPART = 102,
    SPR_THUNDERPART = 103,
    SPR_TORPEDOPART = 104,
    SPR_GAGE = 105,
    SPR_GAGENUM = 106,
    SPR_SCORENUM = 107,
    SPR_FLASH = 108,
    SPR_ITEM = 109,
    SPR_MISSIONSTART = 110,
    SPR_SURVIVALSTART = 111,
    SPR_WARNING = 112,
    SPR_LOAD = 113,
};

// Rows of the sound table (the row, not the number in the file's name, is the index).
enum SoundRow {
    SND_SHOOT = 1,
    SND_MISSILE = 2,
    SND_LASER = 3,
    SND_THUNDER = 4,
    SND_FORTRESS = 5,
    SND_RAYBOMB = 6,
    SND_RAYMOVE = 7,
    SND_RLAUNCHER = 8,
    SND_MSPHERE = 9,
    SND_GETITEM = 10,
    SND_DAMAGE = 11,
    SND_DIE = 12,
    SND_USEBOMB = 13,
    SND_SPEEDUP = 14,
    SND_LIFEUP = 15,
    SND_THUNDERJUMP = 16,
    SND_GETBOMB = 17,
    SND_SUPERWEAPON = 18,
    SND_ENEMYDIE = 19,
    SND_BOSSDIE = 20,
    SND_SCORE = 21,
};

// Rows of the music table.
enum MusicRow {
    MUS_STAGE1 = 1, // 1..5: Stage1..Stage5
    MUS_BOSS = 6,
    MUS_MISSIONCOMPLETE = 7,
    MUS_GAMEOVER = 8,
};

extern const char* const kPlaySpriteFiles[kSpriteRowCount];
extern const char* const kPlaySoundFiles[kSoundRowCount];
extern const char* const kPlayMusicFiles[kMusicRowCount];

// The play fonts: one glyph description, with the text font's picture and the white one's.
extern const char* const kPlayFontFile;
extern const char* const kPlayFontPicture;
extern const char* const kPlayWhiteFontPicture;

// "Data\BG01.spr" .. "Data\BG21.spr" for mission types 1..21, "Data\BG20.spr" for survival (22);
// null for any other type.
const char* GetBackgroundFile(int missionType);
// The music row of a mission type's stage music (1..5), or 0 outside 1..22.
int GetStageMusicRow(int missionType);
// The sprite rows a boss ship type loads: writes up to 8 rows into rows and returns how many;
// 0 for a type that is not a boss body.
int GetBossSpriteRows(int shipType, int rows[8]);
