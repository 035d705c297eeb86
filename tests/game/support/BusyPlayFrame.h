// A busy frame of the real play scene, for the combat benchmark and for the test that holds its
// pixels: the placeholder data set with a background laid out as the generated set's are (the
// water full-screen and opaque, five strips with alpha planes, the light and its drift added),
// mission 1 and its heads-up display, the submarine's laser and an enemy laser standing, and
// 3000 glowing particles (a 32 x 32 soft disc with an alpha plane, drawn additively) topped up
// before every frame.
#pragma once

#include "game/play/ScenePlay.h"
#include "tests/game/support/PlayRunner.h"

namespace test {

class BusyPlayFrame {
public:
    static constexpr int kParticles = 3000;

    // Starts mission 1 (its first frame draws), places the lasers, and sets the random counter
    // to 0, so that the particles fall the same way in every process.
    explicit BusyPlayFrame(int particles = kParticles);

    // Tops the particles up to the count, then one step of 1/60 s of the ships, the bullets
    // and the particles.
    void Simulate();
    // The scene's own drawing of the frame onto the back buffer.
    void Draw() { m_pScene->Render(); }

    ScenePlay& Scene() { return *m_pScene; }
    PlayRunner& Play() { return m_Play; }

private:
    PlayRunner m_Play;
    ScenePlay* m_pScene = nullptr;
    Sprite* m_pGlow = nullptr;
    int m_nParticles;
};

} // namespace test
