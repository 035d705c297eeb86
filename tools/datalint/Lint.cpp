/*
 * Runs the checks of a whole game folder and gathers what they find. CheckFolder enters the
 * folder, lists the sprite, collection and font files, sends each to the checker for its
 * extension, and ends with the play data, if asked for, and the case clashes. Findings reach the
 * Lint object through Report, including what the loaders log, which is tied to the file in hand.
 * Lint also holds the shared image cache and the set of pictures already checked, so
 * CheckImageFile does its work once per picture.
 */
#include "tools/datalint/Lint.h"

#include "engine/core/Log.h"
#include "engine/gfx/ImageDecoder.h"
#include "platform/Files.h"
#include "tools/datalint/FontChecks.h"
#include "tools/datalint/PlayChecks.h"
#include "tools/datalint/SpriteChecks.h"
#include "tools/datalint/WorkingFolder.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace datalint {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxPictureSide = 4096;

// Changes ASCII letters only, whatever the locale; other bytes pass through as they are.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Extension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : Upper(name.substr(dot));
}

bool Resolves(const std::string& gamePath) {
    std::error_code ec;
    // The error_code form returns false on a failure instead of throwing, so an unreadable path
    // counts as missing.
    return fs::is_regular_file(plat::ResolvePath(gamePath), ec);
}

// What is wrong with the form of a picture name, or "".
std::string NameProblem(const std::string& name) {
    if (name.empty()) return "a picture without a file name";
    if (name.find('/') != std::string::npos) return "'/' in picture name \"" + name + "\"";
    if (name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return "picture name \"" + name + "\" is not relative to the game folder";
    // The added separators make ".." match only as a whole folder name: "a\..\b" is caught, "a..b"
    // is not.
    if (("\\" + name + "\\").find("\\..\\") != std::string::npos)
        return "picture name \"" + name + "\" leaves its folder";
    return "";
}

// The names of one folder that differ only by case, and the same below it.
void CheckCaseClashes(const fs::path& root, const fs::path& folder, Lint& lint) {
    // Names are grouped by their upper-case form, and a group of two or more is a clash.
    // Subfolders are visited during the walk, so their clashes are reported before this folder's.
    std::map<std::string, std::vector<std::string>> byKey;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        byKey[Upper(name)].push_back(name);
        if (e.is_directory(ec)) CheckCaseClashes(root, e.path(), lint);
    }
    for (auto& [key, names] : byKey) {
        if (names.size() < 2) continue;
        // Directory order is unspecified; sorting keeps the message the same from run to run.
        std::sort(names.begin(), names.end());
        std::string list;
        for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
        lint.Report(GamePathOf(fs::relative(folder, root).string()),
                    "names that differ only by case: " + list);
    }
}

} // namespace

void Lint::Report(const std::string& file, const std::string& text) {
    m_Findings.push_back({file, text});
}

// An entry's path matches in any case and with either slash, but the sprite name after the colon
// must match exactly.
bool Lint::IsCollisionSprite(const std::string& file, const std::string& sprite) const {
    const std::string key = PathKey(file);
    for (const std::string& entry : m_Options.collisionSprites) {
        const size_t colon = entry.rfind(':');
        // A colon at index 1 belongs to a drive, so "C:\a.spr" is a whole path, while
        // "Data\a.spr:Body" splits at its last colon.
        const bool named = colon != std::string::npos && colon > 1;
        const std::string path = named ? entry.substr(0, colon) : entry;
        if (PathKey(path) != key) continue;
        if (!named || entry.substr(colon + 1) == sprite) return true;
    }
    return false;
}

