// The profile selection ("SCENE_SELECT_PROFILE"): the list of the players' profiles with ADD,
// EDIT (rename), DELETE, ACCEPT and CANCEL on the main page; a name dialog (an edit box with YES
// and NO) and a message dialog (a message picture with YES and NO, or OK) over it. It chooses the
// current player (GameRun::m_PlayerName) and always leaves to "SCENE_MAIN_MENU". With no profile
// it opens as the first player's name dialog, which has no way back.
//
// Every folder change goes through ProfileFolders.h and its result decides what the list shows:
// a name is listed only once its folder exists, a refused or failed change shows its message and
// changes nothing, and a deletion that leaves the folder keeps its row.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuScene.h"

#include <array>

class ListBox;
class SpriteDialog;
class SpriteEditBox;

class SceneSelectProfile : public MenuScene {
public:
    static constexpr const char* kLayoutFile = "data\\SelectProfile.gan";
    static constexpr const char* kListFile = "data\\SelectProfileList.gan";
    static constexpr const char* kNextScene = "SCENE_MAIN_MENU";

    // The message pictures of the layout collection, each as large as "DIALOG_SMALL".
    static constexpr const char* kAskDelete = "DIALOG_SMALL_ARE_U_DEL";
    static constexpr const char* kPleaseSelect = "DIALOG_SMALL_PLEASE_SEL";
    static constexpr const char* kEnterName = "DIALOG_SMALL_PL_ENTER_NAME";
    static constexpr const char* kDuplicate = "DIALOG_SMALL_DUPLICATE_PLAY";
    static constexpr const char* kNotDeleted = "DIALOG_SMALL_NOT_DELETED";

    // Control ids: the page or dialog in the high word, the control in the low word.
    static constexpr int kMainPageId = 0x10001;
    static constexpr int kMessageDialogId = 0x10002;
    static constexpr int kNameDialogId = 0x10003;
    static constexpr int kEditBoxId = 0x30002;
    static constexpr int kAddId = 0x40001;
    static constexpr int kEditId = 0x40002;
    static constexpr int kDeleteId = 0x40003;
    static constexpr int kAcceptId = 0x40004;
    static constexpr int kCancelId = 0x40005;
    static constexpr int kListId = 0x40012;
    static constexpr int kMessageYesId = 0x50001;
    static constexpr int kMessageNoId = 0x50002;
    static constexpr int kMessageOkId = 0x50003;
    static constexpr int kNameYesId = 0x60001;
    static constexpr int kNameNoId = 0x60002;

    // What the open dialog is for.
    enum Mode {
        MODE_NONE = -1,        // closing the name dialog
        MODE_FIRST_PLAYER = 0, // no profile: the name dialog with YES only
        MODE_RENAME = 1,
        MODE_ADD = 2,
        MODE_DELETE = 3,  // the question is open
        MODE_MESSAGE = 4, // a message with OK is open
        MODE_MAIN = 5,    // the main page is in use
    };
    // The layouts of the two dialogs' buttons.
    enum MessageButtons { MESSAGE_YES_NO = 0, MESSAGE_OK = 1 };
    enum NameButtons { NAME_YES = 0, NAME_YES_NO = 1 };

    SceneSelectProfile();
    ~SceneSelectProfile() override;
    using MenuScene::Render;

    // Lists the profiles and builds the three dialogs: the main page when there are profiles,
    // else the first player's name dialog. 1.
    int Load() override;
    // Stops the music, clears both collections, frees the cursor and deletes every control. 1.
    int Unload() override;
    // The scene time, the controls (their events arrive in OnEvent), the mouse, and the time
    // starting again at each end of the fade-in. 1.
    int ProcessScene(float dt, int paused) override;
    // The background at twice the scene time, the dialogs, the cursor, the fade-in until it ran
    // once. 1.
    int Render() override;
    // The events of the scene's controls, then UpdateButtons; the base's result.
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    // The profiles on disk into m_ProfileNames; 1 when there is at least one.
    int LoadProfileList();
    // Whether another listed row than `except` names the same profile (in any case).
    bool IsDuplicateName(const String& name, int except = -1) const;

