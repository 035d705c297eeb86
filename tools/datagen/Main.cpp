// datagen: writes the game's whole data set into a game folder.
//
//   datagen [--out FOLDER] [--if-stale] [--jobs N] [--list] [--sheet FILE [--only TEXT]]
//
// Without --out it writes into the game folder of the build it belongs to. With --sheet it also
// draws the contact sheet of the folder's set into FILE (PNG or BMP), after writing the set
// (with --if-stale, only when the folder's set is not up to date).
#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "tools/datagen/core/Generator.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/sheet/ContactSheet.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#ifndef DATAGEN_DEFAULT_OUT
#define DATAGEN_DEFAULT_OUT "GameFolder"
#endif

namespace {

int Usage() {
    std::cerr << "usage: datagen [--out FOLDER] [--if-stale] [--jobs N] [--list] [--sheet FILE]\n"
                 "  --out FOLDER  game folder to write (default: " DATAGEN_DEFAULT_OUT ")\n"
                 "  --if-stale    write only when the folder lacks a file or is older than "
                 "datagen\n"
                 "  --jobs N      worker threads (default: one per processor)\n"
                 "  --list        print every folder and file of the data set and stop\n"
                 "  --sheet FILE  also draw the set's contact sheet (PNG or BMP) into FILE\n"
                 "  --only TEXT   draw on the sheet only the files whose path holds TEXT\n";
    return 2;
}

std::filesystem::path OwnFile(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(argv0) : self;
}

} // namespace

int main(int argc, char** argv) {
    datagen::GenerateOptions options;
    options.out = DATAGEN_DEFAULT_OUT;
    options.generator = OwnFile(argv[0]);
    options.log = [](const std::string& line) { std::cout << line << '\n'; };
    bool bList = false;
    std::string sheet, only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--out") {
            const char* v = value();
            if (!v) return Usage();
            options.out = v;
        } else if (arg == "--jobs") {
            const char* v = value();
            if (!v || std::atoi(v) < 1) return Usage();
            options.threads = static_cast<unsigned>(std::atoi(v));
        } else if (arg == "--if-stale") {
            options.bOnlyIfStale = true;
        } else if (arg == "--list") {
            bList = true;
        } else if (arg == "--sheet") {
            const char* v = value();
            if (!v) return Usage();
            sheet = v;
        } else if (arg == "--only") {
            const char* v = value();
            if (!v) return Usage();
            only = v;
        } else {
            return Usage();
        }
    }

    const datagen::Manifest manifest = datagen::DeclareDataSet();
    if (bList) {
        for (const std::string& entry : datagen::DiskListing(manifest)) std::cout << entry << '\n';
        return 0;
    }

    const datagen::GenerateResult result = datagen::Generate(manifest, options);
    for (const std::string& e : result.errors) std::cerr << "datagen: " << e << '\n';
    if (!result.bOk) return 1;
    if (sheet.empty()) return 0;

    // The game's loaders show missing files in message boxes: the headless back end keeps them
    // off the screen (the problems are printed below).
    plat::Install(std::make_unique<plat::HeadlessBackend>());
    std::vector<std::string> problems;
    const bool bSheet =
        datagen::sheet::WriteContactSheet(manifest, options.out, sheet, problems, only);
    for (const std::string& p : problems) std::cerr << "datagen: sheet: " << p << '\n';
    if (bSheet) std::cout << "Contact sheet in " << sheet << '\n';
    return bSheet ? 0 : 1;
}
