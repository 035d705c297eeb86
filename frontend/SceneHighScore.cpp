/*
 * Shows two score tables, campaign and survival, on one page with a tab for each, and can put the
 * open one back to its default rows. Load reads the file, builds the text cells and, when a game
 * has left a result pending, inserts it and saves at once. m_Tables is the single source of what
 * is shown: Render copies the selected table into the cells every frame, so an insertion, a reset
 * or a change of tab needs no refresh of its own. Unload saves again, which is how a reset reaches
 * the file.
 */
#include "frontend/SceneHighScore.h"

#include "engine/app/GameRun.h"
#include "engine/core/Time.h"
#include "frontend/MenuControls.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "frontend/MenuStates.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteCheckBox.h"
#include "gui/SpriteDialog.h"
#include "gui/StaticText.h"

#include <algorithm>
#include <cstdio>

namespace {

// The cells' sizes and alignments (left, right, centred; each vertically centred).
const Vector2 kNameSize(150, 20);
const Vector2 kScoreSize(80, 20);
const Vector2 kMissionSize(20, 15);
const Vector2 kTimeSize(50, 15);
constexpr int kAlignLeft = 13;
constexpr int kAlignRight = 14;
constexpr int kAlignCentre = 15;

HighScoreTables DefaultTables() {
    return HighScoreTables{DefaultCampaignScores(), DefaultSurvivalScores()};
}

// Makes the cell visible as well, since it may have been hidden while the other tab was open.
void SetCell(StaticText* cell, const String& text) {
    if (!cell) return;
    cell->SetText(text);
    cell->SetVisible(1);
}

// Needs no null test, because BuildCells stores a cell only when it was made.
void HideCells(const std::vector<StaticText*>& cells) {
    for (StaticText* cell : cells) cell->SetVisible(0);
}

// Cell r of a column, or null when the column has fewer.
StaticText* CellAt(const std::vector<StaticText*>& cells, size_t r) {
    return r < cells.size() ? cells[r] : nullptr;
}

} // namespace

SceneHighScore::SceneHighScore() = default;

SceneHighScore::~SceneHighScore() = default;

String SceneHighScore::FormatTime(float seconds) {
    int minutes = 0;
    int secs = 0;
    SplitMinutes(seconds, minutes, secs);
    // Large enough for any two ints: 11 characters each at most, the colon and the closing zero
    // take 24 of the 32 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%d:%d", minutes, secs);
    return text;
}

// OnEvent acts only on these six ids. Events of the page, the reset dialog and the text cells,
// which share the id 0, get no click sound and no action here.
bool SceneHighScore::IsOwnControl(int id) {
    switch (id) {
    case ID_BACK:
    case ID_CAMPAIGN_TAB:
    case ID_SURVIVAL_TAB:
    case ID_RESET:
    case ID_RESET_OK:
    case ID_RESET_CANCEL:
        return true;
    default:
        return false;
    }
}

int SceneHighScore::Load() {
    m_Cursor.m_nAction = MenuCursor::kArrow;
    m_fStateTime = 0;
    m_bFadedIn = 0;
    // BuildCells appends to the columns, so they have to be empty before it runs.
    ForgetCells();

    Framework* fw = GetFramework();
    ImageCache* cache = fw ? &fw->m_ImageCache : nullptr;
    m_HighCollection.SetImageCache(cache);
    m_ConfirmCollection.SetImageCache(cache);
    m_HighCollection.LoadFromFile(kCollectionFile); // failures are logged; nothing drawn then
    m_ConfirmCollection.LoadFromFile(kConfirmFile);
    LoadCursor();

    BuildPage();
    BuildResetDialog();
    PlayMenuMusic(GetGameRun(), MUSIC_MAIN_MENU);
    LoadScores(); // a file that does not open, or a damaged table, gives the default rows
    // Comes after BuildPage and LoadScores, as it needs the page for a parent and the tables for
    // the first texts.
    BuildCells();

    GameRun* run = GetGameRun();
    // Taken over before InsertScore, which reads these members and not the run.
    if (run) {
        m_nResultScore = run->m_nResultScore;
        m_fResultTime = run->m_fResultTime;
        m_nResultMission = run->m_nResultMission;
    }
    // Opens on the table of the mode just played; without a run, or in another mode, on the
    // campaign.
    SelectTab(run && run->m_nPlayMode == GPLAY_SURVIVAL ? TAB_SURVIVAL : TAB_CAMPAIGN);
    // The cells were built with the rows as loaded; the inserted row appears when the first Render
    // fills them again.
    if (run && run->m_bResultPending == 1) {
        m_EntryName = run->m_PlayerName;
        InsertScore(run->m_nPlayMode);
        SaveScores();
    }
    return 1;
}

