/*
 * Runs the main menu: a page of buttons, four dialogs over it and a fade on either side. Load
 * fills the collections and looks up the layout sprites first, because the builders take positions
 * and pictures from them. ProcessScene and Render then pick a function by m_nState, and all states
 * share the clock m_fStateTime. Clicks arrive in OnEvent, which opens and closes dialogs by
 * showing and enabling windows, prepares the GameRun for the chosen kind of play, or calls
 * FadeOutTo. Event3 hands the stored name to m_NextScene when the fade-out is over.
 */
#include "frontend/SceneMainMenu.h"

#include "engine/app/GameRun.h"
#include "frontend/MenuControls.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "frontend/SoundSwitchFile.h"
#include "gui/Dialog.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteCheckBox.h"
#include "gui/SpriteDialog.h"
#include "gui/StaticText.h"

#include <algorithm>

namespace {

// Where the player's name is written on the main page, and how.
const Vector2 kNamePos(227, 408);
const Vector2 kNameSize(100, 15);
constexpr int kNameAlign = 13; // left, vertically centred

} // namespace

// Indexed by the state number, so the entries must stay in the order of the State enum. The
// playing order differs: 0, 2, 1, 3.
const MenuStateTable<SceneMainMenu> SceneMainMenu::kStates = {
    {&SceneMainMenu::Event0, &SceneMainMenu::Event1, &SceneMainMenu::Event2,
     &SceneMainMenu::Event3},
    {&SceneMainMenu::Render0, &SceneMainMenu::Render1, &SceneMainMenu::Render2,
     &SceneMainMenu::Render3},
};

SceneMainMenu::SceneMainMenu() = default;

SceneMainMenu::~SceneMainMenu() = default;

// The order of the steps matters. The sprites looked up here feed the builders, so a lookup moved
// below its builder would leave that dialog without a frame or layout. The dialogs are also added
// in stacking order, with the continue dialog last because it opens over the play-mode dialog.
int SceneMainMenu::Load() {
    m_nState = STATE_FADE_IN;
    m_fStateTime = 0;
    m_Cursor.m_vMousePos = Vector2(0, 0);
    m_nBalloon = BALLOON_NONE;
    m_PendingScene.Empty();
    m_PlayButtons.clear();

    Framework* fw = GetFramework();
    ImageCache* cache = fw ? &fw->m_ImageCache : nullptr;
    for (SpriteCollection* c :
         {&m_MenuCollection, &m_OptionCollection, &m_PlayModeCollection, &m_ContinueCollection})
        c->SetImageCache(cache);
    // A collection that does not load is logged and stays empty; what it lacks draws nothing.
    m_MenuCollection.LoadFromFile(kMenuFile);
    m_pFadeIn = m_MenuCollection.FindSprite("FADE_IN");
    m_pFadeOut = m_MenuCollection.FindSprite("FADE_OUT");
    m_pFadeDown = m_MenuCollection.FindSprite("FADE_DOWN");
    m_OptionCollection.LoadFromFile(kOptionFile);
    m_pOptionLayout = m_OptionCollection.FindSprite("POSITION");
    m_PlayModeCollection.LoadFromFile(kPlayModeFile);
    m_pPlayModeLayout = m_PlayModeCollection.FindSprite("BG_POS");
    m_pBackground = m_MenuCollection.FindSprite("BG1");
    LoadCursor();
    m_ContinueCollection.LoadFromFile(kContinueFile);
    // Needed before BuildExitDialog, which uses this sprite as its frame.
    m_pSmallFrame = m_MenuCollection.FindSprite("DIALOG_SMALL");

    m_pMainPage = AddPageDialog(*this, m_MenuCollection, ID_MAIN_PAGE, "DIALOG_EMPTY");
    BuildMainButtons();
    BuildOptionDialog();
    BuildPlayModeDialog();
    PlayMenuMusic(GetGameRun(), MUSIC_MAIN_MENU);
    if (m_pMainPage) {
        // Play belongs to the main page like the other buttons, but is also kept in m_PlayButtons
        // so that it can be switched apart from the page. It takes layer 5 of the layout;
        // BuildMainButtons uses 0 to 4.
        Window* play = AddSpriteButton(
            *m_pMainPage, m_MenuCollection, ID_PLAY, "BUTTON_PLAY_MODE1_NORMAL",
            "BUTTON_PLAY_MODE1_OVER", "BUTTON_PLAY_MODE1_CLICK",
            LayoutLayer(m_MenuCollection, "MENU", "POS", 5), &kMenuButtonPressOffset);
        if (play) m_PlayButtons.push_back(play);
    }
    BuildExitDialog();
    BuildContinueDialog();
    m_Cursor.m_nAction = MenuCursor::kArrow;
    return 1;
}

