#include "engine/app/GameRun.h"

#include "engine/app/ProfileFolders.h"
#include "engine/app/ProfileName.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/io/FileReader.h"
#include "engine/io/FileWriter.h"

const char* const kSharedMusicFiles[MUSIC_UNUSED] = {
    "Data\\Music\\Main Menu.wav",
    "Data\\Music\\Stage Description.wav",
    "Data\\Music\\Mission Complete.wav",
    "Data\\Music\\Opening.wav",
};
const char* const kUISoundFiles[kUISoundCount] = {
    "Data\\Sound\\Other\\Mouse Click.wav",
    "Data\\Sound\\Other\\Mouse Over.wav",
    "Data\\Sound\\Other\\Mouse Unexcept.wav",
};

namespace {

constexpr int kFileBlock = 1 << 20;

String SaveFilePath(const String& folder) {
    return folder + "\\save.dat";
}

} // namespace

GameRun::GameRun() {
    LoadLastPlayer();
}

GameRun::~GameRun() {
    SaveLastPlayer();
    // The scenes end next, while the font, the sounds, the input manager and the player's data
    // that their destructors may use still exist (the framework's destructor runs after these
    // members are gone).
    Clear();
    m_PlayerName.Empty();
    if (m_pInputManager) {
        m_pInputManager->Release();
        m_pInputManager.reset();
    }
    for (ControlSet& set : m_ControlSet) set.Attach(nullptr);
}

String GameRun::GetProfileFolder() const {
    if (m_PlayerName.IsEmpty()) return String();
    return ProfileFolderPath(m_PlayerName);
}

int GameRun::LoadLastPlayer() {
    FileReader in(kLastPlayerFile, kFileBlock);
    if (!in.IsOpen()) return 0;
    ReadString(in, m_PlayerName);
    in.Close();
    // The name becomes a folder name: a damaged or edited file must not lead a save elsewhere.
    if (!m_PlayerName.IsEmpty() && !IsValidProfileName(m_PlayerName)) {
        WriteLog("Invalid player name in GameRun::LoadLastPlayer, ignored");
        m_PlayerName.Empty();
    }
    return 1;
}

int GameRun::SaveLastPlayer() {
    FileWriter out(kLastPlayerFile, kFileBlock, 0);
    if (!out.IsOpen()) return 0;
    WriteString(out, m_PlayerName);
    return out.Close();
}

int GameRun::SavePlayerDataToFile(const PlayerData& data) {
    if (!IsValidProfileName(m_PlayerName)) {
        WriteLog("Error : no player to save for at GameRun::SavePlayerDataToFile");
        return 0;
    }
    const String path = SaveFilePath(GetProfileFolder());
    FileWriter out(path, kFileBlock, 0);
    // A progress record that cannot be written is fatal, as much when the file cannot be made as
    // when its bytes do not reach the disk; the previous save stays as it was.
    if (!out.IsOpen() || !WritePlayerData(out, data) || !out.Close())
        FatalError("Error in GameRun::SavePlayerDataToFile : FileName = \"%s\"", path.GetBuffer());
    return 1;
}

int GameRun::LoadPlayerDataFromFile(PlayerData& data) {
    if (!IsValidProfileName(m_PlayerName)) return 0;
    FileReader in(SaveFilePath(GetProfileFolder()), kFileBlock);
    if (!in.IsOpen()) return 0;
    return ReadPlayerData(in, data);
}
