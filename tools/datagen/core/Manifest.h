// What the data set holds: every folder and file, grouped into jobs that make them. Modules
// declare their part of it (see Module.h); the generator checks the whole and runs the jobs.
#pragma once

#include "tools/datagen/core/Bytes.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

// What a file is. The contact sheet and the data check pick files by kind.
enum class FileKind {
    Picture,    // BMP, packed BMP, TGA, GIF, JPEG, "_A" masks
    Sprite,     // ".spr"
    Collection, // ".gan"
    Font,       // ".qvf"
    Sound,      // WAV effect
    Music,      // WAV music loop
    Text,       // text shown by a scene
    Data,       // any other binary file the game reads
};

const char* FileKindName(FileKind kind);

struct DeclaredFile {
    std::string path; // as the game spells it, '\' separated
    FileKind kind;
};

// Where a running job hands over the files it made.
class JobOutput {
public:
    explicit JobOutput(const std::vector<DeclaredFile>& declared);
    // Stores one file. Writing a path the job did not declare, or one twice, is an error.
    void Write(std::string_view path, Bytes bytes);

    std::map<std::string, Bytes>& Files() { return m_Files; }
    std::vector<std::string> Missing() const;
    const std::vector<std::string>& Errors() const { return m_Errors; }

private:
    const std::vector<DeclaredFile>& m_Declared;
    std::map<std::string, Bytes> m_Files;
    std::vector<std::string> m_Errors;
};

// One file of a job that makes several from one piece of work (see Manifest::AddTogether).
template <typename Work>
struct MadeFile {
    std::string path;
    FileKind kind;
    std::function<Bytes(const Work&)> bytes;
};

struct Job {
    std::string module;
    std::vector<DeclaredFile> files;
    std::function<void(JobOutput&)> run;
    // Rough relative cost: the generator starts the dearest jobs first.
    int weight = 1;
};

class Manifest {
public:
    // The module whose declarations follow (set by the registry while a module declares).
    void BeginModule(std::string_view name) { m_Module = name; }

    // A folder the game expects to exist, even empty ("Log", "profile").
    void AddFolder(std::string_view path);
    // One file made on its own: the usual way to declare a file. Every file is named once,
    // here, beside what makes it.
    void AddFile(std::string_view path, FileKind kind, std::function<Bytes()> make, int weight = 1);
    // Files made together from one piece of work that they share, such as a font's glyph
    // description and its pictures from one rendering: `work` runs once per generation, then
    // each file's `bytes` takes what it made.
    //
    //     manifest.AddTogether<QvfFont>([] { return RenderPackedFont(...); },
    //         {{"Data\\Font\\X.qvf", FileKind::Font, [](const QvfFont& f) { return ...; }},
    //          {"Data\\Font\\X.gif", FileKind::Picture, [](const QvfFont& f) { ... }}});
    template <typename Work>
    void AddTogether(std::function<Work()> work, std::vector<MadeFile<Work>> files,
                     int weight = 1) {
        std::vector<DeclaredFile> declared;
        for (const MadeFile<Work>& f : files) declared.push_back({f.path, f.kind});
        AddJob(
            std::move(declared),
            [work = std::move(work), files = std::move(files)](JobOutput& out) {
                const Work made = work();
                for (const MadeFile<Work>& f : files) out.Write(f.path, f.bytes(made));
            },
            weight);
    }
    // The general form under both: a job given its files and a run that writes each of them
    // into the output. Prefer AddFile and AddTogether, which name each file once.
    void AddJob(std::vector<DeclaredFile> files, std::function<void(JobOutput&)> run,
                int weight = 1);

    const std::vector<Job>& Jobs() const { return m_Jobs; }
    const std::vector<std::string>& Folders() const { return m_Folders; }
    // Every declared file of a kind, in declaration order (for the contact sheet and checks).
    std::vector<DeclaredFile> FilesOfKind(FileKind kind) const;

    // Faults of the declarations: malformed paths, a path declared twice, two names in one
    // folder that differ only by case, a file where a folder is needed.
    std::vector<std::string> Check() const;

private:
    std::string m_Module;
    std::vector<Job> m_Jobs;
    std::vector<std::string> m_Folders;
    std::vector<std::string> m_FolderModules;
};

} // namespace datagen
