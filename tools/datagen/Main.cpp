// datagen: writes the game's whole data set into a game folder.
//
//   datagen [--out FOLDER] [--if-stale] [--jobs N] [--list] [--sheet FILE]
//
// Without --out it writes into the game folder of the build it belongs to.
#include "tools/datagen/core/Generator.h"
#include "tools/datagen/core/Module.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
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
                 "  --sheet FILE  write a contact sheet of every sprite\n";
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
    std::string sheet;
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
        } else {
            return Usage();
        }
    }

    const datagen::Manifest manifest = datagen::DeclareDataSet();
    if (bList) {
        for (const std::string& entry : datagen::DiskListing(manifest)) std::cout << entry << '\n';
        return 0;
    }
    if (!sheet.empty()) {
        // The sheet draws every declared sprite and collection through the game's sprite
        // reader, which the generator does not link yet.
        std::cerr << "datagen: the contact sheet needs the sprite reader, which is not built yet\n";
        return 1;
    }

    const datagen::GenerateResult result = datagen::Generate(manifest, options);
    for (const std::string& e : result.errors) std::cerr << "datagen: " << e << '\n';
    return result.bOk ? 0 : 1;
}
