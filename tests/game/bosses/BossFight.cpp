/*
 * Plays a mission in the real play scene with a scripted player, up to its boss and through the
 * fight. Both constructors create the runner and end in Begin, which starts the mission and
 * prepares the hero. Arrive then runs frames until the fight state, picks out the boss and
 * restarts the frame count, after which Frames carries the fight on. Script goes before each scene
 * update in both, so the input is in place when the scene reads it. The frame count times the key
 * changes and the choice of part, and limits the wait for the boss.
 */
#include "tests/game/bosses/BossFight.h"

#include "engine/core/Random.h"
#include "game/play/MissionInfo.h"
#include "game/ships/En.h"
#include "game/ships/HeroShip.h"
#include "game/ships/ShipLooks.h"
#include "platform/ScanCodes.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace test {

namespace {

using namespace writers;

// Ten minutes of play: the longest open water is four.
constexpr int kMaxFramesToBoss = 10 * 60 * 60;
constexpr const char* kBoxes = "Data\\Fixture\\BossBoxes.tga";
constexpr int kBoxesW = 240;
// The picture must cover the largest box each way: 240 wide for bosses 4 and 11, 300 high for boss
// 5. Box cuts its rectangles from the top left corner.
constexpr int kBoxesH = 300;

SprSprite Box(int w, int h) {
    SprSprite s;
    s.name = "BOX";
    SprPicture p;
    p.file = kBoxes;
    p.rect = SprRect{0, 0, w - 1, h - 1};
    for (int a = 0; a < kPlaceholderActions; ++a) {
        // Two frames, so that the action lasts its time.
        const float half = BossBoxActionSeconds(a) / 2.0f;
        SprLayer layer = AnimatedLayer({p, p}, half, true);
        // Shifts the picture by half its size so that the box is centred on the ship: 200 x 120
        // gets (-100, -60).
        SetOffsets(layer, {{-static_cast<float>(w / 2), -static_cast<float>(h / 2)}}, {0.0f}, false,
                   false);
        s.actions.push_back(SingleLayerAction("A" + std::to_string(a), layer));
    }
    return s;
}

} // namespace

const BossBoxSize kBossBoxes[11] = {
    {SHIP_BOSS01, 200, 120}, {SHIP_BOSS02, 160, 100}, {SHIP_BOSS03, 200, 110},
    {SHIP_BOSS04, 240, 160}, {SHIP_BOSS05, 200, 300}, {SHIP_BOSS06, 180, 100},
    {SHIP_BOSS07, 160, 100}, {SHIP_BOSS08, 200, 120}, {SHIP_BOSS09, 150, 90},
    {SHIP_BOSS10, 220, 140}, {SHIP_BOSS11, 240, 160},
};
const int kBossPartTypes[17] = {
    SHIP_BOSS01GUN01, SHIP_BOSS01GUN02, SHIP_BOSS03ARM,   SHIP_BOSS03WHEEL, SHIP_BOSS03GUN01,
    SHIP_BOSS04GUN01, SHIP_BOSS05GUN01, SHIP_BOSS05GUN02, SHIP_BOSS05GUN03, SHIP_BOSS06GUN01,
    SHIP_BOSS06GUN02, SHIP_BOSS07GUN01, SHIP_BOSS07FIN,   SHIP_BOSS08GUN01, SHIP_BOSS08WHEEL01,
    SHIP_BOSS09GUN01, SHIP_BOSS10GUN01};

PlayDataSpec BossBoxSpec() {
    PlayDataSpec spec;
    for (const BossBoxSize& b : kBossBoxes)
        spec.sprites[GetShipLook(b.type)->m_nBodyRow] = Box(b.w, b.h);
    for (int type : kBossPartTypes) spec.sprites[GetShipLook(type)->m_nBodyRow] = Box(40, 30);
    // The enemy kinds of the open water too, so that the player can clear it.
    for (int type = SHIP_EN01; type <= SHIP_EN17; ++type)
        spec.sprites[GetShipLook(type)->m_nBodyRow] = Box(40, 30);
    return spec;
}

void WriteBossBoxes(const std::filesystem::path& folder) {
    const RgbaImage boxes(kBoxesW, kBoxesH, Rgba{200, 120, 40, 255});
    TgaOptions withPlane;
    withPlane.bpp = 32; // a plane: keyed pictures without one are never hit
    if (!SaveFile(GameFile(folder, kBoxes).string(), WriteTga(boxes, withPlane)))
        throw std::runtime_error("cannot write the boss boxes");
}

BossFight::BossFight(int mission, bool openWater) {
    m_Play = std::make_unique<PlayRunner>(BossBoxSpec(), ShipKinds::Real);
    // The folder comes from the runner, so the picture can be written only now, and it has to be
    // there before Begin starts the mission.
    WriteBossBoxes(m_Play->Folder());
    Begin(mission, openWater);
}