// The layer column chooses the position within action "POS" of the sprite "MENU"; the order of the
// rows sets the order in which the buttons become children of the page. Without a main page
// nothing is built, and m_pNameText stays null, which Render1 tests for.
void SceneMainMenu::BuildMainButtons() {
    if (!m_pMainPage) return;
    struct Row {
        int id;
        const char* normal;
        const char* over;
        const char* click;
        int layer;
    };
    static const Row kRows[] = {
        {ID_HIGH_SCORES, "BUTTON_HIGH_SCORE_NORMAL", "BUTTON_HIGH_SCORE_OVER",
         "BUTTON_HIGH_SCORE_CLICK", 0},
        {ID_OPTIONS, "BUTTON_OPTION_NORMAL", "BUTTON_OPTION_OVER", "BUTTON_OPTION_CLICK", 1},
        {ID_CHANGE_PLAYER, "BUTTON_CHANGE_NORMAL", "BUTTON_CHANGE_OVER", "BUTTON_CHANGE_CLICK", 2},
        {ID_EXIT, "BUTTON_EXIT_NORMAL", "BUTTON_EXIT_OVER", "BUTTON_EXIT_CLICK", 3},
    };
    for (const Row& r : kRows)
        AddSpriteButton(*m_pMainPage, m_MenuCollection, r.id, r.normal, r.over, r.click,
                        LayoutLayer(m_MenuCollection, "MENU", "POS", r.layer),
                        &kMenuButtonPressOffset);
    const GameRun* run = GetGameRun();
    // The text given here is a first value; Render1 copies the player's name into the control
    // again in each frame of the main state.
    m_pNameText = AddStaticText(*m_pMainPage, ID_NAME, kNamePos, kNameSize,
                                run ? run->m_PlayerName : String(), kNameAlign);
    AddSpriteButton(*m_pMainPage, m_MenuCollection, ID_CREDITS, "BUTTON_CREDIT_NORMAL",
                    "BUTTON_CREDIT_OVER", "BUTTON_CREDIT_CLICK",
                    LayoutLayer(m_MenuCollection, "MENU", "POS", 4), &kMenuButtonPressOffset);
}

// Without a frame dialog the two box pointers stay null, and the code that reads them tests for
// that. The positions come from m_pOptionLayout, so Load has to look it up first.
void SceneMainMenu::BuildOptionDialog() {
    Sprite* frame = m_OptionCollection.GetSprite(kOptionFrameSprite);
    m_pOptionDialog =
        AddSpriteDialog(*this, ID_OPTION_DIALOG, frame, LayoutLayer(frame, 1, 0), 0, 1);
    if (!m_pOptionDialog) return;
    const Framework* fw = GetFramework();
    // The boxes start as opposites: with the sound on, on is 1 and the second box gets 1 - 1 = 0;
    // with it off they get 0 and 1. A missing framework counts as off.
    const int on = fw && fw->m_bSoundOn ? 1 : 0;
    m_pSoundOnBox =
        AddSpriteCheckBox(*m_pOptionDialog, m_OptionCollection, ID_SOUND_ON, "NORMAL_ON",
                          "HILIGHT_ON", "PRESS_ON", LayoutLayer(m_pOptionLayout, "POS", 0), on);
    m_pSoundOffBox = AddSpriteCheckBox(*m_pOptionDialog, m_OptionCollection, ID_SOUND_OFF,
                                       "NORMAL_OFF", "HILIGHT_OFF", "PRESS_OFF",
                                       LayoutLayer(m_pOptionLayout, "POS", 1), 1 - on);
    AddSpriteButton(*m_pOptionDialog, m_OptionCollection, ID_OPTION_BACK, "NORMAL_BACK",
                    "HILIGHT_BACK", "PRESS_BACK", LayoutLayer(m_pOptionLayout, "POS", 2));
}

