// The main menu, the hub of the front end: its page leads to the high scores, the options, a
// change of player, the credits, leaving the program and play; play opens the play-mode dialog
// (new game, survival, help) and new game the continue dialog (continue the saved campaign or
// start it anew). The option dialog sets the sound switch and stores it in "Data\Sound.dat".
//
// States: 0 fade-in -> 2 fade-down -> 1 main (the only state in which the controls react) ->
// 3 fade-out -> the chosen scene. The container's children, the last drawn on top and first to
// take the mouse: main page, option dialog, play-mode dialog, exit dialog, continue dialog.
#pragma once

#include "engine/core/String.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuScene.h"
#include "frontend/MenuStates.h"

#include <vector>

class Dialog;
class GameRun;
class Sprite;
class SpriteCheckBox;
class SpriteDialog;
class StaticText;
class Window;

class SceneMainMenu : public MenuScene {
public:
    static constexpr const char* kMenuFile = "data\\mainmenu.gan";
    static constexpr const char* kOptionFile = "data\\Option.gan";
    static constexpr const char* kPlayModeFile = "data\\PlayMode.gan";
    static constexpr const char* kContinueFile = "data\\Continue.gan";
    static constexpr int kOptionFrameSprite = 13; // the option dialog's frame, by index

    enum State { STATE_FADE_IN = 0, STATE_MAIN = 1, STATE_FADE_DOWN = 2, STATE_FADE_OUT = 3 };
    enum Balloon { BALLOON_NONE = 0, BALLOON_CAMPAIGN = 1, BALLOON_SURVIVAL = 2 };

    // Control ids: the page or dialog in the high word, the control in the low word.
    enum Id {
        ID_MAIN_PAGE = 0x10000,
        ID_HIGH_SCORES = 0x10001,
        ID_OPTIONS = 0x10002,
        ID_CHANGE_PLAYER = 0x10003,
        ID_EXIT = 0x10004,
        ID_CREDITS = 0x10005,
        ID_PLAY = 0x20001,
        ID_SOUND_ON = 0x20003,
        ID_SOUND_OFF = 0x20004,
        ID_OPTION_BACK = 0x20005,
        ID_EXIT_DIALOG = 0x30000,
        ID_EXIT_YES = 0x30001,
        ID_EXIT_NO = 0x30002,
        ID_CONTINUE = 0x50001,
        ID_NEW_CAMPAIGN = 0x50002,
        ID_CONTINUE_BACK = 0x50003,
        ID_CONTINUE_DIALOG = 0x50004,
        ID_OPTION_DIALOG = 0x50005,
        ID_PLAY_MODE_DIALOG = 0x60001,
        ID_NEW_GAME = 0x60002,
        ID_SURVIVAL = 0x60003,
        ID_HELP = 0x60004,
        ID_CANCEL = 0x60005,
        ID_NAME = 0x70001,
    };

    SceneMainMenu();
    ~SceneMainMenu() override;
    using MenuScene::Render;

    // Starts at the fade-in, loads the four collections and the cursor, builds every dialog and
    // control, starts the menu music when the switch is on. 1.
    int Load() override;
    // Clears the collections, frees the cursor, stops the music, deletes every control. 1.
    int Unload() override;
    // The state's update: the controls take input only in the main state. 1.
    int ProcessScene(float dt, int paused) override;
    // The state's pictures; in the main state the controls, the balloon and the cursor. 1.
    int Render() override;
    // The table of the menu's events, then the container's own. The container's result.
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    void BuildMainButtons();
    void BuildOptionDialog();
    void BuildPlayModeDialog();
    void BuildExitDialog();
    void SetMainPageEnabled(int enabled);
    void SetPlayButtonsEnabled(int enabled);

    int GetState() const { return m_nState; }
    float GetStateTime() const { return m_fStateTime; }
    int GetBalloon() const { return m_nBalloon; }
    const String& GetPendingScene() const { return m_PendingScene; }

private:
    int Event0(float dt); // fade-in
    int Event1(float dt); // main
    int Event2(float dt); // fade-down
    int Event3(float dt); // fade-out
    int Render0();
    int Render1();
    int Render2();
    int Render3();
    static const MenuStateTable<SceneMainMenu> kStates;

    // Next scene, state time 0, state 3.
    void FadeOutTo(const char* scene);
    // Mission 1, score 0, the new player's money, every level 0, both help flags 0.
    void ResetPlayerData(GameRun& run);
    // The option dialog's back: the switch from the boxes, the music, the file.
    void ApplySoundSwitch();
    void BuildContinueDialog();
    void DrawBalloon(Gf2D& gf);
    // Whether the id is one of the controls of the event table.
    static bool IsOwnControl(int id);

    float m_fStateTime = 0;
    SpriteCollection m_MenuCollection;
    SpriteCollection m_OptionCollection;
    Sprite* m_pBackground = nullptr;
    Sprite* m_pSmallFrame = nullptr;
    Sprite* m_pFadeIn = nullptr;
    Sprite* m_pFadeOut = nullptr;
    Sprite* m_pFadeDown = nullptr;
    Sprite* m_pOptionLayout = nullptr;
    SpriteCollection m_ContinueCollection;
    SpriteDialog* m_pContinueDialog = nullptr;
    SpriteDialog* m_pOptionDialog = nullptr;
    SpriteCheckBox* m_pSoundOnBox = nullptr;
    SpriteCheckBox* m_pSoundOffBox = nullptr;
    SpriteCollection m_PlayModeCollection;
    Sprite* m_pPlayModeLayout = nullptr;
    StaticText* m_pNameText = nullptr;
    int m_nState = STATE_FADE_IN;
    int m_nBalloon = BALLOON_NONE;
    String m_PendingScene;
    std::vector<Window*> m_PlayButtons;
    SpriteDialog* m_pExitDialog = nullptr;
    SpriteDialog* m_pPlayModeDialog = nullptr;
    Dialog* m_pMainPage = nullptr;
};
