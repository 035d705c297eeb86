/*
 * Builds and draws the page on which a player profile is chosen, and holds the helpers that switch
 * its windows. Load reads the profile names first, since whether there are any decides if the main
 * page with its list or the dialog for a first name is shown. m_ProfileNames and m_nSelected work
 * as a pair: the selection is a row index into the names, with -1 for none, and the list box is
 * filled in the same order. UpdateButtons derives the buttons' state from them, while the show
 * functions switch the dialogs and can record a new m_nMode.
 */
#include "frontend/SceneSelectProfile.h"

#include "engine/app/GameRun.h"
#include "engine/app/ProfileFolders.h"
#include "engine/app/ProfileName.h"
#include "frontend/MenuControls.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "frontend/MenuStates.h"
#include "gui/ListBox.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteDialog.h"
#include "gui/SpriteEditBox.h"

#include <vector>

namespace {

// The layout layers: action "POS" of "POSITION" (list collection) places the main page and its
// controls, action "POS" of "EDIT_POS" (layout collection) the two small dialogs and theirs.
enum MainLayer { MAIN_LIST = 0, MAIN_ADD = 1, MAIN_PAGE = 7 };
enum SmallLayer {
    SMALL_YES = 0,
    SMALL_NO = 1,
    SMALL_EDIT_TEXT = 2,
    SMALL_EDIT_FRAME = 3,
    SMALL_DIALOG = 5,
    SMALL_OK = 6,
};

struct ButtonSprites {
    int id;
    const char* normal;
    const char* highlight;
    const char* pressed;
};

// The order is fixed by two uses: row i takes layout layer MAIN_ADD + i, and UpdateButtons finds a
// button at index id - kAddId. Rows, ids and layers must therefore run in the same sequence.
constexpr ButtonSprites kMainButtons[] = {
    {SceneSelectProfile::kAddId, "BTN_ADD_N", "BTN_ADD_H", "BTN_ADD_P"},
    {SceneSelectProfile::kEditId, "BTN_EDIT_N", "BTN_EDIT_H", "BTN_EDIT_P"},
    {SceneSelectProfile::kDeleteId, "BTN_DELETE_N", "BTN_DELETE_H", "BTN_DELETE_P"},
    {SceneSelectProfile::kAcceptId, "BTN_ACCEPT_N", "BTN_ACCEPT_H", "BTN_ACCEPT_P"},
    {SceneSelectProfile::kCancelId, "BTN_CANCEL_N", "BTN_CANCEL_H", "BTN_CANCEL_P"},
};

} // namespace

SceneSelectProfile::SceneSelectProfile() = default;

SceneSelectProfile::~SceneSelectProfile() = default;

int SceneSelectProfile::Load() {
    m_fSceneTime = 0;
    m_Cursor.m_vMousePos = Vector2(0, 0);
    m_SelectedName.Empty();
    // -1 stands for no row and no saved mode; 0 would already be the first row.
    m_nSelected = m_nLastSelected = m_nSavedMode = -1;
    m_bFadeInDone = 0;

    if (Framework* fw = GetFramework()) {
        m_LayoutCollection.SetImageCache(&fw->m_ImageCache);
        m_ListCollection.SetImageCache(&fw->m_ImageCache);
    }
    m_LayoutCollection.LoadFromFile(kLayoutFile); // failures are logged; the scene goes on
    LoadCursor();
    m_ListCollection.LoadFromFile(kListFile);
    m_pBackground = m_LayoutCollection.FindSprite("BG1");

    // With at least one profile, found is 1: the main page is shown and the name dialog built
    // hidden. With none it is the other way round, and the mode is MODE_FIRST_PLAYER.
    const int found = LoadProfileList();
    m_nMode = found ? MODE_MAIN : MODE_FIRST_PLAYER;
    BuildMainPage(found);
    BuildNameDialog(!found);
    BuildMessageDialog();

    PlayMenuMusic(GetGameRun(), MUSIC_MAIN_MENU);
    SelectCurrentPlayer();
    m_Cursor.m_nAction = MenuCursor::kArrow;
    return 1;
}

