/*
 * Collects what the modules declare and checks both the declarations and what the jobs deliver.
 * AddFile and AddTogether both end in AddJob, which credits the job to the module named by the
 * latest BeginModule. Check compares the declared paths without running a job. A running job
 * writes into a JobOutput, which gathers errors instead of throwing, so its user has to read
 * Errors and Missing afterwards.
 */
#include "tools/datagen/core/Manifest.h"

#include "tools/datagen/core/GamePath.h"

#include <set>

namespace datagen {

const char* FileKindName(FileKind kind) {
    switch (kind) {
    case FileKind::Picture:
        return "picture";
    case FileKind::Sprite:
        return "sprite";
    case FileKind::Collection:
        return "collection";
    case FileKind::Font:
        return "font";
    case FileKind::Sound:
        return "sound";
    case FileKind::Music:
        return "music";
    case FileKind::Text:
        return "text";
    case FileKind::Data:
        return "data";
    }
    return "?";
}

// Keeps a reference to the list, not a copy, so the list must outlive this object.
JobOutput::JobOutput(const std::vector<DeclaredFile>& declared) : m_Declared(declared) {}

void JobOutput::Write(std::string_view path, Bytes bytes) {
    bool bDeclared = false;
    for (const DeclaredFile& f : m_Declared) bDeclared = bDeclared || f.path == path;
    if (!bDeclared) {
        m_Errors.push_back("wrote an undeclared file: " + std::string(path));
        return;
    }
    // emplace leaves an existing entry alone, so after a second write the first bytes stay and an
    // error is added.
    if (!m_Files.emplace(std::string(path), std::move(bytes)).second)
        m_Errors.push_back("wrote a file twice: " + std::string(path));
}

std::vector<std::string> JobOutput::Missing() const {
    std::vector<std::string> missing;
    for (const DeclaredFile& f : m_Declared)
        if (!m_Files.count(f.path)) missing.push_back(f.path);
    return missing;
}

void Manifest::AddFolder(std::string_view path) {
    // The two vectors grow together: the module at index i declared the folder at index i, and
    // Check relies on that.
    m_Folders.emplace_back(path);
    m_FolderModules.push_back(m_Module);
}

void Manifest::AddFile(std::string_view path, FileKind kind, std::function<Bytes()> make,
                       int weight) {
    // An owned copy, since the job runs after the caller's view may be gone. The same string is
    // declared and written, so the two cannot disagree.
    std::string name(path);
    AddJob(
        {{name, kind}}, [name, make = std::move(make)](JobOutput& out) { out.Write(name, make()); },
        weight);
}

void Manifest::AddJob(std::vector<DeclaredFile> files, std::function<void(JobOutput&)> run,
                      int weight) {
    m_Jobs.push_back({m_Module, std::move(files), std::move(run), weight});
}

std::vector<DeclaredFile> Manifest::FilesOfKind(FileKind kind) const {
    std::vector<DeclaredFile> out;
    for (const Job& job : m_Jobs)
        for (const DeclaredFile& f : job.files)
            if (f.kind == kind) out.push_back(f);
    return out;
}

std::vector<std::string> Manifest::Check() const {
    std::vector<std::string> faults;
    // Folded full path -> (spelling, is a folder). Every folder on the way to a file counts.
    std::map<std::string, std::pair<std::string, bool>> seen;
    auto claim = [&](const std::vector<std::string>& parts, std::size_t n, bool bFolder,
                     const std::string& owner) {
        std::string key, spelled;
        for (std::size_t i = 0; i < n; ++i) {
            key += (i ? "/" : "") + FoldCase(parts[i]);
            spelled += (i ? "\\" : "") + parts[i];
        }
        // The first claim of a key stays in the map, so later ones are compared with its spelling
        // and its kind.
        auto [it, bNew] = seen.emplace(key, std::make_pair(spelled, bFolder));
        if (bNew) return;
        // A folder claimed again as a folder passes, since many files share their parents; a file
        // may be claimed once.
        if (it->second.second != bFolder) {
            faults.push_back(owner + ": " + spelled + " is both a file and a folder");
        } else if (!bFolder) {
            if (it->second.first == spelled)
                faults.push_back(owner + ": " + spelled + " is declared twice");
            else
                faults.push_back(owner + ": " + spelled + " and " + it->second.first +
                                 " differ only by case");
        }
    };
    auto claimPath = [&](const std::string& path, bool bFolder, const std::string& owner) {
        const std::vector<std::string> parts = SplitGamePath(path);
        if (parts.empty()) {
            faults.push_back(owner + ": malformed path \"" + path + "\"");
            return;
        }
        // Claims each parent before the path itself: parts Data, Sound, a.wav claim Data and
        // Data\Sound as folders, then the whole as a file. A file declared as Data\Sound would
        // clash here.
        for (std::size_t n = 1; n < parts.size(); ++n) claim(parts, n, true, owner);
        claim(parts, parts.size(), bFolder, owner);
    };
    for (std::size_t i = 0; i < m_Folders.size(); ++i)
        claimPath(m_Folders[i], true, m_FolderModules[i]);
    for (const Job& job : m_Jobs) {
        if (job.files.empty()) faults.push_back(job.module + ": a job that declares no file");
        for (const DeclaredFile& f : job.files) claimPath(f.path, false, job.module);
    }
    return faults;
}

} // namespace datagen