void SceneMainMenu::BuildPlayModeDialog() {
    m_pPlayModeDialog = AddSpriteDialog(*this, m_PlayModeCollection, ID_PLAY_MODE_DIALOG,
                                        "BACKGROUND", LayoutLayer(m_pPlayModeLayout, "POS", 5), 0);
    if (!m_pPlayModeDialog) return;
    struct Row {
        int id;
        const char* normal;
        const char* on;
        const char* press;
        int layer;
    };
    // The last column is the layer in the layout, not the row number: help stands third here but
    // takes layer 3, and cancel stands fourth but takes layer 2.
    static const Row kRows[] = {
        {ID_NEW_GAME, "NEWGAME_NORMAL", "NEWGAME_ON", "NEWGAME_PRESS", 0},
        {ID_SURVIVAL, "SURVIVAL_NORMAL", "SURVIVAL_ON", "SURVIVAL_PRESS", 1},
        {ID_HELP, "HELP_NORMAL", "HELP_ON", "HELP_PRESS", 3},
        {ID_CANCEL, "CANCEL_NORMAL", "CANCEL_ON", "CANCEL_PRESS", 2},
    };
    for (const Row& r : kRows)
        AddSpriteButton(*m_pPlayModeDialog, m_PlayModeCollection, r.id, r.normal, r.on, r.press,
                        LayoutLayer(m_pPlayModeLayout, "POS", r.layer));
}

// Shares the menu collection with the main page: the frame is m_pSmallFrame, while the places of
// the dialog and its two buttons come from "DIALOG_SMALL_POS". It starts hidden and is shown by a
// click on ID_EXIT.
void SceneMainMenu::BuildExitDialog() {
    const Sprite* layout = m_MenuCollection.FindSprite("DIALOG_SMALL_POS");
    m_pExitDialog = AddSpriteDialog(*this, ID_EXIT_DIALOG, m_pSmallFrame,
                                    LayoutPlace::Corner(ActionOf(layout, "DLG_POS")), 0);
    if (!m_pExitDialog) return;
    AddSpriteButton(*m_pExitDialog, m_MenuCollection, ID_EXIT_YES, "BUTTON_YES_NORMAL",
                    "BUTTON_YES_OVER", "BUTTON_YES_CLICK", LayoutLayer(layout, "POS", 0));
    AddSpriteButton(*m_pExitDialog, m_MenuCollection, ID_EXIT_NO, "BUTTON_NO_NORMAL",
                    "BUTTON_NO_OVER", "BUTTON_NO_CLICK", LayoutLayer(layout, "POS", 1));
}

// In this collection each button has an action of its own in "POSITION" (0, 1 and 2, layer 0 in
// each), unlike the other dialogs, which use the layers of one action "POS".
void SceneMainMenu::BuildContinueDialog() {
    Sprite* frame = m_ContinueCollection.FindSprite("DIALOG");
    m_pContinueDialog =
        AddSpriteDialog(*this, ID_CONTINUE_DIALOG, frame, LastLayer(ActionOf(frame, 1)), 0);
    if (!m_pContinueDialog) return;
    const Sprite* layout = m_ContinueCollection.FindSprite("POSITION");
    AddSpriteButton(*m_pContinueDialog, m_ContinueCollection, ID_CONTINUE, "NORMAL_CONTINUE",
                    "HILIGHT_CONTINUE", "PRESS_CONTINUE", LayoutLayer(layout, 0, 0));
    AddSpriteButton(*m_pContinueDialog, m_ContinueCollection, ID_NEW_CAMPAIGN, "NORMAL_NEWGAME",
                    "HILIGHT_NEWGAME", "PRESS_NEWGAME", LayoutLayer(layout, 1, 0));
    AddSpriteButton(*m_pContinueDialog, m_ContinueCollection, ID_CONTINUE_BACK, "NORMAL_EXIT",
                    "HILIGHT_EXIT", "PRESS_EXIT", LayoutLayer(layout, 2, 0));
}

