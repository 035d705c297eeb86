// The in-game dialogs (game over, mission complete, pause and the two confirmations), their
// events, and entering a result into the high-score file.
#include "engine/app/GameRun.h"
#include "game/play/HighScoreTable.h"
#include "game/play/ScenePlay.h"
#include "game/world/Playfield.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteDialog.h"

#include <memory>

namespace {

// Dialog ids carry the dialog in the high word and the control in the low word.
constexpr int kGameOverDialog = 0x10001;
constexpr int kGameOverContinue = 0x10002;
constexpr int kGameOverExit = 0x10003;
constexpr int kMissionCompleteDialog = 0x20001;
constexpr int kMissionCompleteContinue = 0x20002;
constexpr int kPauseDialog = 0x30001;
constexpr int kPauseContinue = 0x30002;
constexpr int kPauseExit = 0x30003;
// The dialog itself is control 1 and its buttons count from 2, so 0x30004 is control 4 of dialog
// 3.
constexpr int kPauseMainMenu = 0x30004;
constexpr int kConfirmExitDialog = 0x40001;
constexpr int kConfirmExitOk = 0x40002;
constexpr int kConfirmExitCancel = 0x40003;
constexpr int kConfirmMainMenuDialog = 0x50001;
constexpr int kConfirmMainMenuOk = 0x50002;
constexpr int kConfirmMainMenuCancel = 0x50003;

// Winning this mission moves the profile's number on to 22, which is how OnEvent knows that the
// campaign is over.
constexpr int kLastMission = 21;

// Layer `layer` of the action "POS" of the named layout sprite, or null.
const SpriteObj* PlaceOf(const SpriteCollection& layout, const char* sprite, int layer) {
    // A missing sprite and a missing action both end as null, which AddDialog and AddButton hand
    // on to SetPosFromLayout.
    const Sprite* s = layout.FindSprite(sprite);
    const SpriteAction* pos = s ? s->FindAction("POS") : nullptr;
    return pos ? pos->GetLayer(layer) : nullptr;
}

// A hidden, enabled dialog with the frame sprite, added to the scene. Full-screen dialogs take
// the screen's size; the others their frame's.
SpriteDialog* AddDialog(WindowContainer& scene, const SpriteCollection& layout, int id,
                        const char* frame, const SpriteObj* place, bool fullScreen, int draggable) {
    auto dialog = std::make_unique<SpriteDialog>();
    dialog->m_nID = id;
    dialog->SetFrameSprite(layout.FindSprite(frame));
    dialog->SetPosFromLayout(place);
    if (fullScreen)
        dialog->SetSize(Vector2(kPlayScreenWidth, kPlayScreenHeight));
    else
        dialog->SizeToSprite();
    dialog->SetEnabled(1);
    dialog->SetVisible(0);
    dialog->SetDraggable(draggable);
    // Ownership moves to the scene on the next line, so the plain pointer is taken first. It is
    // returned only if AddChild accepted the dialog; on null, AddButton adds nothing.
    SpriteDialog* raw = dialog.get();
    return scene.AddChild(std::unique_ptr<Window>(std::move(dialog))) ? raw : nullptr;
}

// A button of the sprites NAME_NORMAL, NAME_ON and NAME_PRESS, sized to the first, in the dialog.
void AddButton(SpriteDialog* dialog, const SpriteCollection& layout, int id, const String& name,
               const SpriteObj* place) {
    if (!dialog) return;
    auto button = std::make_unique<SpriteButton>();
    button->m_nID = id;
    button->SetEnabled(1);
    // The name is a stem: "EXIT" looks up EXIT_NORMAL, EXIT_ON and EXIT_PRESS in the same layout.
    button->SetNormalSprite(layout.FindSprite(name + "_NORMAL"));
    button->SetHighlightSprite(layout.FindSprite(name + "_ON"));
    button->SetPressedSprite(layout.FindSprite(name + "_PRESS"));
    button->SetPosFromLayout(place);
    button->SizeToSprite();
    dialog->AddChild(std::unique_ptr<Window>(std::move(button)));
}

// The dialogs' own ids are left out, so moving onto a background makes no sound. A new button has
// to be listed here as well to get the mouse-over sound.
bool IsDialogButton(int id) {
    switch (id) {
    case kGameOverContinue:
    case kGameOverExit:
    case kMissionCompleteContinue:
    case kPauseContinue:
    case kPauseExit:
    case kPauseMainMenu:
    case kConfirmExitOk:
    case kConfirmExitCancel:
    case kConfirmMainMenuOk:
    case kConfirmMainMenuCancel:
        return true;
    default:
        return false;
    }
}

} // namespace

