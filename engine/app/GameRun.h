// The shared game object every scene reaches: the framework plus what the scenes share — the
// current player's name and progress, the last game's result on its way to the high scores, the
// play mode and the help flags — and the two player files: "profile\nplay.dat" (who played last)
// and each player's "profile\<name>\save.dat".
#pragma once

#include "engine/app/Framework.h"
#include "engine/app/PlayerData.h"
#include "engine/audio/Sound.h"
#include "engine/core/String.h"
#include "engine/gfx/Font.h"
#include "engine/input/ControlSet.h"
#include "engine/input/InputManager.h"

#include <memory>

// Play modes.
constexpr int GPLAY_MISSION = 1;
constexpr int GPLAY_SURVIVAL = 2;

// The interface sounds and the pieces of music every scene shares.
enum UISoundIndex { UISOUND_CLICK, UISOUND_MOUSE_OVER, UISOUND_REFUSED, kUISoundCount };
enum MusicIndex {
    MUSIC_MAIN_MENU,
    MUSIC_STAGE_DESCRIPTION,
    MUSIC_MISSION_COMPLETE,
    MUSIC_OPENING,
    MUSIC_UNUSED, // never loaded: the scenes that play it stay silent
    kMusicCount
};
// The files start-up loads into them (rows up to MUSIC_UNUSED, which has none).
extern const char* const kSharedMusicFiles[MUSIC_UNUSED];
extern const char* const kUISoundFiles[kUISoundCount];

class GameRun : public Framework {
public:
    // Reads the last player's name.
    GameRun();
    // Writes the last player's name, lets go of the input devices, then destroys the sounds
    // (music first), the key bindings, the name and the framework with its scenes.
    ~GameRun() override;

    // "profile\<player name>", or "" when no player is set.
    String GetProfileFolder() const;
    // Reads "profile\nplay.dat" into m_PlayerName; a name that is not one plain folder name is
    // dropped (the name becomes empty). 0 when the file does not open.
    int LoadLastPlayer();
    // Writes m_PlayerName to "profile\nplay.dat"; 0 when it cannot be written (no "profile").
    int SaveLastPlayer();
    // Writes the record to the player's "save.dat". Without a valid player name nothing is
    // written (0, with a log line); a file that cannot be written ends the game (fatal error).
    int SavePlayerDataToFile(const PlayerData& data);
    // Reads the player's "save.dat" into data; 0 (data untouched) when it is missing, short, or
    // there is no valid player name.
    int LoadPlayerDataFromFile(PlayerData& data);
    int SavePlayerData() { return SavePlayerDataToFile(m_PlayerData); }
    int LoadPlayerData() { return LoadPlayerDataFromFile(m_PlayerData); }

    Font m_Font; // the game font from "Font2.qvf"; destroyed after every other member here

    int m_nResultScore = 0;   // score of the last finished game
    float m_fResultTime = 0;  // its play time in seconds (survival)
    int m_nResultMission = 0; // its mission number
    int m_nPlayMode = GPLAY_MISSION;
    int m_bResultPending = 1;     // the high-score scene enters the last result when it loads
    String m_PlayerName;          // the current player, also the name of the player's folder
    PlayerData m_PlayerData;      // the current player's progress
    int m_bHelpBeforePlay = 0;    // the mission map shows the help scene first
    int m_bSurvivalAfterHelp = 0; // the help scene starts a survival game

    // Keyboard and controllers as the play scene polls them; made at start-up.
    std::unique_ptr<InputManager> m_pInputManager;
    // [0] steers the player; [1] (second pad, W/S/A/D) is set up and nothing reads it.
    ControlSet m_ControlSet[2];
    // Declared after the bindings so that they are destroyed first: music, then these.
    Sound m_UISound[kUISoundCount];
    Sound m_Music[kMusicCount];
};