BossFight::BossFight(const std::filesystem::path& gameFolder, int mission, bool openWater) {
    m_Play = std::make_unique<PlayRunner>(gameFolder, ShipKinds::Real);
    Begin(mission, openWater);
}

void BossFight::Begin(int mission, bool openWater) {
    m_Play->StartMission(mission);
    // No open water: the warning follows the intro.
    if (!openWater) Scene().GetMission()->m_fEnemyTime = 0.0f;
    HeroShip& hero = *Scene().GetHeroShip();
    hero.SetMaxHP(1000000);
    hero.FillHP();
    m_Play->Hold(plat::DIK_SPACE);
}

BossFight::~BossFight() = default;

En* BossFight::Arrive(uint32_t counter) {
    MissionInfo& m = *Scene().GetMission();
    while (m.m_nState != MSS_FIGHTBOSS) {
        Script();
        m_Play->Runner().Update();
        ++m_nFrame;
        // The states are compared by order: one beyond the fight means that it was passed over,
        // and waiting on would run to the frame limit.
        if (m.m_nState > MSS_FIGHTBOSS) throw std::runtime_error("the mission ended early");
        if (m_nFrame > kMaxFramesToBoss)
            throw std::runtime_error("no boss after " + std::to_string(m_nFrame) + " frames, " +
                                     std::to_string(Scene().m_Ships.GetCount()) + " ships left");
    }
    // Set after the wait, so that the draws made on the way do not matter and the boss's first
    // frame starts from the caller's counter.
    SetRandomCounter(counter);
    Script();
    m_Play->Runner().Update();
    m_nFrame = 0;
    m_pBoss = Scene().m_Ships.GetCount() > 0 ? dynamic_cast<En*>(Scene().m_Ships[0]) : nullptr;
    // The id is kept beside the pointer because the scene may drop the ship while the pointer
    // stays set. Listed looks it up by id and does not touch the ship itself.
    m_nBossId = m_pBoss ? m_pBoss->m_nUniqueId : 0;
    return m_pBoss;
}

bool BossFight::Listed() {
    return m_pBoss && m_Play->Scene().FindShipById(m_nBossId, nullptr) != nullptr;
}

void BossFight::Script() {
    // Aim at the boss, or before it comes at the first ship in the list; strafe up and down,
    // switching every two seconds, and left and right, switching every five.
    const Array<Ship*>& ships = Scene().m_Ships;
    const Ship* target = m_pBoss && Listed()            ? m_pBoss
                         : !m_pBoss && ships.GetCount() ? ships[0]
                                                        : nullptr;
    // While the body is shut to damage, the parts that stand, two seconds each in turn.
    if (target && target == m_pBoss && !m_pBoss->IsBodyVulnerable()) {
        std::vector<const Ship*> standing;
        for (int i = 0; i < m_pBoss->GetPartCount(); ++i)
            if (const Ship* part = m_pBoss->GetPart(i); part && part->IsAlive())
                standing.push_back(part);
        // With no part standing the body stays the target. Otherwise the frame count picks the
        // part: at frame 250, 250 / 120 is 2, the third of three parts, or the first again if only
        // two stand.
        if (!standing.empty())
            target = standing[static_cast<size_t>(m_nFrame / 120) % standing.size()];
    }
    if (target) {
        const Vector2 p = target->GetPos();
        const int x = static_cast<int>(std::min(std::max(p.x, 0.0f), 639.0f));
        const int y = static_cast<int>(std::min(std::max(p.y, 0.0f), 479.0f));
        m_Play->Runner().Move(x, y);
    }
    // At frame 0 no key is held yet, so up is pressed first; at 120 up is let go and down held.
    // Letting go first keeps opposite keys from being down together.
    if (m_nFrame % 120 == 0) {
        if (m_nStrafeKey) m_Play->Let(m_nStrafeKey);
        m_nStrafeKey = m_nStrafeKey == plat::DIK_UP ? plat::DIK_DOWN : plat::DIK_UP;
        m_Play->Hold(m_nStrafeKey);
    }
    if (m_nFrame % 300 == 0) {
        if (m_nSideKey) m_Play->Let(m_nSideKey);
        m_nSideKey = m_nSideKey == plat::DIK_LEFT ? plat::DIK_RIGHT : plat::DIK_LEFT;
        m_Play->Hold(m_nSideKey);
    }
    if (HeroShip* hero = Scene().GetHeroShip()) hero->FillHP();
}

int BossFight::Frames(int n, const std::function<void(int)>& each) {
    for (int i = 0; i < n; ++i) {
        Script();
        if (m_bDrawn)
            m_Play->Frame();
        else
            m_Play->Runner().Update();
        ++m_nFrame;
        // The callback gets the count after the step, so the first call after Arrive passes 1. An
        // empty function is skipped, since calling it would throw.
        if (each) each(m_nFrame);
    }
    return n;
}

} // namespace test
