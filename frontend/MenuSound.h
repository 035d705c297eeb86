// Music and interface sounds of the menu scenes. Everything plays only while the framework's
// sound switch is on; stopping always works. All of it goes through the game's shared data, so
// a scene run by a plain framework (no GameRun) stays silent.
#pragma once

class GameRun;
class Scene;

// The game's shared data owning the scene, or null.
GameRun* GameRunOf(const Scene& scene);

// Entry `music` of GameRun::m_Music, looping, when the switch is on.
void PlayMenuMusic(GameRun* run, int music);
// Stops it whatever the switch says.
void StopMenuMusic(GameRun* run, int music);
// Entry `sound` of GameRun::m_UISound once, when the switch is on: UISOUND_CLICK before a
// button's action, UISOUND_MOUSE_OVER when the pointer enters a control.
void PlayInterfaceSound(GameRun* run, int sound);
