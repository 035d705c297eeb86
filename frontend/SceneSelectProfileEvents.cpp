// What the profile selection does with the events of its controls.
#include "engine/app/GameRun.h"
#include "engine/app/ProfileFolders.h"
#include "engine/app/ProfileName.h"
#include "frontend/SceneSelectProfile.h"
#include "gui/ListBox.h"
#include "gui/SpriteDialog.h"
#include "gui/SpriteEditBox.h"

namespace {

// The buttons of the scene: the ones whose events play the mouse-over sound and set the cursor.
bool IsOwnButton(int id) {
    return (id >= SceneSelectProfile::kAddId && id <= SceneSelectProfile::kCancelId) ||
           (id >= SceneSelectProfile::kMessageYesId && id <= SceneSelectProfile::kMessageOkId) ||
           id == SceneSelectProfile::kNameYesId || id == SceneSelectProfile::kNameNoId;
}

} // namespace

int SceneSelectProfile::OnEvent(int id, int event, intptr_t a, intptr_t b) {
    const bool own = IsOwnButton(id);
    NoteControlEvent(id, event, own);
    if (id == kListId) {
        if (event == GUIEVENT_LIST_SELECT && m_pListBox) {
            PlayClick();
            m_nSelected = m_nLastSelected = *m_pListBox->GetSelectionPtr();
            if (const String* row = m_pListBox->GetItemText(m_nSelected)) m_SelectedName = *row;
        } else if (event == GUIEVENT_ENTER) {
            PlayMouseOver();
        }
    } else if (id == kEditBoxId && event == GUIEVENT_EDIT_CHANGE && a) {
        // Glyphs of no width and pastes could make a name longer than any folder name may be.
        String& text = *reinterpret_cast<String*>(a);
        if (text.GetLength() > kMaxProfileNameLength) text = text.Left(kMaxProfileNameLength);
    } else if (own && event == GUIEVENT_BUTTON_CLICK) {
        PlayClick();
        OnMainButton(id);
    }
    UpdateButtons();
    return MenuScene::OnEvent(id, event, a, b);
}

void SceneSelectProfile::OnMainButton(int id) {
    GameRun* run = GetGameRun();
    switch (id) {
    case kAddId:
        ShowNameDialog(1, NAME_YES_NO, MODE_ADD, String());
        SetMainPage(0);
        break;
    case kEditId:
        if (HasSelection()) {
            ShowNameDialog(1, NAME_YES_NO, MODE_RENAME, m_ProfileNames[m_nSelected]);
        } else {
            m_nSavedMode = m_nMode;
            ShowMessage(kPleaseSelect, MESSAGE_OK, MODE_MESSAGE, 1);
        }
        SetMainPage(0);
        break;
    case kDeleteId:
        // Without a row there is no question to ask, and a disabled page would have no way out.
        if (!HasSelection()) break;
        m_nSavedMode = m_nMode;
        ShowMessage(kAskDelete, MESSAGE_YES_NO, MODE_DELETE, 1);
        SetMainPage(0);
        break;
    case kAcceptId:
        // Only a listed name may become the player: the player's saves go to its folder.
        if (!run || !IsListed(m_SelectedName)) break;
        ShownAs(m_pMainPage, 0);
        SetMainButtons(0);
        m_nSelected = -1;
        run->m_PlayerName = m_SelectedName;
        m_NextScene = kNextScene;
        break;
    case kCancelId:
        if (!IsCurrentPlayerListed()) break; // as UpdateButtons would have it
        ShownAs(m_pMainPage, 0);
        SetMainButtons(0);
        if (m_nLastSelected >= 0 && m_nLastSelected < m_ProfileNames.GetCount()) {
            m_SelectedName = m_ProfileNames[m_nLastSelected];
            m_nSelected = m_nLastSelected;
        }
        m_NextScene = kNextScene;
        break;
    case kMessageYesId: {
        const bool deleting = m_nMode == MODE_DELETE;
        ShowConfirmDialog(0, MESSAGE_YES_NO, MODE_NONE, 0);
        m_nMode = m_nSavedMode;
        SetMainPage(1);
        if (deleting) DeleteSelectedProfile();
        break;
    }
    case kMessageNoId:
        ShowConfirmDialog(0, MESSAGE_YES_NO, MODE_NONE, 0);
        m_nMode = m_nSavedMode;
        SetMainPage(1);
        break;
    case kMessageOkId:
        ShowConfirmDialog(0, MESSAGE_OK, MODE_NONE, 0);
        m_nMode = m_nSavedMode;
        if (m_NameButtons[0]) m_NameButtons[0]->SetEnabled(1);
        if (m_pNameDialog && m_pNameDialog->IsVisible()) {
            if (m_pEditBox) m_pEditBox->SetEnabled(1);
            m_pNameDialog->SetEnabled(1);
        } else {
            SetMainPage(1);
        }
        break;
    case kNameYesId:
        OnNameYes();
        break;
    case kNameNoId:
        ShowNameDialog(0, NAME_YES_NO, MODE_NONE, String());
        SetMainPage(1);
        break;
    default:
        break;
    }
}

