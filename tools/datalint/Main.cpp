// datalint <game folder> [--play] [--collision <file>[:<sprite>]]...
//
// Loads every sprite file, sprite collection and font of a game folder through the game's own
// loaders, with every picture they name, and prints each breach of the rules the engine places
// on data, one line each ("<file>: <problem>"). Exit status: 0 when there is none, 1 when there
// is any, 2 when the command line or the folder is wrong. --play also holds the play scene's
// rows, backgrounds, sounds and music to the rules play places on them.
#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "tools/datalint/Lint.h"
#include "tools/datalint/PlayChecks.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    datalint::Options options;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--collision") == 0 && i + 1 < argc) {
            options.collisionSprites.push_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--play") == 0) {
            options.play = true;
        } else if (argv[i][0] != '-' && folder.empty()) {
            folder = argv[i];
        } else {
            folder.clear();
            break;
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr,
                     "usage: %s <game folder> [--play] [--collision <file>[:<sprite>]]...\n",
                     argv[0]);
        return 2;
    }

    // The loaders report missing pictures in message boxes: the headless back end keeps them
    // from the screen (the file checks report the same files).
    plat::Install(std::make_unique<plat::HeadlessBackend>());
    if (options.play) datalint::AddPlayCollisionSprites(options);
    datalint::Lint lint(options);
    if (!datalint::CheckFolder(folder, lint)) {
        std::fprintf(stderr, "datalint: cannot enter %s\n", folder.c_str());
        return 2;
    }
    for (const datalint::Finding& f : lint.Findings())
        std::printf("%s: %s\n", f.file.c_str(), f.text.c_str());
    std::fprintf(stderr, "datalint: %zu problem%s in %s\n", lint.Findings().size(),
                 lint.Findings().size() == 1 ? "" : "s", folder.c_str());
    return lint.Findings().empty() ? 0 : 1;
}
