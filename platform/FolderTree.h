// Removing a folder with everything in it, as a player's profile is deleted. The walk is made of
// folder-relative calls on open folders, so it never follows a symbolic link and never leaves the
// folder it was given: a link inside is removed as a link (what it points to stays), a folder
// mounted inside is not entered, and a name that is not one plain entry name is refused before
// any call. Nothing is made readable or writable for anyone but the owner: a folder the running
// user owns gets the owner's permissions while it is emptied (so read-only folders of the player
// go too) and gets its own mode back when it stays; what belongs to another account is left as
// it is, and whatever cannot be removed stays in place.
#pragma once

#include <string>

namespace plat {

struct TreeRemoval {
    bool removed = false;  // the folder itself is gone
    bool absent = false;   // there was no real folder of that name: nothing was touched
    int failures = 0;      // entries that could not be removed or entered
    int firstError = 0;    // errno of the first failure
    std::string firstPath; // the entry of the first failure, from the removed folder's name on
};

// Folders deeper than this below the removed one are not entered (and so stay).
constexpr int kMaxTreeDepth = 32;

// Removes the entry `name` of the folder `parentGamePath` (a game path; the folder itself may be
// reached through a link) when it is a real folder, with everything below it, depth first.
// `name` must be one entry name: not empty, not "." or "..", without '/' or '\'; otherwise, as
// for an entry that is not a folder (a link to one included) or does not exist, nothing is
// touched and the report says absent.
TreeRemoval RemoveFolderTree(const std::string& parentGamePath, const std::string& name);

} // namespace plat
