// Where play puts and fires from each ship of the fleet, relative to the ship's position with
// its art facing left as stored (the submarine's facing right): the muzzles, sterns and mounts
// the ship and boss code uses, the sprites it draws over a body and the parts it glues to a
// boss, in its drawing order. The art is drawn to these points, the contact sheet assembles the
// fleet from them and the dataset tests hold the pictures to them.
#pragma once

#include "game/world/PlayTables.h"

#include <array>
#include <vector>

namespace datagen::play {

// The ship rows by the name of their file (rows 43 to 95; the submarine's have names in the
// play tables).
inline constexpr int ROW_EN01BODY = 43;
inline constexpr int ROW_EN01SPIN = 44;
inline constexpr int ROW_EN02BODY = 45;
inline constexpr int ROW_EN03BODY = 46;
inline constexpr int ROW_EN04BODY = 47;
inline constexpr int ROW_EN05BODY = 48;
inline constexpr int ROW_EN05SPIN = 49;
inline constexpr int ROW_EN06BODY = 50;
inline constexpr int ROW_EN07BODY = 51;
inline constexpr int ROW_EN08BODY = 52;
inline constexpr int ROW_EN08SPIN = 53;
inline constexpr int ROW_EN09BODY = 54;
inline constexpr int ROW_EN10BODY = 55;
inline constexpr int ROW_EN11BODY = 56;
inline constexpr int ROW_EN12BODY = 57;
inline constexpr int ROW_EN12SPIN = 58;
inline constexpr int ROW_EN13BODY = 59;
inline constexpr int ROW_EN14BODY = 60;
inline constexpr int ROW_EN14SPIN = 61;
inline constexpr int ROW_EN15BODY = 62;
inline constexpr int ROW_EN16BODY = 63;
inline constexpr int ROW_EN17BODY = 64;
inline constexpr int ROW_EN17FIN = 65;
inline constexpr int ROW_BOSS01BODY = 66;
inline constexpr int ROW_BOSS01GUN01 = 67;
inline constexpr int ROW_BOSS01GUN02 = 68;
inline constexpr int ROW_BOSS01SPIN01 = 69;
inline constexpr int ROW_BOSS02BODY = 70;
inline constexpr int ROW_BOSS03BODY = 71;
inline constexpr int ROW_BOSS03ARM = 72;
inline constexpr int ROW_BOSS03GUN01 = 73;
inline constexpr int ROW_BOSS03WHEEL = 74;
inline constexpr int ROW_BOSS04BODY = 75;
inline constexpr int ROW_BOSS04GUN01 = 76;
inline constexpr int ROW_BOSS05BODY = 77;
inline constexpr int ROW_BOSS05GUN01 = 78;
inline constexpr int ROW_BOSS05GUN02 = 79;
inline constexpr int ROW_BOSS05GUN03 = 80;
inline constexpr int ROW_BOSS05TENTACLE = 81;
inline constexpr int ROW_BOSS06BODY = 82;
inline constexpr int ROW_BOSS06GUN01 = 83;
inline constexpr int ROW_BOSS06GUN02 = 84;
inline constexpr int ROW_BOSS07BODY = 85;
inline constexpr int ROW_BOSS07GUN01 = 86;
inline constexpr int ROW_BOSS07FIN = 87;
inline constexpr int ROW_BOSS08BODY = 88;
inline constexpr int ROW_BOSS08GUN01 = 89;
inline constexpr int ROW_BOSS08WHEEL01 = 90;
inline constexpr int ROW_BOSS09BODY = 91;
inline constexpr int ROW_BOSS09GUN01 = 92;
inline constexpr int ROW_BOSS10BODY = 93;
inline constexpr int ROW_BOSS10GUN01 = 94;
inline constexpr int ROW_BOSS11BODY = 95;

struct Anchor {
    float x = 0, y = 0;
};

// A point play fires from or sets bubbles free at, and how near the body's pixels must come
// to it: muzzles sit at a barrel's end, bubble points at a propeller or a stern.
struct Muzzle {
    Anchor at{};
    float reach = 6.0f;
};

struct ShipKind {
    int type = 0;   // ship type (game/world/ShipTypes.h, which also says which stand on the floor)
    int body = 0;   // body row
    int action = 0; // the body action its muzzles are held to
    std::vector<Muzzle> muzzles;
};

// The enemies' bodies and the points their code uses (the extra sprites come from ShipLooks).
const std::vector<ShipKind>& EnemyKinds();

enum class PartKind {
    Gun,   // frames by aim angle over a full turn
    Arm,   // frames by aim angle from 270 clockwise to 90, reaching `reach` from its mount
    Wheel, // frames by distance rolled
    Anim,  // an attack animation, idle on its first frame
    Plain, // its own loop at its age, mirrored with its body
};

struct BossPart {
    int row = 0;
    Anchor mount{};
    PartKind kind = PartKind::Gun;
    float reach = 0;        // guns and arms: the muzzle's distance from the mount (0: none)
    bool bBackward = false; // the barrel is drawn at the aim angle + 180
    Anchor muzzle{};        // animated parts: the muzzle from the mount, facing left
};

struct BossKind {
    int type = 0;
    int body = 0;
    int mission = 0;             // the first mission it ends
    Anchor home{};               // where it is shown on the contact sheet
    std::vector<BossPart> parts; // in drawing order, after the body
    std::vector<Muzzle> muzzles; // the body's own
};

// The eleven bosses in order.
const std::vector<BossKind>& BossKinds();

} // namespace datagen::play
