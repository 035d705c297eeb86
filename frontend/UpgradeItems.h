// The twelve items of the upgrade shop: what each costs, where its level is written and what the
// shop says of it, and the two rules of buying (the price of the next level, and the purchase
// itself, which never takes the money below zero nor a level past the maximum).
#pragma once

#include "engine/app/PlayerData.h"
#include "engine/core/Vector2.h"

struct UpgradeItemInfo {
    int basePrice;
    Vector2 levelLabel; // top-left of the 20 x 20 figure of the item's level
    const char* description;
};

// Item i (1 to 12, UpgradeItem) at index i - 1.
extern const UpgradeItemInfo kUpgradeItems[kUpgradeItemCount];

// The price of the level after `level`: the base price at level 0, 2.5 times it at level 1, 2.5 x
// 3.5 times it at any higher level, each product in float truncated toward zero. A level below 0
// (a damaged record) counts as 0.
int UpgradePrice(int basePrice, int level);

// The price of the item's next level for the record (index 0 to 11; 0 outside).
int UpgradePrice(const PlayerData& data, int index);

// Pays the price of the item's next level and raises the level, when the money covers it and the
// level is below the maximum; otherwise nothing changes. Whether it bought.
bool BuyUpgrade(PlayerData& data, int index);