void Lint::CheckImageFile(const std::string& file, const std::string& picture) {
    // The name is entered before any test, so a bad picture is reported once, under the first file
    // that names it.
    if (!m_CheckedImages.insert(PathKey(picture)).second) return;
    const std::string problem = NameProblem(picture);
    if (!problem.empty()) Report(file, problem);
    // An empty name has nothing to load; other faults of form are reported and the picture is
    // still tried.
    if (picture.empty()) return;
    if (!Resolves(picture)) {
        Report(file, "picture \"" + picture + "\" does not exist");
        return;
    }
    const ImageCacheEntry* e = m_Cache.Find(String(Upper(picture).c_str())); // as ImageRef names it
    const Surface* s = e ? &e->m_Surface : nullptr;
    if (!s || !s->HasSurface()) {
        Report(file, "picture \"" + picture + "\" does not load");
        return;
    }
    if (s->GetWidth() > kMaxPictureSide || s->GetHeight() > kMaxPictureSide)
        Report(file, "picture \"" + picture + "\" is larger than 4096 pixels a side");

    // The decoders merge an "_A" mask of a JPEG or GIF picture only when its size matches, and
    // drop it without a word otherwise.
    const std::string ext = Extension(picture);
    if (ext != ".JPG" && ext != ".JPEG" && ext != ".GIF") return;
    String maskExtension;
    const std::string stem = MakeAlphaFileName(String(picture.c_str()), maskExtension).GetBuffer();
    // The first mask that exists decides, good or bad, and the later names are not tried.
    for (const std::string& mask : {stem + ".JPG", stem + ".GIF", stem}) {
        if (!Resolves(mask)) continue;
        Image24 m;
        // Both decoders are tried whatever the extension says, so a GIF named ".JPG" still loads.
        if (!LoadJpegFile(String(mask.c_str()), m) && !LoadGifFile(String(mask.c_str()), m)) {
            Report(file, "mask \"" + mask + "\" of \"" + picture + "\" does not load");
        } else if (m.width != s->GetWidth() || m.height != s->GetHeight()) {
            Report(file, "mask \"" + mask + "\" is " + std::to_string(m.width) + " x " +
                             std::to_string(m.height) + ", its picture \"" + picture + "\" " +
                             std::to_string(s->GetWidth()) + " x " +
                             std::to_string(s->GetHeight()));
        }
        return;
    }
}

std::string GamePathOf(const std::string& relative) {
    std::string p = relative == "." ? std::string() : relative;
    std::replace(p.begin(), p.end(), '/', '\\');
    return p;
}

std::string PathKey(const std::string& gamePath) {
    std::string k = Upper(gamePath);
    std::replace(k.begin(), k.end(), '/', '\\');
    return k;
}

bool CheckFolder(const std::string& folder, Lint& lint) {
    // Made absolute before the working folder changes; a relative path would afterwards be taken
    // from the new folder.
    const fs::path root = fs::absolute(folder);
    WorkingFolder enter(root);
    if (!enter.Entered()) return false;

    std::vector<std::string> files;
    std::error_code ec;
    // An error ends the walk without a report, and the files found so far are still checked.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string ext = Extension(it->path().filename().string());
        if (ext == ".SPR" || ext == ".GAN" || ext == ".QVF")
            files.push_back(GamePathOf(fs::relative(it->path(), root).string()));
    }
    std::sort(files.begin(), files.end());
    // What the loaders log belongs to the file being checked; the game folder's own log is left
    // alone.
    std::string current;
    // The sink holds references to current and lint, so current must name the file before its
    // check starts.
    SetLogSink([&](const String& message) {
        lint.Report(current, std::string("the loader logs \"") + message.GetBuffer() + "\"");
    });
    for (const std::string& f : files) {
        current = f;
        const std::string ext = Extension(f);
        if (ext == ".SPR")
            CheckSpriteFile(f, lint);
        else if (ext == ".GAN")
            CheckCollectionFile(f, lint);
        else
            CheckFontFile(f, [&](const std::string& font, const std::string& text) {
                lint.Report(font, text);
            });
    }
    if (lint.GetOptions().play) {
        current = "the play data";
        CheckPlayData(lint);
    }
    // Removed before current goes out of scope, as the sink refers to it.
    SetLogSink({});
    CheckCaseClashes(root, root, lint);
    return true;
}

} // namespace datalint