// The page is built even when it is not to be seen, so its controls exist for a later switch. The
// one flag decides for the page, its buttons and the list alike.
void SceneSelectProfile::BuildMainPage(int visible) {
    const SpriteCollection& list = m_ListCollection;
    m_pMainPage = AddSpriteDialog(*this, list, kMainPageId, "DLG",
                                  LayoutLayer(list, "POSITION", "POS", MAIN_PAGE), visible, 0);
    if (!m_pMainPage) return;
    m_pMainPage->SetEnabled(visible);
    for (int i = 0; i < 5; ++i) {
        const ButtonSprites& b = kMainButtons[i];
        // For i = 2 this is the delete button at layer 1 + 2 = 3.
        m_MainButtons[i] =
            ShownAs(AddSpriteButton(*m_pMainPage, list, b.id, b.normal, b.highlight, b.pressed,
                                    LayoutLayer(list, "POSITION", "POS", MAIN_ADD + i)),
                    visible);
    }
    // The rows keep the order of m_ProfileNames, which lets a row number of the list box serve as
    // an index into the names.
    std::vector<String> rows;
    for (const String& name : m_ProfileNames) rows.push_back(name);
    m_pListBox =
        AddListBox(*m_pMainPage, kListId, list, LayoutLayer(list, "POSITION", "POS", MAIN_LIST),
                   ListFonts{3, 1, 0}, rows, visible, visible);
}

void SceneSelectProfile::BuildNameDialog(int visible) {
    const SpriteCollection& layout = m_LayoutCollection;
    m_pNameDialog = AddSpriteDialog(*this, layout, kNameDialogId, "DIALOG_SMALL",
                                    LayoutLayer(layout, "EDIT_POS", "POS", SMALL_DIALOG), visible);
    if (!m_pNameDialog) return;
    m_NameButtons[0] = ShownAs(
        AddSpriteButton(*m_pNameDialog, layout, kNameYesId, "BUTTON_YES_NORMAL", "BUTTON_YES_OVER",
                        "BUTTON_YES_CLICK", LayoutLayer(layout, "EDIT_POS", "POS", SMALL_YES)),
        visible);
    // Starts hidden even when the dialog is visible: at that point no profile exists, so the
    // dialog offers yes alone. ShowNameDialog brings it back with NAME_YES_NO.
    m_NameButtons[1] = ShownAs(
        AddSpriteButton(*m_pNameDialog, layout, kNameNoId, "BUTTON_NO_NORMAL", "BUTTON_NO_OVER",
                        "BUTTON_NO_CLICK", LayoutLayer(layout, "EDIT_POS", "POS", SMALL_NO)),
        0);
    m_pEditBox =
        AddSpriteEditBox(*m_pNameDialog, layout, kEditBoxId, "EDIT", "EDIT_DIS",
                         LayoutLayer(layout, "EDIT_POS", "POS", SMALL_EDIT_FRAME),
                         LayoutLayer(layout, "EDIT_POS", "POS", SMALL_EDIT_TEXT), visible, visible);
}

// The buttons are stored as 0 yes, 1 no and 2 OK, the order ShowConfirmDialog relies on. All start
// hidden, since the layout is chosen when a message is shown.
void SceneSelectProfile::BuildMessageDialog() {
    const SpriteCollection& layout = m_LayoutCollection;
    m_pMessageDialog = AddSpriteDialog(*this, layout, kMessageDialogId, "DIALOG_SMALL",
                                       LayoutLayer(layout, "EDIT_POS", "POS", SMALL_DIALOG), 0);
    if (!m_pMessageDialog) return;
    const ButtonSprites buttons[] = {
        {kMessageYesId, "BUTTON_YES_NORMAL", "BUTTON_YES_OVER", "BUTTON_YES_CLICK"},
        {kMessageNoId, "BUTTON_NO_NORMAL", "BUTTON_NO_OVER", "BUTTON_NO_CLICK"},
        {kMessageOkId, "BUTTON_OK_NORMAL", "BUTTON_OK_OVER", "BUTTON_OK_CLICK"},
    };
    // Runs parallel to the buttons above; OK has a place of its own, so the layers are 0, 1 and 6
    // and cannot be counted from the index.
    const int layers[] = {SMALL_YES, SMALL_NO, SMALL_OK};
    for (int i = 0; i < 3; ++i) {
        const ButtonSprites& b = buttons[i];
        m_MessageButtons[i] =
            ShownAs(AddSpriteButton(*m_pMessageDialog, layout, b.id, b.normal, b.highlight,
                                    b.pressed, LayoutLayer(layout, "EDIT_POS", "POS", layers[i])),
                    0);
    }
}

