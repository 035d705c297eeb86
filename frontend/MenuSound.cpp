/*
 * Reaches the game's sound tables through the scene's owner and starts or stops one entry. A null
 * run or an index outside the table is ignored.
 */
#include "frontend/MenuSound.h"

#include "engine/app/GameRun.h"
#include "engine/app/Scene.h"

namespace {

Sound* Entry(Sound* table, int count, int index) {
    // With a count of 4, indexes 0 to 3 pass, while -1 and 4 give null.
    return index >= 0 && index < count ? &table[index] : nullptr;
}

} // namespace

GameRun* GameRunOf(const Scene& scene) {
    return dynamic_cast<GameRun*>(scene.GetOwner());
}

void PlayMenuMusic(GameRun* run, int music) {
    if (!run || !run->m_bSoundOn) return;
    if (Sound* s = Entry(run->m_Music, kMusicCount, music)) s->Play(1);
}

void StopMenuMusic(GameRun* run, int music) {
    if (!run) return;
    if (Sound* s = Entry(run->m_Music, kMusicCount, music)) s->Stop();
}

void PlayInterfaceSound(GameRun* run, int sound) {
    if (!run || !run->m_bSoundOn) return;
    if (Sound* s = Entry(run->m_UISound, kUISoundCount, sound)) s->Play(0);
}
