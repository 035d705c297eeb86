#include "tests/game/support/BusyPlayFrame.h"

#include "engine/core/Random.h"
#include "engine/gfx/GC.h"
#include "game/effects/Particle.h"
#include "game/ships/HeroShip.h"
#include "game/weapons/Bullet.h"
#include "tools/writers/TgaWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace test {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kGlowFile = "Data\\GLOW32.TGA";

// The background's pictures: the water, opaque and full-screen, and strips 1024 wide with alpha
// planes at the heights and places of the generated set's bands, drawn from x -211 so that their
// rows are cut at both ends of the screen.
struct Strip {
    const char* file;
    int top, height;
};
constexpr const char* kWaterFile = "Data\\BUSY_WATER.TGA";
constexpr const char* kBlankFile = "Data\\BUSY_BLANK.TGA";
constexpr Strip kLight{"Data\\BUSY_LIGHT.TGA", 0, 432};
constexpr Strip kDrift{"Data\\BUSY_DRIFT.TGA", 0, 432};
constexpr Strip kFore{"Data\\BUSY_FORE.TGA", 400, 80};
constexpr Strip kFloor{"Data\\BUSY_FLOOR.TGA", 336, 144};
constexpr Strip kMiddle{"Data\\BUSY_MIDDLE.TGA", 224, 224};
constexpr Strip kFar{"Data\\BUSY_FAR.TGA", 200, 240};
constexpr int kStripWidth = 1024;
constexpr float kStripX = -211.0f;

writers::SprLayer At(const writers::SprPicture& picture, float x, float y) {
    writers::SprLayer layer = writers::StillLayer(picture);
    writers::SetOffsets(layer, {{x, y}}, {0.0f}, false, false);
    return layer;
}

writers::SprPicture Unkeyed(const char* file) {
    writers::SprPicture p;
    p.file = file;
    p.keyFlag = 0;
    return p;
}

// Twelve layers, as play draws them: bands 5 (the water) to 0 (light, added), two layers each;
// the layers a mission without a ceiling leaves blank are a blank picture.
writers::SprSprite Background() {
    using namespace writers;
    const SprPicture blank = Unkeyed(kBlankFile);
    SprPicture waterTop = Unkeyed(kWaterFile);
    waterTop.rect = SprRect{0, 0, 639, 199};
    SprPicture waterLow = Unkeyed(kWaterFile);
    waterLow.rect = SprRect{0, 200, 639, 479};
    const auto strip = [](const Strip& st) {
        return At(Unkeyed(st.file), kStripX, static_cast<float>(st.top));
    };
    SprAction sea;
    sea.name = "SEA";
    sea.layers = {strip(kLight), strip(kDrift),   strip(kFore),         At(blank, 0, 0),
                  strip(kFloor), At(blank, 0, 0), strip(kMiddle),       At(blank, 0, 0),
                  strip(kFar),   At(blank, 0, 0), At(waterLow, 0, 200), At(waterTop, 0, 0)};
    SprSprite s;
    s.name = "BG01";
    s.actions.push_back(std::move(sea));
    return s;
}

// The glow row: three actions showing the disc.
PlayDataSpec Spec() {
    using namespace writers;
    PlayDataSpec spec;
    SprPicture disc;
    disc.file = kGlowFile;
    SprSprite glow;
    glow.name = "BUBBLE01";
    for (int i = 0; i < 3; ++i)
        glow.actions.push_back(SingleLayerAction("A" + std::to_string(i), StillLayer(disc)));
    spec.sprites[SPR_BUBBLE01] = glow;
    spec.backgrounds[1] = Background();
    return spec;
}

void WriteTgaFile(const std::filesystem::path& folder, const char* gamePath,
                  const writers::RgbaImage& img, int bpp) {
    writers::TgaOptions tga;
    tga.bpp = bpp;
    SaveGameFile(folder, gamePath, writers::WriteTga(img, tga));
}

