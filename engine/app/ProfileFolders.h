// The players' profiles on disk. The folder "profile" of the game folder holds one folder per
// player, named after the player (its "save.dat" inside), and the last-player file "nplay.dat".
// Every name reaching the disk here keeps the profile-name rule first, so a typed or pasted
// name never becomes a path; and a profile is only what the listing shows to be one.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/String.h"

inline constexpr const char* kProfileFolder = "profile";
inline constexpr const char* kLastPlayerFile = "profile\\nplay.dat";

// "profile\<name>", the game path of a player's folder.
String ProfileFolderPath(const String& name);

// Fills names with the profiles in the listing's stable order (without regard to case, then by
// the bytes): the entries of "profile" that are real folders (not links to one), not hidden,
// writable by their owner, and whose names keep the profile-name rule. False, with the log line
// "Can't Find Save Data Directory", when the folder cannot be read; names is then empty.
bool ListProfiles(Array<String>& names);
// Whether the listing shows a profile of exactly this name.
bool IsListedProfile(const String& name);

enum class ProfileResult {
    Done,
    Exists,  // the name is taken, by a folder or anything else, in any case
    Refused, // not a name the rule allows: nothing was asked of the disk
    Failed,  // the disk refused (logged)
};

// Creates "profile" when it is missing (its failure is left to the next step), then the player's
// folder.
ProfileResult CreateProfileFolder(const String& name);
// Moves a player's folder to a new name; never over another entry. The same name is Done
// without a call; a change of case only is made.
ProfileResult RenameProfileFolder(const String& from, const String& to);
// Deletes the player's folder with everything in it (plat::RemoveFolderTree); what cannot be
// removed stays and is told in one log line. 1 when the folder itself was removed, else 0 (also
// for a missing folder and a refused name, which touch nothing).
int DeleteProfileFolder(const String& name);
// Deletes "profile\nplay.dat"; true also when there was none.
bool DeleteLastPlayerFile();
