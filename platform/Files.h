// Files of the game folder: the one place through which the game opens, creates, lists, renames
// and deletes files and folders.
//
// The game names its files Windows-style: '\' separators, paths relative to the working folder
// (the game folder) and letters in any case ("DATA\IMG\SUB01.TGA" for "Data/img/sub01.tga").
// Every function here takes such a game path. It is resolved like this: '\' becomes '/'; when
// that path exists exactly it is used as it is; otherwise each component is matched against its
// folder's entries, the exact name first, then without regard to ASCII case. The first component
// that matches nothing, and every one after it, are kept as given, so a new file or folder is
// created under the name the game gave it inside existing folders matched without regard to case.
//
// Folder listings are cached (keyed by the folder's device and inode, checked against its change
// time); the game's own creations, renames and deletions made here update the cache at once.
// Like the rest of the game, these functions are for the main thread only (the cache has no
// lock): code running elsewhere (an audio callback) resolves its paths beforehand.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

// What a listing says of one entry. The flags are the file system's own facts; what counts as a
// profile, a save or a picture is for the code that lists.
struct DirEntry {
    std::string name;
    bool directory = false;     // a folder, or a symbolic link to one
    bool symbolicLink = false;  // the entry itself is a symbolic link (possibly dangling)
    bool hidden = false;        // the name starts with '.'
    bool ownerWritable = false; // the owner may write it (for a link: its target)
    bool operator==(const DirEntry&) const = default;
};

// The real path of a game path, resolved as described above.
std::string ResolvePath(const std::string& gamePath);

// fopen on the resolved path ("rb", "wb", "ab", ...), never a folder, closed on exec. Close the
// stream with fclose. Null when it cannot be opened (errno tells why).
std::FILE* OpenFile(const std::string& gamePath, const char* mode);

// Creates a folder; false when it (or an entry of that name in any case) exists, with errno
// EEXIST, or it cannot be made (errno tells why). Parent folders are not created.
bool MakeDirectory(const std::string& gamePath);
// The entries of a folder, sorted by name without regard to case, then by their bytes ("." and
// ".." are not listed); false when the path is not a folder that can be read.
bool ListDirectory(const std::string& gamePath, std::vector<DirEntry>& entries);
// The entry of an existing file or folder, as a listing of its folder gives it; false when there
// is none.
bool GetEntry(const std::string& gamePath, DirEntry& entry);
// Gives the owner write permission, or takes write permission from everyone.
bool SetOwnerWritable(const std::string& gamePath, bool writable);
// Moves a file or folder. False when the source does not exist or the destination name is taken
// by another entry (in any case), also one made meanwhile (errno EEXIST); a change of case only
// is allowed.
bool RenamePath(const std::string& from, const std::string& to);
// Deletes a file (not a folder).
bool RemoveFile(const std::string& gamePath);
// Removes an empty folder.
bool RemoveDirectory(const std::string& gamePath);
// Forgets every cached listing (for code that changed the folders behind the game's back).
void ForgetListings();

// A file written whole ("save.dat", "hscore.dat", ...). The bytes go to a new temporary file in
// the target's folder; Commit flushes it to disk and renames it over the target, so a failed or
// interrupted save leaves either the previous file or the new one, never a part of one. A target
// that exists and is not a regular file (a device, a pipe) is opened and written in place.
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement() { Abandon(); }
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The stream to write the new content to; null when it cannot be created.
    std::FILE* Open(const std::string& gamePath);
    // Flushes, syncs and closes the stream, then puts it in place of the target. False when any
    // step failed; the target is then as it was before Open (in place: as far as it was written).
    bool Commit();
    // Closes and deletes the temporary file; the target stays as it was.
    void Abandon();
    bool IsOpen() const { return m_pFile != nullptr; }

private:
    std::FILE* m_pFile = nullptr;
    std::string m_TempPath; // empty when the target is written in place
    std::string m_TargetPath;
    unsigned m_nMode = 0; // permissions the new file gets
};

// Steps of FileReplacement::Commit, reported to the fault hook before each one is taken.
enum class ReplaceStep { Flush, Sync, Close, Rename, Done };
// For tests: a function called at each step of every Commit (null: none). A test may end the
// process there to show what an interruption at that point leaves behind.
using ReplaceFaultHook = void (*)(ReplaceStep step);
void SetReplaceFaultHook(ReplaceFaultHook hook);

} // namespace plat