uint8_t Byte(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// A strip whose alpha the shape gives for each pixel (0 to 255), in a colour that darkens
// downwards; integer arithmetic only, so that every machine paints the same pixels.
template <class Shape>
void WriteStrip(const std::filesystem::path& folder, const Strip& st, writers::Rgba colour,
                Shape&& alpha) {
    writers::RgbaImage img(kStripWidth, st.height);
    for (int y = 0; y < st.height; ++y)
        for (int x = 0; x < kStripWidth; ++x) {
            const int shade = 255 - 96 * y / st.height;
            img.At(x, y) = writers::Rgba{Byte(colour.r * shade / 255), Byte(colour.g * shade / 255),
                                         Byte(colour.b * shade / 255), Byte(alpha(x, y))};
        }
    WriteTgaFile(folder, st.file, img, 32);
}

// A ridge line: a triangle wave of the column with a soft edge of `soft` rows above it.
int Ridge(int x, int y, int base, int amplitude, int period, int soft) {
    const int phase = x % period;
    const int tri = phase < period / 2 ? phase : period - phase;
    const int line = base - amplitude * 2 * tri / period;
    return (y - line + soft) * 255 / soft;
}

void WriteBackground(const std::filesystem::path& folder) {
    writers::RgbaImage water(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            water.At(x, y) = writers::Rgba{Byte(10 + y / 24), Byte(40 + y / 6 - (x / 40) % 3),
                                           Byte(90 + y / 5), 255};
    WriteTgaFile(folder, kWaterFile, water, 24);
    WriteTgaFile(folder, kBlankFile, writers::RgbaImage(16, 16, writers::Rgba{0, 0, 0, 0}), 32);
    WriteStrip(folder, kFar, {40, 70, 110, 255},
               [](int x, int y) { return Ridge(x, y, 120, 90, 256, 8); });
    WriteStrip(folder, kMiddle, {50, 80, 90, 255},
               [](int x, int y) { return Ridge(x + 77, y, 130, 70, 180, 6); });
    WriteStrip(folder, kFloor, {120, 110, 80, 255},
               [](int x, int y) { return Ridge(x, y, 84, 20, 96, 4); });
    // Rocks in front: a block every 160 columns, soft at its sides.
    WriteStrip(folder, kFore, {60, 50, 40, 255}, [](int x, int y) {
        const int c = x % 160;
        return c < 48 && y > 30 + c % 7 ? std::min(c, 48 - c) * 32 : 0;
    });
    // Light: slanted rays of low alpha; drift: a sparse grid of specks.
    WriteStrip(folder, kLight, {200, 230, 255, 255},
               [](int x, int y) { return ((x + y / 2) % 96) < 24 ? 40 - y / 12 : 0; });
    WriteStrip(folder, kDrift, {230, 240, 255, 255},
               [](int x, int y) { return (x % 37 < 2 && y % 29 < 2) ? 160 : 0; });
}

// A 32 x 32 blue disc whose alpha falls from the centre to 0 at the rim.
void WriteGlow(const std::filesystem::path& folder) {
    writers::RgbaImage img(32, 32, writers::Rgba{0, 0, 0, 0});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - 16.0f,
                                       static_cast<float>(y) + 0.5f - 16.0f) /
                            16.0f;
            if (d < 1.0f)
                img.At(x, y) = writers::Rgba{40, 90, 160, static_cast<uint8_t>(255 * (1.0f - d))};
        }
    WriteTgaFile(folder, kGlowFile, img, 32);
}

} // namespace

BusyPlayFrame::BusyPlayFrame(int particles) : m_Play(Spec()), m_nParticles(particles) {
    WriteGlow(m_Play.Folder());
    WriteBackground(m_Play.Folder());
    m_Play.StartMission(1);
    m_pScene = &m_Play.Scene();
    HeroShip& hero = *m_pScene->GetHeroShip();
    hero.m_fGunAngle = 80.0f;
    auto* beam = static_cast<HeroLaser*>(
        m_pScene->AddBullet(BL_HEROLASER1, 11, hero.GetMuzzlePos(), 80.0f, 0.0f, 0.0f, 0.0f, 1, 0));
    beam->m_nSide = BULLET_SIDE_HERO;
    beam->m_pOwnerShip = &hero;
    beam->m_fBeamDuration = 1e9f;
    auto* laser = static_cast<EnemyLaser*>(
        m_pScene->AddBullet(BL_ENLASER2, 12, {600, 100}, 225.0f, 0.0f, 0.0f, 0.0f, 1, 0));
    laser->m_vStart = Vector2{650, 50};
    laser->m_fMaxLength = 500.0f;
    m_pGlow = m_pScene->GetSprite(SPR_BUBBLE01);
    SetRandomCounter(0);
}

void BusyPlayFrame::Simulate() {
    while (m_pScene->m_Particles.GetCount() < m_nParticles) {
        const float x = RandomFloat(0, 640);
        const float y = RandomFloat(0, 420);
        Particle* p = m_pScene->AddParticle(PARTICLE_MOVE, m_pGlow, 13, {x, y}, 0.0f, 20.0f, 0.0f,
                                            0.0f, 1, 1.0f, 2.0f);
        p->m_nBlendMode = GC_BLEND_ADDITIVE;
    }
    m_pScene->ProcessShip(kDt);
    m_pScene->ProcessMissile(kDt);
    m_pScene->ProcessParticle(kDt);
}

} // namespace test