// Builds the dialog but leaves it hidden; ProcessMission makes it visible once the game-over delay
// has run. The scene owns the dialog, and m_pDialogs keeps a plain pointer that may be null. The
// result is 1 either way.
int ScenePlay::ShowGameOverDialog() {
    const SpriteCollection& layout = m_Layouts[LAYOUT_GAMEOVER];
    SpriteDialog* dialog = AddDialog(*this, layout, kGameOverDialog, "DIALOG_OVER",
                                     PlaceOf(layout, "BACKGROUND_POS", 0), true, 0);
    AddButton(dialog, layout, kGameOverContinue, "CONTINUE", PlaceOf(layout, "BG_POS", 0));
    AddButton(dialog, layout, kGameOverExit, "EXIT", PlaceOf(layout, "BG_POS", 1));
    m_pDialogs[DLG_GAMEOVER] = dialog;
    return 1;
}

int ScenePlay::ShowMissionCompleteDialog() {
    const SpriteCollection& layout = m_Layouts[LAYOUT_MISSIONCOMPLETE];
    SpriteDialog* dialog = AddDialog(*this, layout, kMissionCompleteDialog, "BG",
                                     PlaceOf(layout, "BG_POS", 2), true, 0);
    AddButton(dialog, layout, kMissionCompleteContinue, "CONTINUE", PlaceOf(layout, "BG_POS", 0));
    m_pDialogs[DLG_MISSIONCOMPLETE] = dialog;
    return 1;
}

int ScenePlay::ShowPauseDialog() {
    const SpriteCollection& layout = m_Layouts[LAYOUT_PAUSE];
    SpriteDialog* dialog = AddDialog(*this, layout, kPauseDialog, "BG", nullptr, false, 0);
    AddButton(dialog, layout, kPauseContinue, "CONTINUE", PlaceOf(layout, "BG_POS", 0));
    // The layers follow the order continue, main menu, exit, which is not the order of the ids:
    // main menu has the highest id but layer 1.
    AddButton(dialog, layout, kPauseMainMenu, "MAINMENU", PlaceOf(layout, "BG_POS", 1));
    AddButton(dialog, layout, kPauseExit, "EXIT", PlaceOf(layout, "BG_POS", 2));
    m_pDialogs[DLG_PAUSE] = dialog;
    return 1;
}

int ScenePlay::CreateConfirmDialogs() {
    // Both confirmations look alike; they keep the dialogs' default and can be dragged.
    const SpriteCollection& layout = m_Layouts[LAYOUT_CONFIRM];
    // Each row ties a slot of m_pDialogs to its dialog and button ids, so one loop builds both
    // confirmations from the same sprites and places.
    const struct {
        int which, dialog, ok, cancel;
    } confirms[] = {
        {DLG_CONFIRM_EXIT, kConfirmExitDialog, kConfirmExitOk, kConfirmExitCancel},
        {DLG_CONFIRM_MAINMENU, kConfirmMainMenuDialog, kConfirmMainMenuOk, kConfirmMainMenuCancel},
    };
    for (const auto& c : confirms) {
        SpriteDialog* dialog =
            AddDialog(*this, layout, c.dialog, "DIALOG", PlaceOf(layout, "DLG_POS", 3), false, 1);
        AddButton(dialog, layout, c.ok, "OK", PlaceOf(layout, "DLG_POS", 0));
        AddButton(dialog, layout, c.cancel, "CANCEL", PlaceOf(layout, "DLG_POS", 1));
        m_pDialogs[c.which] = dialog;
    }
    return 1;
}

void ScenePlay::SetDialogVisible(int which, int visible) {
    // An empty slot is skipped, so ProcessMission can ask for a dialog without checking that it
    // was built.
    if (SpriteDialog* dialog = m_pDialogs[which]) dialog->SetVisible(visible);
}

void ScenePlay::PlayUISound(int which) const {
    const Framework* fw = GetFramework();
    GameRun* run = GetGameRun();
    // Silent unless the framework and the run both exist and sound is on, so OnEvent can call it
    // before checking the run itself.
    if (fw && run && fw->m_bSoundOn) run->m_UISound[which].Play(0);
}

