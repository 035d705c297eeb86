// What a kill is worth beyond its score and money: the chance of an item drop.
#pragma once

// In a survival game one kill in n drops an item, n by the survival level: levels 0 and 1 (the
// first minute) 4, 2..5 10, 6..10 14, 11..15 20, 16..25 30, from 26 on 100. A level below 0
// counts as 0.
int GetSurvivalDropOdds(int level);
// In the campaign one kill in 50 drops an item.
constexpr int kCampaignDropOdds = 50;