int SceneSelectProfile::Unload() {
    StopMenuMusic(GetGameRun(), MUSIC_MAIN_MENU);
    m_LayoutCollection.Clear();
    m_ListCollection.Clear();
    m_pBackground = nullptr;
    UnloadCursor();
    DeleteAllChildren();
    // These point to children that DeleteAllChildren has just removed; the helpers test for null
    // and would otherwise use them.
    m_pMainPage = m_pMessageDialog = m_pNameDialog = nullptr;
    m_pEditBox = nullptr;
    m_pListBox = nullptr;
    m_MainButtons.fill(nullptr);
    m_MessageButtons.fill(nullptr);
    m_NameButtons.fill(nullptr);
    return 1;
}

// The clock advances before the controls are processed. m_bFadeInDone is set at the first end of
// the fade-in and not cleared until the next Load, so later restarts of the clock do not bring the
// overlay back.
int SceneSelectProfile::ProcessScene(float dt, int) {
    m_fSceneTime += dt;
    ProcessControls(dt);
    ReadMouse();
    // Tested every frame: the scene time keeps starting again with the length of the fade-in.
    if (EndTimedState(FindSpriteAction(m_LayoutCollection, "FADE_IN", "IN"), m_fSceneTime))
        m_bFadeInDone = 1;
    return 1;
}

// The fade-in is drawn last and so covers the controls and the cursor too. The background runs at
// twice the scene time: at 0.5 s its picture for 1.0 s is drawn.
int SceneSelectProfile::Render() {
    Framework* fw = GetFramework();
    if (!fw) return 1;
    Gf2D& gc = fw->m_Gf2D;
    gc.Clear(COLOR_BLACK); // only seen when the background is missing
    DrawScreenSprite(gc, m_pBackground, 2 * m_fSceneTime);
    DrawControls();
    DrawCursor(m_fSceneTime);
    if (!m_bFadeInDone)
        DrawScreenAction(gc, FindSpriteAction(m_LayoutCollection, "FADE_IN", "IN"), m_fSceneTime);
    return 1;
}

int SceneSelectProfile::LoadProfileList() {
    ListProfiles(m_ProfileNames);
    return m_ProfileNames.GetCount() > 0 ? 1 : 0;
}

// The row given as except is skipped, so a profile being renamed does not clash with its own
// entry: with except 2, rows 0, 1, 3 and on are compared. With -1 no row is skipped.
bool SceneSelectProfile::IsDuplicateName(const String& name, int except) const {
    for (int i = 0; i < m_ProfileNames.GetCount(); ++i)
        if (i != except && IsSameProfileName(m_ProfileNames[i], name)) return true;
    return false;
}

// Returns the window it was given, null included, so that a call which creates a control can be
// wrapped in it and the result stored directly.
Window* SceneSelectProfile::ShownAs(Window* window, int on) {
    if (window) {
        window->SetEnabled(on);
        window->SetVisible(on);
    }
    return window;
}

bool SceneSelectProfile::IsListed(const String& name) const {
    for (const String& listed : m_ProfileNames)
        if (listed == name) return true;
    return false;
}

// An exact match anywhere in the list goes before a match by IsSameProfileName. If rows 0 and 1
// both pass the second test but row 1 alone is equal, the result is 1, which a single pass with
// the looser test would miss.
int SceneSelectProfile::FindListed(const String& name) const {
    for (int i = 0; i < m_ProfileNames.GetCount(); ++i)
        if (m_ProfileNames[i] == name) return i;
    for (int i = 0; i < m_ProfileNames.GetCount(); ++i)
        if (IsSameProfileName(m_ProfileNames[i], name)) return i;
    return -1;
}