    const Array<String>& GetProfileNames() const { return m_ProfileNames; }
    const String& GetSelectedName() const { return m_SelectedName; }
    int GetSelected() const { return m_nSelected; }
    int GetMode() const { return m_nMode; }
    int GetSavedMode() const { return m_nSavedMode; }
    int IsFadeInDone() const { return m_bFadeInDone; }
    float GetSceneTime() const { return m_fSceneTime; }
    SpriteDialog* GetMainPage() const { return m_pMainPage; }
    SpriteDialog* GetMessageDialog() const { return m_pMessageDialog; }
    SpriteDialog* GetNameDialog() const { return m_pNameDialog; }
    SpriteEditBox* GetEditBox() const { return m_pEditBox; }
    ListBox* GetListBox() const { return m_pListBox; }
    Window* GetMainButton(int index) const { return m_MainButtons[index]; }
    Window* GetMessageButton(int index) const { return m_MessageButtons[index]; }
    Window* GetNameButton(int index) const { return m_NameButtons[index]; }

private:
    void BuildMainPage(int visible);
    void BuildNameDialog(int visible);
    void BuildMessageDialog();

    // EDIT, DELETE and ACCEPT usable exactly with a selected row, CANCEL exactly when the
    // current player is listed; the list shows the selection.
    void UpdateButtons();
    // The message dialog (with the picture) shown with the layout's buttons, or hidden with all
    // of them; the mode set first when setMode is given.
    void ShowConfirmDialog(int show, int layout, int mode, int setMode);
    void ShowMessage(const char* picture, int layout, int mode, int setMode);
    // The message with OK over the name dialog, the mode remembered; the name dialog waits.
    void RefuseName(const char* picture, int setMode);
    // The name dialog with the text, shown with the layout's buttons or hidden with both.
    void ShowNameDialog(int show, int layout, int mode, const String& text);
    void SetMainButton(int index, int on);
    void SetMainButtons(int on);
    void SetMainPage(int on);
    // m_SelectedName becomes the listed name of the current player, when it is listed.
    void SelectCurrentPlayer();
    // The listed row naming the profile: the exact name first, then one in another case; -1.
    int FindListed(const String& name) const;
    // Whether a row holds exactly this name.
    bool IsListed(const String& name) const;
    // Enables and shows the window, or disables and hides it; nothing for null.
    static Window* ShownAs(Window* window, int on);
    bool HasSelection() const;
    bool IsCurrentPlayerListed() const;

    void OnMainButton(int id);
    void OnNameYes();
    void AddFirstPlayer(const String& name);
    void AddProfile(const String& name);
    void RenameProfile(const String& name);
    void DeleteSelectedProfile();

    float m_fSceneTime = 0;
    SpriteCollection m_LayoutCollection;
    Sprite* m_pBackground = nullptr; // "BG1" of the layout collection
    SpriteCollection m_ListCollection;
    Array<String> m_ProfileNames;
    std::array<Window*, 5> m_MainButtons{};    // ADD, EDIT, DELETE, ACCEPT, CANCEL
    std::array<Window*, 3> m_MessageButtons{}; // YES, NO, OK
    std::array<Window*, 2> m_NameButtons{};    // YES, NO
    String m_SelectedName;
    int m_nSelected = -1;
    int m_nLastSelected = -1; // CANCEL restores it
    int m_bFadeInDone = 0;
    int m_nMode = MODE_MAIN;
    int m_nSavedMode = -1; // the mode the message dialog returns to
    // Owned by the scene's container through their parents, from Load to Unload.
    SpriteDialog* m_pMainPage = nullptr;
    SpriteDialog* m_pMessageDialog = nullptr;
    SpriteDialog* m_pNameDialog = nullptr;
    SpriteEditBox* m_pEditBox = nullptr;
    ListBox* m_pListBox = nullptr;
};