// The sprite pointers refer into the collections and the control pointers to children of this
// scene. Both are set to null once their owners have let go of them, so that a later Load starts
// from nothing and the null tests elsewhere keep their meaning.
int SceneMainMenu::Unload() {
    m_MenuCollection.Clear();
    m_OptionCollection.Clear();
    m_PlayModeCollection.Clear();
    m_ContinueCollection.Clear();
    m_pBackground = m_pSmallFrame = m_pFadeIn = m_pFadeOut = m_pFadeDown = nullptr;
    m_pOptionLayout = m_pPlayModeLayout = nullptr;
    UnloadCursor();
    StopMenuMusic(GetGameRun(), MUSIC_MAIN_MENU);
    DeleteAllChildren();
    m_pMainPage = nullptr;
    m_pOptionDialog = m_pPlayModeDialog = m_pExitDialog = m_pContinueDialog = nullptr;
    m_pSoundOnBox = m_pSoundOffBox = nullptr;
    m_pNameText = nullptr;
    m_PlayButtons.clear();
    return 1;
}

void SceneMainMenu::SetMainPageEnabled(int enabled) {
    if (m_pMainPage) m_pMainPage->SetEnabled(enabled);
}

// Load puts the play button into the list when there is a main page; otherwise the list is empty
// and the call does nothing.
void SceneMainMenu::SetPlayButtonsEnabled(int enabled) {
    for (Window* w : m_PlayButtons) w->SetEnabled(enabled);
}

// --- Frames -----------------------------------------------------------------------------------

int SceneMainMenu::ProcessScene(float dt, int paused) {
    // A pause stops the whole state machine: no clock, no controls and no change of state until it
    // ends.
    if (paused) return 1;
    return RunStateUpdate(*this, kStates, m_nState, dt);
}

// A click handled in ProcessControls can run FadeOutTo, which sets the time to 0 and the state to
// 3. The remaining lines still run in that frame, so the fade-out then begins at dt, for example
// 0.02 s, and not at exactly 0.
int SceneMainMenu::Event1(float dt) {
    ProcessControls(dt); // the events may already leave the state
    ReadMouse();
    m_fStateTime += dt;
    return 1;
}

// The fade-in leads to the fade-down, not straight to the main state. EndTimedState starts the
// shared clock again when the action is over, so the next state counts from its own beginning.
int SceneMainMenu::Event0(float dt) {
    m_fStateTime += dt;
    if (EndTimedState(ActionOf(m_pFadeIn, 0), m_fStateTime)) m_nState = STATE_FADE_DOWN;
    return 1;
}

int SceneMainMenu::Event2(float dt) {
    m_fStateTime += dt;
    if (EndTimedState(ActionOf(m_pFadeDown, 0), m_fStateTime)) m_nState = STATE_MAIN;
    return 1;
}

// The next scene is named here and not at the click, so the fade-out plays to its end first. The
// state does not change afterwards, and Render goes on choosing the fade-out.
int SceneMainMenu::Event3(float dt) {
    m_fStateTime += dt;
    if (TimedStateEnds(ActionOf(m_pFadeOut, 0), m_fStateTime)) m_NextScene = m_PendingScene;
    return 1;
}

int SceneMainMenu::Render() {
    return RunStateRender(*this, kStates, m_nState);
}

int SceneMainMenu::Render0() {
    if (Framework* fw = GetFramework()) DrawScreenSprite(fw->m_Gf2D, m_pFadeIn, m_fStateTime);
    return 1;
}

