/*
 * Holds the shop's item table and the rules for pricing and buying an upgrade. A purchase looks up
 * the base price by index, scales it by the level in the player's record, then changes money and
 * level together in that same record.
 */
#include "frontend/UpgradeItems.h"

const UpgradeItemInfo kUpgradeItems[kUpgradeItemCount] = {
    {2500, {355, 98}, "Homing Missiles:\r\nNo one can\r\nevade it!"},
    {2200, {464, 98}, "Torpedoes:\r\nMake enemies\r\nelimination easy!"},
    {3200, {573, 98}, "Laser:\r\nIt can zap\r\nenemies in\r\nsplit seconds!"},
    {2000, {355, 171}, "Needle Fortress:\r\nDefensive\r\nrevolving\r\nspike mines."},
    {2650, {464, 171}, "Marine Sphere:\r\nEnergy sphere\r\nwith high\r\ndestruction\r\npower!"},
    {2700, {573, 171}, "Lighting Laser:\r\nLighting laser\r\nis the power\r\nof destruction!"},
    {1600, {355, 246}, "Landing Missile:\r\nIt effectively\r\neliminate\r\nbottom dwellers."},
    {1200, {464, 246}, "Power Up:\r\nMore power,\r\nfaster kills!"},
    {1800, {573, 246}, "Rapid Fire:\r\nMore bullets\r\nper seconds,\r\nmore kills!"},
    {1000, {355, 317}, "Splash Shot:\r\nSpread out\r\nyour bullets\r\nfor better hits!"},
    {900, {464, 317}, "Shield:\r\nAdditional\r\nprotection you\r\nwill need to\r\nsurvive!"},
    {700, {573, 317}, "Speed:\r\nIncreases your\r\nspeed in order\r\nto avoid\r\nenemies attack!"},
};

// A base price of 2500 gives 2500, 6250 and 21875 for the first, second and third level.
int UpgradePrice(int basePrice, int level) {
    const float b = static_cast<float>(basePrice);
    if (level <= 0) return basePrice;
    if (level == 1) return static_cast<int>(b * 2.5f);
    return static_cast<int>(b * 2.5f * 3.5f);
}

int UpgradePrice(const PlayerData& data, int index) {
    if (index < 0 || index >= kUpgradeItemCount) return 0;
    return UpgradePrice(kUpgradeItems[index].basePrice, data.m_UpgradeLevel[index]);
}

bool BuyUpgrade(PlayerData& data, int index) {
    if (index < 0 || index >= kUpgradeItemCount) return false;
    int& level = data.m_UpgradeLevel[index];
    const int price = UpgradePrice(data, index);
    // Both tests come before any write, so a refusal leaves the record untouched. The level needs
    // its own test because UpgradePrice still returns a price at the maximum; money equal to the
    // price is enough.
    if (level >= kMaxUpgradeLevel || data.m_nMoney < price) return false;
    data.m_nMoney -= price;
    // A negative level is raised to 1, matching the base price just paid for it.
    level = (level < 0 ? 0 : level) + 1;
    return true;
}