void SceneHighScore::BuildPage() {
    const SpriteCollection& c = m_HighCollection;
    m_pPage = AddSpriteDialog(*this, c, ID_PAGE, "BG_MISSION",
                              LayoutLayer(c, "BUTTON_POS", "POS", 5), 1, 0);
    // Everything below is a child of the page. Without it the tab pointers stay null, which
    // SelectTab tests for.
    if (!m_pPage) return;
    AddSpriteButton(*m_pPage, c, ID_BACK, "BUTTON_BACK_NORMAL", "BUTTON_BACK_OVER",
                    "BUTTON_BACK_CLICK", LayoutLayer(c, "BUTTON_POS", "POS", 0),
                    &kMenuButtonPressOffset);
    m_pCampaignTab =
        AddSpriteCheckBox(*m_pPage, c, ID_CAMPAIGN_TAB, "BUTTON_MODE1_NORMAL", "BUTTON_MODE1_OVER",
                          "BUTTON_MODE1_CLICK", LayoutLayer(c, "BUTTON_POS", "POS", 2), 1);
    m_pSurvivalTab =
        AddSpriteCheckBox(*m_pPage, c, ID_SURVIVAL_TAB, "BUTTON_MODE2_NORMAL", "BUTTON_MODE2_OVER",
                          "BUTTON_MODE2_CLICK", LayoutLayer(c, "BUTTON_POS", "POS", 3), 0);
    AddSpriteButton(*m_pPage, c, ID_RESET, "BUTTON_RESET_NORMAL", "BUTTON_RESET_OVER",
                    "BUTTON_RESET_CLICK", LayoutLayer(c, "BUTTON_POS", "POS", 4),
                    &kMenuButtonPressOffset);
}

void SceneHighScore::BuildResetDialog() {
    const SpriteCollection& c = m_ConfirmCollection;
    m_pResetDialog = AddSpriteDialog(*this, c, ID_RESET_DIALOG, "RESET",
                                     LayoutLayer(c, "RESET_POS", "POS", 3), 0, 1);
    if (!m_pResetDialog) return;
    // Enabled once, here; afterwards ShowResetDialog opens and closes the dialog by its visibility
    // alone.
    m_pResetDialog->SetEnabled(1);
    AddSpriteButton(*m_pResetDialog, c, ID_RESET_OK, "OK_RESET_NORMAL", "OK_RESET_ON",
                    "OK_RESET_PRESS", LayoutLayer(c, "RESET_POS", "POS", 0));
    AddSpriteButton(*m_pResetDialog, c, ID_RESET_CANCEL, "CANCEL_RESET_NORMAL", "CANCEL_RESET_ON",
                    "CANCEL_RESET_PRESS", LayoutLayer(c, "RESET_POS", "POS", 1));
}

// The columns hold plain pointers, so clearing them frees no cell; the cells themselves go with
// the controls in DeleteAllChildren.
void SceneHighScore::ForgetCells() {
    for (std::vector<StaticText*>* cells :
         {&m_NameTexts, &m_ScoreTexts, &m_MissionTexts, &m_SurvivalNameTexts, &m_TimeTexts})
        cells->clear();
}

