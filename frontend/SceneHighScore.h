// The high-score tables ("SCENE_HIGH_SCORE"): the campaign's ten best scores (name, score,
// mission) and survival's ten longest fights (name, minutes and seconds) on one page of
// "data\high.gan", two tabs to switch between them, a reset of the table shown behind a
// question ("data\Confirm.gan"), and back to the main menu. The tables are the file
// "data\hscore.dat" (game/play/HighScoreTable.h, whose reader repairs a damaged table with the
// defaults): read as the scene loads, written at every unload. When play ended with a result left
// pending (GameRun::m_bResultPending), it is entered under the player's name as the scene loads
// and the file written at once.
//
// No state machine: the fade-in overlay is drawn until its first run ends, the cursor after it.
// The scene clock restarts each time it reaches the fade-in's length.
#pragma once

#include "engine/core/String.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuScene.h"
#include "game/play/HighScoreTable.h"

#include <vector>

class Sprite;
class SpriteCheckBox;
class SpriteDialog;
class StaticText;

class SceneHighScore : public MenuScene {
public:
    static constexpr const char* kCollectionFile = "data\\high.gan";
    static constexpr const char* kConfirmFile = "data\\Confirm.gan";

    enum Tab { TAB_CAMPAIGN = 0, TAB_SURVIVAL = 1 };
    enum Which { RESET_CAMPAIGN = 0, RESET_SURVIVAL = 1, RESET_BOTH = 2 };
    enum Id {
        ID_BACK = 0x10001,
        ID_CAMPAIGN_TAB = 0x10003,
        ID_SURVIVAL_TAB = 0x10004,
        ID_RESET = 0x10005,
        ID_PAGE = 0x20004,
        ID_RESET_DIALOG = 0x30001,
        ID_RESET_OK = 0x30002,
        ID_RESET_CANCEL = 0x30003,
    };

    SceneHighScore();
    ~SceneHighScore() override;
    using MenuScene::Render;

    // Loads the collections and the cursor, builds the page, the reset dialog and the 50 cells,
    // reads the tables, chooses the tab by the play mode, enters a pending result and saves. 1.
    int Load() override;
    // Clears the collections, deletes the controls, stops the music, saves the tables, frees the
    // cursor. 1.
    int Unload() override;
    // The clock, the controls, the mouse, the end of the fade-in. 1.
    int ProcessScene(float dt, int paused) override;
    // Background, the tab's page and cells, the fade-in or the cursor. 1.
    int Render() override;
    // Tabs, back, reset and its answers; then the container's own. Its result.
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    // Reads "data\hscore.dat"; a table the file does not hold intact takes its defaults. 1 when
    // the file opened.
    int LoadScores();
    // Writes both tables to the file; 1 when written.
    int SaveScores();
    // The default rows of the campaign table, the survival table or both.
    void ResetScores(int which);
    // Enters the copied result under the entry name into the mode's table (GPLAY_MISSION: the
    // score, GPLAY_SURVIVAL: the time); any other mode changes nothing.
    void InsertScore(int mode);
    // The tables into the cells of the tab shown; the other tab's cells hidden.
    void FillScoreLists();

    // A survival time as the table shows it: whole minutes, a colon, the remaining whole seconds,
    // without leading zeros ("1:5" for 65.5 s).
    static String FormatTime(float seconds);

    const HighScoreTables& GetTables() const { return m_Tables; }
    int GetTab() const { return m_nTab; }
    int IsFadedIn() const { return m_bFadedIn; }
    float GetStateTime() const { return m_fStateTime; }

private:
    void BuildPage();
    void BuildResetDialog();
    void BuildCells();
    // Empties the five cell arrays (the container owns the cells).
    void ForgetCells();
    void ShowResetDialog(int show);
    void SelectTab(int tab);
    static bool IsOwnControl(int id);

    float m_fStateTime = 0;
    SpriteCollection m_HighCollection;
    HighScoreTables m_Tables;
    int m_nResultScore = 0;
    float m_fResultTime = 0;
    int m_nResultMission = 0;
    int m_nTab = TAB_CAMPAIGN;
    String m_EntryName;
    SpriteDialog* m_pPage = nullptr;
    SpriteDialog* m_pResetDialog = nullptr;
    SpriteCollection m_ConfirmCollection;
    SpriteCheckBox* m_pCampaignTab = nullptr;
    SpriteCheckBox* m_pSurvivalTab = nullptr;
    int m_bFadedIn = 0;
    // The cells, ten in each: campaign names, scores, missions; survival names, times.
    std::vector<StaticText*> m_NameTexts, m_ScoreTexts, m_MissionTexts, m_SurvivalNameTexts,
        m_TimeTexts;
};
