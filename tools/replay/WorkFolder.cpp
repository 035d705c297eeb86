/*
 * Brings both folders to one comparable form, tests that neither holds the other, and only then
 * deletes the work folder and rebuilds it by walking the game's tree. The stages of the rebuild
 * share one error code, and the first failure that remains in it stops the work.
 */
#include "tools/replay/WorkFolder.h"

#include <algorithm>
#include <system_error>

namespace replay {

namespace fs = std::filesystem;

namespace {

// The folder as one absolute path without "." or ".." or links in it, for comparing.
fs::path Plain(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(folder), ec);
    if (ec) p = fs::absolute(folder).lexically_normal();
    // A trailing separator leaves an empty last element that would upset the comparison in Within,
    // so "/a/game/" becomes "/a/game". A root path stays as it is.
    return p.has_filename() || p == p.root_path() ? p : p.parent_path();
}

// Whether `inner` is `outer` or lies below it.
bool Within(const fs::path& inner, const fs::path& outer) {
    // Whole path elements are compared, not characters, so "/a/game2" does not count as lying
    // within "/a/game".
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first ==
           outer.end();
}

} // namespace

bool MakeWorkFolder(const fs::path& game, const fs::path& work, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(game, ec)) {
        error = "no game folder " + game.string();
        return false;
    }
    const fs::path from = Plain(game), to = Plain(work);
    if (Within(to, from) || Within(from, to)) {
        error = "the work folder " + work.string() + " must lie apart from the game folder";
        return false;
    }
    fs::remove_all(to, ec);
    if (!ec) fs::create_directories(to, ec);
    if (ec) {
        error = "cannot make " + to.string();
        return false;
    }
    // The walk gives a folder before its contents, so a file's target folder already exists when
    // its turn comes.
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path target = to / fs::relative(it->path(), from);
        if (it->is_directory()) {
            fs::create_directories(target, ec);
        } else {
            fs::create_hard_link(it->path(), target, ec);
            // The copy overwrites the link's error with its own result, so only a failed copy ends
            // the run.
            if (ec) fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
        }
        if (ec) {
            error = "cannot copy " + it->path().string() + " into " + to.string();
            return false;
        }
    }
    if (ec) error = "cannot read " + from.string();
    return !ec;
}

} // namespace replay