// The layers of each layout action come in blocks of ten, one block a column: row 3 of the
// campaign has its name at layer 3, its score at 13 and its mission at 23, and row 3 of survival
// its name at 3 and its time at 13. More than ten rows would run into the next column's block.
void SceneHighScore::BuildCells() {
    if (!m_pPage) return;
    const Sprite* layout = m_HighCollection.FindSprite("HIGH_SCORE");
    const SpriteAction* campaign = ActionOf(layout, "SCORE_POS_MODE1");
    const SpriteAction* survival = ActionOf(layout, "SCORE_POS_MODE2");
    // Each cell shows its row's text as it is built; the time cells are filled when drawn.
    const auto add = [&](std::vector<StaticText*>& cells, const SpriteAction* action, int layer,
                         const String& text, const Vector2& size, int align) {
        if (StaticText* t = AddStaticText(*m_pPage, 0, LayerOf(action, layer), text, align, &size))
            cells.push_back(t);
    };
    // Null past the end of the table, so a table shorter than kHighScoreRows gives blank cells
    // instead of a read beyond its last row.
    const auto row = [](const auto& table, int r) {
        return static_cast<size_t>(r) < table.size() ? &table[static_cast<size_t>(r)] : nullptr;
    };
    for (int r = 0; r < kHighScoreRows; ++r) {
        const CampaignScore* s = row(m_Tables.campaign, r);
        add(m_NameTexts, campaign, r, s ? s->name : String(), kNameSize, kAlignLeft);
    }
    for (int r = 0; r < kHighScoreRows; ++r) {
        const CampaignScore* s = row(m_Tables.campaign, r);
        add(m_ScoreTexts, campaign, 10 + r, s ? String(s->score, 10) : String(), kScoreSize,
            kAlignRight);
    }
    for (int r = 0; r < kHighScoreRows; ++r) {
        const CampaignScore* s = row(m_Tables.campaign, r);
        add(m_MissionTexts, campaign, 20 + r, s ? String(s->mission, 10) : String(), kMissionSize,
            kAlignCentre);
    }
    for (int r = 0; r < kHighScoreRows; ++r) {
        const SurvivalScore* s = row(m_Tables.survival, r);
        add(m_SurvivalNameTexts, survival, r, s ? s->name : String(), kNameSize, kAlignLeft);
    }
    for (int r = 0; r < kHighScoreRows; ++r)
        add(m_TimeTexts, survival, 10 + r, String(), kTimeSize, kAlignRight);
}

int SceneHighScore::Unload() {
    // Deletes the dialogs with their buttons, tabs and cells, so the pointers below and the
    // columns in ForgetCells must be dropped before anything uses them again.
    DeleteAllChildren();
    m_pPage = m_pResetDialog = nullptr;
    m_pCampaignTab = m_pSurvivalTab = nullptr;
    m_HighCollection.Clear();
    m_ConfirmCollection.Clear();
    StopMenuMusic(GetGameRun(), MUSIC_MAIN_MENU);
    // Has to come before the tables are emptied on the next line, or the empty ones would be
    // written to the file.
    SaveScores();
    m_Tables = HighScoreTables{};
    ForgetCells();
    UnloadCursor();
    return 1;
}

// --- The tables -------------------------------------------------------------------------------

int SceneHighScore::LoadScores() {
    // Nonzero when the file opened. Load ignores the result, because the tables hold usable rows
    // either way.
    return LoadHighScores(kHighScoreFile, m_Tables, DefaultTables()).opened;
}

int SceneHighScore::SaveScores() {
    return SaveHighScores(kHighScoreFile, m_Tables);
}

// Two separate tests, not an either-or, so that RESET_BOTH passes both. Only the tables in memory
// change here.
void SceneHighScore::ResetScores(int which) {
    if (which == RESET_CAMPAIGN || which == RESET_BOTH) m_Tables.campaign = DefaultCampaignScores();
    if (which == RESET_SURVIVAL || which == RESET_BOTH) m_Tables.survival = DefaultSurvivalScores();
}

// Uses the name and result that Load copied from the run, so those have to be set first. A mode
// other than these two inserts nothing. The mission is stored in a survival row too, though the
// page shows just its name and time.
void SceneHighScore::InsertScore(int mode) {
    if (mode == GPLAY_MISSION)
        InsertCampaignScore(m_Tables.campaign,
                            CampaignScore{m_EntryName, m_nResultScore, m_nResultMission});
    else if (mode == GPLAY_SURVIVAL)
        InsertSurvivalScore(m_Tables.survival,
                            SurvivalScore{m_EntryName, m_fResultTime, m_nResultMission});
}

// Both tables' cells lie on the same page, so filling one set must go with hiding the other: three
// columns for the campaign, two for survival. Rows the table does not have are not touched and
// keep the blank text they were built with.
void SceneHighScore::FillScoreLists() {
    if (m_nTab == TAB_CAMPAIGN) {
        for (size_t r = 0; r < m_Tables.campaign.size(); ++r) {
            const CampaignScore& s = m_Tables.campaign[r];
            // For a row beyond the column CellAt gives null and SetCell does nothing, so a table
            // with more rows than cells is simply cut off.
            SetCell(CellAt(m_NameTexts, r), s.name);
            SetCell(CellAt(m_ScoreTexts, r), String(s.score, 10));
            SetCell(CellAt(m_MissionTexts, r), String(s.mission, 10));
        }
        HideCells(m_SurvivalNameTexts);
        HideCells(m_TimeTexts);
    } else {
        for (size_t r = 0; r < m_Tables.survival.size(); ++r) {
            const SurvivalScore& s = m_Tables.survival[r];
            SetCell(CellAt(m_SurvivalNameTexts, r), s.name);
            SetCell(CellAt(m_TimeTexts, r), FormatTime(s.time));
        }
        HideCells(m_NameTexts);
        HideCells(m_ScoreTexts);
        HideCells(m_MissionTexts);
    }
}

