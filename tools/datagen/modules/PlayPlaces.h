// The places of the campaign, one per mission (mission 1 first): the look of each mission's
// background in play, which the story's chapter pictures show too.
#pragma once

#include "tools/datagen/draw/Seascape.h"

#include <vector>

namespace datagen::play {

std::vector<draw::Seascape> CampaignPlaces();

} // namespace datagen::play
