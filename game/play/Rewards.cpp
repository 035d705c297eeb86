/*
 * Turns a survival level into drop odds; the first bound that fits decides.
 */
#include "game/play/Rewards.h"

int GetSurvivalDropOdds(int level) {
    if (level <= 1) return 4;
    if (level <= 5) return 10;
    if (level <= 10) return 14;
    if (level <= 15) return 20;
    if (level <= 25) return 30;
    return 100;
}