// --- Frames -----------------------------------------------------------------------------------

int SceneHighScore::ProcessScene(float dt, int) {
    m_fStateTime += dt;
    ProcessControls(dt);
    ReadMouse();
    // Runs every frame: the clock keeps restarting with the fade-in's length.
    if (EndTimedState(FindSpriteAction(m_HighCollection, "FADE_IN", "IN"), m_fStateTime))
        m_bFadedIn = 1;
    return 1;
}

int SceneHighScore::Render() {
    Framework* fw = GetFramework();
    if (!fw) return 1;
    Gf2D& gf = fw->m_Gf2D;
    gf.Clear(COLOR_BLACK); // under a background that did not load
    DrawScreenAction(gf, FindSpriteAction(m_HighCollection, "BACKGROUND", "BG"), m_fStateTime);
    if (m_pPage)
        m_pPage->SetFrameSprite(
            m_HighCollection.FindSprite(m_nTab == TAB_CAMPAIGN ? "BG1" : "BG2"));
    // Done before DrawControls, so that a tab changed or a table reset by this frame's events is
    // already what gets drawn.
    FillScoreLists();
    DrawControls();
    // The fade lies over the finished page and is therefore drawn last; the cursor appears once it
    // is over. The clock alone could not tell, since it keeps restarting: with a fade of 1 second,
    // a time of 0.3 may belong to the first pass or to the fourth. The flag stays set until the
    // next Load.
    if (!m_bFadedIn)
        DrawScreenAction(gf, FindSpriteAction(m_HighCollection, "FADE_IN", "IN"), m_fStateTime);
    else
        DrawCursor(m_fStateTime);
    return 1;
}

// --- Events -----------------------------------------------------------------------------------

void SceneHighScore::SelectTab(int tab) {
    // Sets both boxes whatever the click did to them, so that exactly one is checked, even when
    // the tab already open is clicked again.
    m_nTab = tab;
    if (m_pCampaignTab) m_pCampaignTab->m_bChecked = tab == TAB_CAMPAIGN ? 1 : 0;
    if (m_pSurvivalTab) m_pSurvivalTab->m_bChecked = tab == TAB_SURVIVAL ? 1 : 0;
}

void SceneHighScore::ShowResetDialog(int show) {
    // The page waits while the question is open, so that back or a tab cannot act under it.
    if (m_pPage) m_pPage->SetEnabled(show ? 0 : 1);
    if (m_pResetDialog) m_pResetDialog->SetVisible(show);
}

int SceneHighScore::OnEvent(int id, int event, intptr_t a, intptr_t b) {
    const bool own = IsOwnControl(id);
    NoteControlEvent(id, event, own);
    if (own && event == GUIEVENT_CHECK_TOGGLE) {
        PlayClick();
        // The id alone decides; whether the box was switched on or off does not matter, as
        // SelectTab puts both right.
        SelectTab(id == ID_SURVIVAL_TAB ? TAB_SURVIVAL : TAB_CAMPAIGN);
    } else if (own && event == GUIEVENT_BUTTON_CLICK) {
        PlayClick();
        switch (id) {
        case ID_BACK:
            m_NextScene = "SCENE_MAIN_MENU";
            // The result counts as dealt with only now: with the flag still set, the next Load
            // would insert it once more.
            if (GameRun* run = GetGameRun()) run->m_bResultPending = 0;
            break;
        case ID_RESET:
            ShowResetDialog(1);
            break;
        case ID_RESET_CANCEL:
            ShowResetDialog(0);
            break;
        case ID_RESET_OK:
            // Resets only the table on show. The page is disabled while the question is open, so
            // the tab is still the one the player pressed reset on.
            ResetScores(m_nTab == TAB_SURVIVAL ? RESET_SURVIVAL : RESET_CAMPAIGN);
            ShowResetDialog(0);
            break;
        default:
            break;
        }
    }
    // Reached by every event, including those handled above, so the base class also sees the
    // scene's own clicks.
    return MenuScene::OnEvent(id, event, a, b);
}
