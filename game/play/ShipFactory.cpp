/*
 * Turns a ship type number into a new heap object of the matching enemy or boss class, handed back
 * through the common base En. One switch holds the whole mapping, so the concrete class headers
 * are needed here and not by the callers. A case does nothing but construct: the ship takes the
 * world, difficulty and pattern, and entering or listing it is left to the caller. A type that
 * matches no case leaves the switch and reaches the fatal error at the end.
 */
#include "game/play/ShipFactory.h"

#include "engine/core/FatalError.h"
#include "game/bosses/Boss01.h"
#include "game/bosses/Boss02.h"
#include "game/bosses/Boss03.h"
#include "game/bosses/Boss04.h"
#include "game/bosses/Boss05.h"
#include "game/bosses/Boss06.h"
#include "game/bosses/Boss07.h"
#include "game/bosses/Boss08.h"
#include "game/bosses/Boss09.h"
#include "game/bosses/Boss10.h"
#include "game/bosses/Boss11.h"
#include "game/enemies/En01.h"
#include "game/enemies/En02.h"
#include "game/enemies/En03.h"
#include "game/enemies/En04.h"
#include "game/enemies/En05.h"
#include "game/enemies/En06.h"
#include "game/enemies/En07.h"
#include "game/enemies/En08.h"
#include "game/enemies/En09.h"
#include "game/enemies/En10.h"
#include "game/enemies/En11.h"
#include "game/enemies/En12.h"
#include "game/enemies/En13.h"
#include "game/enemies/En14.h"
#include "game/enemies/En15.h"
#include "game/enemies/En16.h"
#include "game/enemies/En17.h"
#include "game/ships/En.h"
#include "game/world/ShipTypes.h"

// The caller becomes the sole owner. Converting a unique_ptr of a concrete class to one of En
// needs the full class definition here, and a virtual destructor in En, since the ship is later
// deleted through the base pointer.
std::unique_ptr<En> CreateShip(PlayWorld& world, int type, int difficulty, int pattern) {
    switch (type) {
        // One case per kind, as each is written: SHIP_EN01 .. SHIP_EN17 (type t is En number
        // t - 2), then the bosses SHIP_BOSS01, 02, 03, 04, 05, 06, 07, 08, 09, 10 and 11, e.g.
        //     case SHIP_EN01: return std::make_unique<En01>(&world, difficulty, pattern);
    case SHIP_EN01:
        // By the numbering above, type 3 lands here and type 19 in the last En case.
        return std::make_unique<En01>(&world, difficulty, pattern);
    case SHIP_EN02:
        return std::make_unique<En02>(&world, difficulty, pattern);
    case SHIP_EN03:
        return std::make_unique<En03>(&world, difficulty, pattern);
    case SHIP_EN04:
        return std::make_unique<En04>(&world, difficulty, pattern);
    case SHIP_EN05:
        return std::make_unique<En05>(&world, difficulty, pattern);
    case SHIP_EN06:
        return std::make_unique<En06>(&world, difficulty, pattern);
    case SHIP_EN07:
        return std::make_unique<En07>(&world, difficulty, pattern);
    case SHIP_EN08:
        return std::make_unique<En08>(&world, difficulty, pattern);
    case SHIP_EN09:
        return std::make_unique<En09>(&world, difficulty, pattern);
    case SHIP_EN10:
        return std::make_unique<En10>(&world, difficulty, pattern);
    case SHIP_EN11:
        return std::make_unique<En11>(&world, difficulty, pattern);
    case SHIP_EN12:
        return std::make_unique<En12>(&world, difficulty, pattern);
    case SHIP_EN13:
        return std::make_unique<En13>(&world, difficulty, pattern);
    case SHIP_EN14:
        return std::make_unique<En14>(&world, difficulty, pattern);
    case SHIP_EN15:
        return std::make_unique<En15>(&world, difficulty, pattern);
    case SHIP_EN16:
        return std::make_unique<En16>(&world, difficulty, pattern);
    case SHIP_EN17:
        return std::make_unique<En17>(&world, difficulty, pattern);
    case SHIP_BOSS01:
        // The constructor is not told the type: the class names its own to its base, as Boss03
        // passes SHIP_BOSS03 to Boss. A case paired with the wrong class would still compile and
        // yield a ship of another type.
        return std::make_unique<Boss01>(&world, difficulty, pattern);
    case SHIP_BOSS02:
        return std::make_unique<Boss02>(&world, difficulty, pattern);
    case SHIP_BOSS03:
        return std::make_unique<Boss03>(&world, difficulty, pattern);
    case SHIP_BOSS04:
        return std::make_unique<Boss04>(&world, difficulty, pattern);
    case SHIP_BOSS05:
        return std::make_unique<Boss05>(&world, difficulty, pattern);
    case SHIP_BOSS06:
        return std::make_unique<Boss06>(&world, difficulty, pattern);
    case SHIP_BOSS07:
        return std::make_unique<Boss07>(&world, difficulty, pattern);
    case SHIP_BOSS08:
        return std::make_unique<Boss08>(&world, difficulty, pattern);
    case SHIP_BOSS09:
        return std::make_unique<Boss09>(&world, difficulty, pattern);
    case SHIP_BOSS10:
        return std::make_unique<Boss10>(&world, difficulty, pattern);
    case SHIP_BOSS11:
        return std::make_unique<Boss11>(&world, difficulty, pattern);
    default:
        // A boss part's type, such as SHIP_BOSS03ARM, ends up here too: parts are members that
        // their boss sets up with Init, not ships made on their own.
        break;
    }
    // No return follows, so this call must not come back: running off the end of a function that
    // has a result is undefined behaviour.
    FatalError("Error in ScenePlay::AddShip : ShipType Error");
}
