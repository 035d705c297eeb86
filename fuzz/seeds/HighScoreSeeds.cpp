// Seeds of the high-score target, written by the high-score module itself: both default sets,
// tables with entries and empty names, and copies cut short, with huge counts and lengths, a
// long name and a NaN time.
#include "fuzz/seeds/SeedWriter.h"
#include "game/play/HighScoreTable.h"

#include <limits>
#include <string>

namespace {

std::string Str(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

void PutWord(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace

int main(int argc, char** argv) {
    fuzz::SeedWriter seeds(argc, argv);
    const std::string play = Str(HighScoreBytes(PlayDefaultHighScores()));
    HighScoreTables scene;
    scene.campaign = DefaultCampaignScores();
    scene.survival = DefaultSurvivalScores();
    HighScoreTables played = scene;
    InsertCampaignScore(played.campaign, {"Ace", 47000, 21});
    InsertCampaignScore(played.campaign, {"", 30000, 9});
    InsertSurvivalScore(played.survival, {"Runner", 125.5f, 22});
    const std::string full = Str(HighScoreBytes(played));

    seeds.Put("play-defaults", play);
    seeds.Put("scene-defaults", Str(HighScoreBytes(scene)));
    seeds.Put("played", full);
    seeds.Put("trailing", full + "trailing bytes");
    seeds.Put("cut-half", full.substr(0, full.size() / 2));
    seeds.Put("cut-campaign", full.substr(0, 30));
    std::string huge = full;
    PutWord(huge, 0, 0x7FFFFFFFu);
    seeds.Put("huge-count", huge);
    std::string longName = full;
    PutWord(longName, 4, 0xFFFFFFF0u);
    seeds.Put("huge-name-length", longName);
    HighScoreTables named = played;
    named.campaign[2].name = std::string(65, 'n').c_str();
    seeds.Put("long-name", Str(HighScoreBytes(named)));
    HighScoreTables nan = played;
    nan.survival[4].time = std::numeric_limits<float>::quiet_NaN();
    seeds.Put("nan-time", Str(HighScoreBytes(nan)));
    HighScoreTables nine = played;
    nine.survival.pop_back();
    seeds.Put("nine-rows", Str(HighScoreBytes(nine)));
    return 0;
}