// The upper bound matters as well as -1: an index kept from a longer list must not reach past the
// end of a shorter one.
bool SceneSelectProfile::HasSelection() const {
    return m_nSelected >= 0 && m_nSelected < m_ProfileNames.GetCount();
}

bool SceneSelectProfile::IsCurrentPlayerListed() const {
    const GameRun* run = GetGameRun();
    return run && !run->m_PlayerName.IsEmpty() && FindListed(run->m_PlayerName) >= 0;
}

void SceneSelectProfile::SelectCurrentPlayer() {
    const GameRun* run = GetGameRun();
    if (!run || run->m_PlayerName.IsEmpty()) return;
    const int row = FindListed(run->m_PlayerName);
    // Takes the spelling of the list, which may differ from the one in the GameRun when FindListed
    // matched in its second pass. m_nSelected stays as it is, so HasSelection does not become true
    // through this.
    if (row >= 0) m_SelectedName = m_ProfileNames[row]; // no row is highlighted yet
}

// Edit, delete and accept need a selected row; cancel needs a current player who is still listed.
// The add button is not touched. An empty list passes -1 to the list box whatever m_nSelected
// holds.
void SceneSelectProfile::UpdateButtons() {
    const int selected = HasSelection() ? 1 : 0;
    for (int id : {kEditId, kDeleteId, kAcceptId}) SetMainButton(id - kAddId, selected);
    SetMainButton(kCancelId - kAddId, IsCurrentPlayerListed() ? 1 : 0);
    if (m_pListBox) m_pListBox->SetSelection(m_ProfileNames.GetCount() > 0 ? m_nSelected : -1);
}

// The index is not checked, so it must be 0 to 4. Only the enabled state changes; SetMainButtons
// switches visibility too.
void SceneSelectProfile::SetMainButton(int index, int on) {
    if (Window* button = m_MainButtons[index]) button->SetEnabled(on);
}

void SceneSelectProfile::SetMainButtons(int on) {
    for (Window* button : m_MainButtons) ShownAs(button, on);
}

void SceneSelectProfile::SetMainPage(int on) {
    if (m_pMainPage) m_pMainPage->SetEnabled(on);
}

// With setMode 0 the mode stays as it was. The layout counts only while showing: yes and no appear
// together, or OK alone. Hiding turns all three buttons off whichever were visible.
void SceneSelectProfile::ShowConfirmDialog(int show, int layout, int mode, int setMode) {
    if (setMode) m_nMode = mode;
    ShownAs(m_pMessageDialog, show);
    if (show) {
        ShownAs(m_MessageButtons[0], layout == MESSAGE_YES_NO);
        ShownAs(m_MessageButtons[1], layout == MESSAGE_YES_NO);
        ShownAs(m_MessageButtons[2], layout == MESSAGE_OK);
    } else {
        for (Window* button : m_MessageButtons) ShownAs(button, 0);
    }
}

// When the picture is missing, the frame goes back to "DIALOG_SMALL"; otherwise the picture of the
// previous message would stay on the dialog.
void SceneSelectProfile::ShowMessage(const char* picture, int layout, int mode, int setMode) {
    ShowConfirmDialog(1, layout, mode, setMode);
    if (!m_pMessageDialog) return;
    // The dialog keeps its size: the message pictures are made as large as its frame.
    Sprite* sprite = m_LayoutCollection.FindSprite(picture);
    m_pMessageDialog->SetFrameSprite(sprite ? sprite
                                            : m_LayoutCollection.FindSprite("DIALOG_SMALL"));
}

// The mode and the text are set on hiding as well, so a caller that closes the dialog must pass
// the mode to go on in. The no button needs both show and NAME_YES_NO; yes follows show alone.
void SceneSelectProfile::ShowNameDialog(int show, int layout, int mode, const String& text) {
    m_nMode = mode;
    ShownAs(m_pNameDialog, show);
    ShownAs(m_pEditBox, show);
    if (m_pEditBox) m_pEditBox->SetText(text);
    ShownAs(m_NameButtons[0], show);
    ShownAs(m_NameButtons[1], show && layout == NAME_YES_NO);
}