// Every event goes on to WindowContainer at the end, handled here or not. The buttons that end a
// mission raise m_bSwitchPending instead of switching scenes themselves; ProcessMission takes the
// flag up in its summary or game-over step.
int ScenePlay::OnEvent(int id, int event, intptr_t a, intptr_t b) {
    if (IsDialogButton(id) && event == GUIEVENT_ENTER) PlayUISound(UISOUND_MOUSE_OVER);
    GameRun* run = GetGameRun();
    if (event == GUIEVENT_BUTTON_CLICK && run) {
        PlayerData& profile = run->m_PlayerData;
        const float fightTime = m_pMission ? m_pMission->m_fFightTime : 0.0f;
        switch (id) {
        case kGameOverContinue:
            // Only the first of the lost game's buttons counts: the result is entered once
            // even when the dialog is clicked again before the switch is taken (while paused).
            if (m_bSwitchPending) break;
            PlayUISound(UISOUND_CLICK);
            m_bSwitchPending = 1;
            m_PendingScene = "STD_GAMEPLAY";
            UpdateHighScore(
                HighScoreEntry{GetTotalScore(), fightTime, profile.m_nMission, run->m_PlayerName});
            break;
        case kGameOverExit:
            if (m_bSwitchPending) break;
            PlayUISound(UISOUND_CLICK);
            m_bSwitchPending = 1;
            m_PendingScene = "SCENE_HIGH_SCORE";
            // The result is parked in the run with m_bResultPending set, not entered in the
            // high-score file here as the continue button does.
            run->m_nResultScore = GetTotalScore();
            run->m_nResultMission = profile.m_nMission;
            run->m_fResultTime = fightTime;
            run->m_bResultPending = 1;
            break;
        case kMissionCompleteContinue:
            // A number above 21 means the last mission has already been counted, so the click is
            // dropped. m_PendingScene is left alone because CompleteMission picks the scene from
            // the advanced profile.
            if (profile.m_nMission > kLastMission || m_bSwitchPending) break;
            PlayUISound(UISOUND_CLICK);
            m_bSwitchPending = 1;
            break;
        case kPauseContinue:
            PlayUISound(UISOUND_CLICK);
            SetDialogVisible(DLG_PAUSE, 0);
            m_bPaused = 0;
            break;
        case kPauseExit:
        case kPauseMainMenu:
            PlayUISound(UISOUND_CLICK);
            // The pause dialog stays visible but disabled while a confirmation is open. Cancelling
            // has to undo both steps: hide the confirmation and enable the pause dialog again.
            if (m_pDialogs[DLG_PAUSE]) m_pDialogs[DLG_PAUSE]->SetEnabled(0);
            SetDialogVisible(id == kPauseExit ? DLG_CONFIRM_EXIT : DLG_CONFIRM_MAINMENU, 1);
            break;
        case kConfirmExitOk:
            PlayUISound(UISOUND_CLICK);
            // Sets m_NextScene directly, since ProcessMission takes up m_bSwitchPending just in
            // the summary and game-over states.
            m_NextScene = "EXIT";
            break;
        case kConfirmMainMenuOk:
            PlayUISound(UISOUND_CLICK);
            m_NextScene = "SCENE_MAIN_MENU";
            break;
        case kConfirmExitCancel:
        case kConfirmMainMenuCancel:
            PlayUISound(UISOUND_CLICK);
            SetDialogVisible(id == kConfirmExitCancel ? DLG_CONFIRM_EXIT : DLG_CONFIRM_MAINMENU, 0);
            if (m_pDialogs[DLG_PAUSE]) m_pDialogs[DLG_PAUSE]->SetEnabled(1);
            break;
        default:
            break;
        }
    }
    return WindowContainer::OnEvent(id, event, a, b);
}

// Reads both tables, inserts into the one for the current play mode and writes both back, so the
// other mode's scores are kept. The campaign table takes the score, the survival table the time.
// Without a run nothing is inserted, but the file is still written.
int ScenePlay::UpdateHighScore(const HighScoreEntry& entry) {
    const GameRun* run = GetGameRun();
    const int mode = run ? run->m_nPlayMode : GPLAY_NULL;
    HighScoreTables tables;
    LoadHighScores(kHighScoreFile, tables, PlayDefaultHighScores());
    if (mode == GPLAY_MISSION)
        InsertCampaignScore(tables.campaign, CampaignScore{entry.name, entry.score, entry.mission});
    else if (mode == GPLAY_SURVIVAL)
        InsertSurvivalScore(tables.survival, SurvivalScore{entry.name, entry.time, entry.mission});
    SaveHighScores(kHighScoreFile, tables);
    return 1;
}