int SceneMainMenu::Render2() {
    if (Framework* fw = GetFramework()) {
        // The background runs at twice the state time, as it does in Render1: at 1.5 s its frame
        // for 3.0 s is drawn. Both places need the same factor to keep one pace across the change
        // of state.
        DrawScreenSprite(fw->m_Gf2D, m_pBackground, 2 * m_fStateTime);
        DrawScreenSprite(fw->m_Gf2D, m_pFadeDown, m_fStateTime);
    }
    return 1;
}

int SceneMainMenu::Render3() {
    if (Framework* fw = GetFramework()) DrawScreenSprite(fw->m_Gf2D, m_pFadeOut, m_fStateTime);
    return 1;
}

// The order of the calls is the stacking order: background, controls, balloon, cursor. The name is
// set after the controls are drawn, so a changed name appears in the next frame.
int SceneMainMenu::Render1() {
    Framework* fw = GetFramework();
    if (!fw) return 1;
    DrawScreenSprite(fw->m_Gf2D, m_pBackground, 2 * m_fStateTime);
    DrawControls();
    DrawBalloon(fw->m_Gf2D);
    if (m_pNameText)
        if (const GameRun* run = GetGameRun()) m_pNameText->SetText(run->m_PlayerName);
    DrawCursor(m_fStateTime);
    return 1;
}

// The balloon is placed by subtracting its size from the mouse position. With bounds of 120 by 40
// and the mouse at (300, 200) it is drawn at (180, 160). Without a balloon, its action or its
// bounds, nothing is drawn.
void SceneMainMenu::DrawBalloon(Gf2D& gf) {
    const char* sprite = nullptr;
    const char* action = nullptr;
    if (m_nBalloon == BALLOON_CAMPAIGN) {
        sprite = "CLASSIC";
        action = "BALLON_CLASSIC";
    } else if (m_nBalloon == BALLOON_SURVIVAL) {
        sprite = "SURVIVAL";
        action = "BALLON_SURVIVAL";
    } else {
        return;
    }
    const SpriteAction* balloon = FindSpriteAction(m_PlayModeCollection, sprite, action);
    Rect b;
    if (!balloon || !ActionBounds(balloon, b, m_fStateTime)) return;
    // It hangs above and to the left of the cursor.
    const Vector2& mouse = m_Cursor.m_vMousePos;
    balloon->Render(gf,
                    Vector2(mouse.x - static_cast<float>(b.GetWidth()),
                            mouse.y - static_cast<float>(b.GetHeight())),
                    m_fStateTime);
}

// --- Events -----------------------------------------------------------------------------------

bool SceneMainMenu::IsOwnControl(int id) {
    // OnEvent asks this before it handles a click. A new button needs a case here as well as in
    // the switch of OnEvent; with the second alone its click would go to the base class before
    // reaching that switch. The ids of the page, the dialogs and the name text are left out
    // because they have no action of their own.
    switch (id) {
    case ID_HIGH_SCORES:
    case ID_OPTIONS:
    case ID_CHANGE_PLAYER:
    case ID_EXIT:
    case ID_CREDITS:
    case ID_PLAY:
    case ID_SOUND_ON:
    case ID_SOUND_OFF:
    case ID_OPTION_BACK:
    case ID_EXIT_YES:
    case ID_EXIT_NO:
    case ID_CONTINUE:
    case ID_NEW_CAMPAIGN:
    case ID_CONTINUE_BACK:
    case ID_NEW_GAME:
    case ID_SURVIVAL:
    case ID_HELP:
    case ID_CANCEL:
        return true;
    default:
        return false;
    }
}

// Does not change the scene itself: the name waits in m_PendingScene until Event3 finds the
// fade-out over. Since the controls are processed in the main state alone, no further click is
// taken during the fade.
void SceneMainMenu::FadeOutTo(const char* scene) {
    m_PendingScene = scene;
    m_fStateTime = 0;
    m_nState = STATE_FADE_OUT;
}

// Clears both help flags too, so a caller that wants one of them set has to do so after this call.
// The play mode is left as it is.
void SceneMainMenu::ResetPlayerData(GameRun& run) {
    run.m_PlayerData.Reset();
    run.m_bHelpBeforePlay = 0;
    run.m_bSurvivalAfterHelp = 0;
}

