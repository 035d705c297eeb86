/*
 * Turns player names into folders below kProfileFolder and reads them back as a list. The calls
 * that create, rename or delete a profile check the name with IsValidProfileName before they build
 * a path or touch the disk. They then sort the outcome into a result value, using errno to tell a
 * taken name from other errors. Nothing is cached between calls: each listing reads the directory
 * again.
 */
#include "engine/app/ProfileFolders.h"

#include "engine/app/ProfileName.h"
#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/FolderTree.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// What counts as a profile, decided from the listing alone: a real folder (not a link to one)
// that the player may write and that is not hidden, under a valid profile name.
bool IsProfileEntry(const plat::DirEntry& entry) {
    return entry.directory && !entry.symbolicLink && !entry.hidden && entry.ownerWritable &&
           IsValidProfileName(String(entry.name.c_str()));
}

// A path found on disk, fit for one log line: control bytes would break or forge lines.
String LoggedPath(const std::string& path) {
    // Bytes from 0x80 up are kept, so Thai names stay readable. The cast matters where char is
    // signed: 0xA1 would be negative there and count as a control byte.
    std::string shown = path;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return String(shown.c_str());
}

String ErrorText(int error) {
    return String(std::strerror(error));
}

// The error comes in as a value because building and writing the log line may change errno. The
// result is always Failed, so callers can return it directly.
ProfileResult Failure(const char* what, const String& name, int error) {
    WriteLog(String(what) + " \"" + name + "\" : " + ErrorText(error));
    return ProfileResult::Failed;
}

} // namespace

String ProfileFolderPath(const String& name) {
    return String(kProfileFolder) + "\\" + name;
}

bool ListProfiles(Array<String>& names) {
    names.RemoveAll();
    std::vector<plat::DirEntry> entries;
    if (!plat::ListDirectory(kProfileFolder, entries)) {
        WriteLog("Can't Find Save Data Directory");
        return false;
    }
    for (const plat::DirEntry& entry : entries)
        if (IsProfileEntry(entry)) names.Add(String(entry.name.c_str()));
    return true;
}

bool IsListedProfile(const String& name) {
    Array<String> names;
    // The result can be ignored: a failed listing leaves names empty, so the loop finds nothing
    // and the answer is false.
    ListProfiles(names);
    for (const String& listed : names)
        if (listed == name) return true;
    return false;
}

ProfileResult CreateProfileFolder(const String& name) {
    if (!IsValidProfileName(name)) return ProfileResult::Refused;
    plat::MakeDirectory(kProfileFolder); // usually there already
    if (plat::MakeDirectory(ProfileFolderPath(name).GetBuffer())) return ProfileResult::Done;
    // errno still belongs to the failed MakeDirectory here; a call placed in between could
    // overwrite it.
    if (errno == EEXIST) return ProfileResult::Exists;
    return Failure("Can't create the profile folder", name, errno);
}

ProfileResult RenameProfileFolder(const String& from, const String& to) {
    if (!IsValidProfileName(from) || !IsValidProfileName(to)) return ProfileResult::Refused;
    // This comparison is exact, so "Ace" to "ace" goes on to RenamePath.
    if (from == to) return ProfileResult::Done;
    if (plat::RenamePath(ProfileFolderPath(from).GetBuffer(), ProfileFolderPath(to).GetBuffer()))
        return ProfileResult::Done;
    if (errno == EEXIST) return ProfileResult::Exists;
    return Failure("Can't rename the profile folder", from, errno);
}

int DeleteProfileFolder(const String& name) {
    if (!IsValidProfileName(name)) return 0;
    const plat::TreeRemoval report = plat::RemoveFolderTree(kProfileFolder, name.GetBuffer());
    // One line covers the whole removal and names only the first path that failed. That path goes
    // through LoggedPath because files inside the folder need not keep the profile-name rule,
    // while name has already passed it.
    if (report.failures > 0) {
        String line = String("Can't delete the profile folder \"") + name + "\" completely : ";
        line += String(report.failures, 10) + " failure(s), the first at \"" +
                LoggedPath(report.firstPath) + "\" : " + ErrorText(report.firstError);
        WriteLog(line);
    }
    return report.removed ? 1 : 0;
}

bool DeleteLastPlayerFile() {
    if (plat::RemoveFile(kLastPlayerFile)) return true;
    // A missing file already is the wanted state, so ENOENT counts as success.
    return errno == ENOENT;
}