void SceneSelectProfile::RefuseName(const char* picture, int setMode) {
    m_nSavedMode = m_nMode;
    ShowMessage(picture, MESSAGE_OK, MODE_MESSAGE, setMode);
    if (m_pNameDialog) m_pNameDialog->SetEnabled(0);
}

void SceneSelectProfile::OnNameYes() {
    // The final text decides: typing and pasting can bring anything into the box.
    const String text = m_pEditBox ? m_pEditBox->GetText() : String();
    if (!IsValidProfileName(text)) {
        RefuseName(kEnterName, 0);
        return;
    }
    switch (m_nMode) {
    case MODE_FIRST_PLAYER:
        AddFirstPlayer(text);
        break;
    case MODE_ADD:
        AddProfile(text);
        break;
    case MODE_RENAME:
        RenameProfile(text);
        break;
    default:
        break;
    }
}

void SceneSelectProfile::AddFirstPlayer(const String& name) {
    // The folder first: a name is listed, and becomes the player, only once it exists.
    const ProfileResult made = CreateProfileFolder(name);
    if (made != ProfileResult::Done) {
        RefuseName(made == ProfileResult::Exists ? kDuplicate : kEnterName, 0);
        return;
    }
    m_SelectedName = name;
    m_ProfileNames.RemoveAll();
    m_ProfileNames.Add(name);
    m_nSelected = 0;
    if (m_pListBox) m_pListBox->AddItem(name, nullptr);
    ShowNameDialog(0, NAME_YES, MODE_NONE, name);
    SetMainPage(1);
    if (GameRun* run = GetGameRun()) {
        run->m_PlayerName = name;
        run->SaveLastPlayer();
    }
    m_NextScene = kNextScene;
}

void SceneSelectProfile::AddProfile(const String& name) {
    if (IsDuplicateName(name)) {
        RefuseName(kDuplicate, 1);
        return;
    }
    const ProfileResult made = CreateProfileFolder(name);
    if (made != ProfileResult::Done) {
        RefuseName(made == ProfileResult::Exists ? kDuplicate : kEnterName, 1);
        return;
    }
    m_SelectedName = name;
    m_ProfileNames.Add(name);
    m_nSelected = m_ProfileNames.GetCount() - 1;
    ShownAs(m_pNameDialog, 0);
    if (m_pListBox) m_pListBox->AddItem(name, nullptr);
    SetMainPage(1);
    if (m_pEditBox) m_pEditBox->SetEnabled(0);
    // The mode stays MODE_ADD and the current player is not changed.
}

void SceneSelectProfile::RenameProfile(const String& name) {
    if (!HasSelection()) return;
    const String old = m_ProfileNames[m_nSelected];
    // Another row of the same profile in any case; the row itself may change its case.
    if (IsDuplicateName(name, m_nSelected)) {
        RefuseName(kDuplicate, 0);
        return;
    }
    const ProfileResult moved = RenameProfileFolder(old, name); // the same name: no call
    if (moved != ProfileResult::Done) {
        RefuseName(moved == ProfileResult::Exists ? kDuplicate : kEnterName, 0);
        return;
    }
    m_SelectedName = name;
    m_ProfileNames[m_nSelected] = name;
    ShownAs(m_pNameDialog, 0);
    if (m_pListBox) {
        m_pListBox->RemoveItem(m_nSelected);
        m_pListBox->InsertItem(name, m_nSelected, nullptr);
    }
    ShowNameDialog(0, NAME_YES_NO, MODE_NONE, name);
    SetMainPage(1);
    // The current player is not changed: after renaming that profile it must be chosen again.
}

void SceneSelectProfile::DeleteSelectedProfile() {
    if (!HasSelection()) return;
    const String name = m_ProfileNames[m_nSelected];
    DeleteProfileFolder(name);
    // The list shows what is really left: a folder that stayed keeps its row.
    if (IsListedProfile(name)) {
        m_nSavedMode = m_nMode;
        ShowMessage(kNotDeleted, MESSAGE_OK, MODE_MESSAGE, 1);
        SetMainPage(0);
        return;
    }
    m_ProfileNames.RemoveAt(m_nSelected);
    if (m_pListBox) m_pListBox->RemoveItem(m_nSelected);
    m_nSelected = 0;
    GameRun* run = GetGameRun();
    if (m_ProfileNames.GetCount() > 0) {
        m_SelectedName = m_ProfileNames[0];
        if (run) {
            run->m_PlayerName = m_SelectedName;
            run->SaveLastPlayer();
        }
    } else if (run && IsSameProfileName(name, run->m_PlayerName)) {
        DeleteLastPlayerFile(); // the player name itself stays
    }
    UpdateButtons();
}