// An event passes four stages: it is noted for the base class, it may change the balloon, it may
// settle the two sound boxes, and a click on one of the menu's own controls runs its case.
// Whatever happens, the event ends in MenuScene::OnEvent, whose result is returned.
int SceneMainMenu::OnEvent(int id, int event, intptr_t a, intptr_t b) {
    NoteControlEvent(id, event, IsOwnControl(id));
    GameRun* run = GetGameRun();

    // Entering and leaving the play modes shows and hides their balloons. Children are processed
    // last to first, so one button's ENTER and its neighbour's LEAVE come in either order within
    // a frame: a LEAVE takes away only the leaving button's own balloon.
    if (id == ID_NEW_GAME || id == ID_SURVIVAL) {
        const int own = id == ID_NEW_GAME ? BALLOON_CAMPAIGN : BALLOON_SURVIVAL;
        if (event == GUIEVENT_ENTER) m_nBalloon = own;
        // Moving from new game to survival with the ENTER first: the balloon becomes 2, and the
        // LEAVE of new game, whose own is 1, finds 2 and changes nothing. With the LEAVE first it
        // goes from 1 to 0 and then to 2.
        if (event == GUIEVENT_LEAVE && m_nBalloon == own) m_nBalloon = BALLOON_NONE;
    }

    if (event == GUIEVENT_CHECK_TOGGLE && m_pSoundOnBox && m_pSoundOffBox) {
        // The two boxes act as one choice; ticking plays no sound.
        if (id == ID_SOUND_ON || id == ID_SOUND_OFF) {
            // Both boxes are set from the id and not from their toggled values, so clicking the
            // box that is already ticked leaves it ticked. The sound itself does not change before
            // ApplySoundSwitch runs.
            m_pSoundOnBox->m_bChecked = id == ID_SOUND_ON ? 1 : 0;
            m_pSoundOffBox->m_bChecked = id == ID_SOUND_OFF ? 1 : 0;
        }
    }

    if (event != GUIEVENT_BUTTON_CLICK || !IsOwnControl(id))
        return MenuScene::OnEvent(id, event, a, b);
    // The option dialog's back plays its click after the switch is applied, if at all.
    if (id != ID_OPTION_BACK) PlayClick();

    switch (id) {
    case ID_HIGH_SCORES:
        if (run) run->m_bResultPending = 0; // nothing is entered into the tables
        FadeOutTo("SCENE_HIGH_SCORE");
        break;
    case ID_OPTIONS:
        // The page stays visible but disabled beneath the dialog; ApplySoundSwitch enables it
        // again.
        SetMainPageEnabled(0);
        if (m_pOptionDialog) m_pOptionDialog->SetVisible(1);
        break;
    case ID_CHANGE_PLAYER:
        FadeOutTo("SCENE_SELECT_PROFILE");
        break;
    case ID_EXIT:
        if (m_pExitDialog) {
            m_pExitDialog->SetEnabled(1);
            m_pExitDialog->SetVisible(1);
        }
        SetMainPageEnabled(0);
        break;
    case ID_CREDITS:
        FadeOutTo("SCENE_CREDIT");
        break;
    case ID_EXIT_YES:
        if (m_pExitDialog) {
            m_pExitDialog->SetEnabled(0);
            m_pExitDialog->SetVisible(0);
        }
        if (run) run->SaveLastPlayer();
        FadeOutTo("Exit"); // no scene has this name: the program ends after the fade
        break;
    case ID_EXIT_NO:
        if (m_pExitDialog) {
            m_pExitDialog->SetEnabled(0);
            m_pExitDialog->SetVisible(0);
        }
        SetMainPageEnabled(1);
        break;
    case ID_PLAY:
        // Mission is set as soon as the dialog opens; a click on survival replaces it.
        if (run) run->m_nPlayMode = GPLAY_MISSION;
        SetMainPageEnabled(0);
        if (m_pPlayModeDialog) m_pPlayModeDialog->SetVisible(1);
        SetPlayButtonsEnabled(0);
        break;
    case ID_NEW_GAME:
        // Cleared here because the click leads away from the button; the balloon must not depend
        // on a LEAVE event to disappear.
        m_nBalloon = BALLOON_NONE;
        if (run) run->m_nPlayMode = GPLAY_MISSION;
        // The play-mode dialog is disabled but stays visible behind the continue dialog;
        // ID_CONTINUE_BACK enables it again.
        if (m_pPlayModeDialog) m_pPlayModeDialog->SetEnabled(0);
        if (m_pContinueDialog) m_pContinueDialog->SetVisible(1);
        break;
    case ID_SURVIVAL:
        m_nBalloon = BALLOON_NONE;
        if (run) {
            run->m_nPlayMode = GPLAY_SURVIVAL;
            ResetPlayerData(*run);
            // Must follow ResetPlayerData, which sets this flag to 0.
            run->m_bSurvivalAfterHelp = 1;
        }
        FadeOutTo("SCENE_HELP");
        break;
    case ID_HELP:
        FadeOutTo("SCENE_HELP"); // no flag: the help page returns here
        break;
    case ID_CANCEL:
        if (m_pPlayModeDialog) m_pPlayModeDialog->SetVisible(0);
        SetMainPageEnabled(1);
        SetPlayButtonsEnabled(1);
        break;
    // FadeOutTo only stores the name and the state, so the record is ready before the first frame
    // of the fade. When loading fails, the campaign starts anew as with ID_NEW_CAMPAIGN, with help
    // before play. The mission is then capped: if kLastMissionNumber were 20, a stored 25 would
    // become 19 and a stored 7 would stay 7.
    case ID_CONTINUE:
        FadeOutTo("SCENE_UPGRADE");
        if (run) {
            // A fresh record first: a save that is cut short or missing must not leave the
            // previous player's money or levels behind.
            run->m_PlayerData.Reset();
            if (!run->LoadPlayerData()) {
                ResetPlayerData(*run);
                run->m_bHelpBeforePlay = 1;
            }
            // A stored mission past the last one (a won campaign is never saved) has no map.
            run->m_PlayerData.m_nMission =
                std::min(run->m_PlayerData.m_nMission, kLastMissionNumber - 1);
        }
        break;
    case ID_NEW_CAMPAIGN:
        FadeOutTo("SCENE_UPGRADE");
        if (run) {
            ResetPlayerData(*run);
            // Set after the reset, which clears it.
            run->m_bHelpBeforePlay = 1;
        }
        break;
    case ID_CONTINUE_BACK:
        if (m_pContinueDialog) m_pContinueDialog->SetVisible(0);
        if (m_pPlayModeDialog) m_pPlayModeDialog->SetEnabled(1);
        break;
    case ID_OPTION_BACK:
        ApplySoundSwitch();
        break;
    default:
        break;
    }
    return MenuScene::OnEvent(id, event, a, b);
}

// The switch is stored before the music is started, since the menu music plays only with the
// switch on. Stopping every piece first means that leaving the dialog with the sound still on
// restarts the music instead of adding to it. The "on" box alone decides; without it the sound
// counts as off.
void SceneMainMenu::ApplySoundSwitch() {
    Framework* fw = GetFramework();
    GameRun* run = GetGameRun();
    const int on = m_pSoundOnBox && m_pSoundOnBox->m_bChecked ? 1 : 0;
    if (fw) fw->m_bSoundOn = on;
    for (int m = 0; m < kMusicCount; ++m) StopMenuMusic(run, m);
    if (on) {
        PlayMenuMusic(run, MUSIC_MAIN_MENU);
        PlayClick();
    }
    if (m_pOptionDialog) m_pOptionDialog->SetVisible(0);
    SetMainPageEnabled(1);
    // Play is enabled again here as well, although opening the options did not disable it; this
    // leaves the page in the same condition as ID_CANCEL does.
    SetPlayButtonsEnabled(1);
    WriteSoundSwitch(on); // a file that cannot be written keeps the switch for this run only
}
