// Data modules: each subsystem's data lives in its own source file under modules/, which
// declares the folders and files it writes. A module registers itself when the program starts:
//
//     DATAGEN_MODULE(sound_interface) {
//         manifest.AddFile("Data\\Sound\\Other\\Mouse Click.wav", FileKind::Sound, &MakeClick);
//     }
//
// Nothing else needs to change to add a module: the generator, the contact sheet and the data
// check walk the manifest that all modules together declare.
#pragma once

#include "tools/datagen/core/Manifest.h"

#include <string>
#include <vector>

namespace datagen {

using DeclareFn = void (*)(Manifest&);

struct ModuleInfo {
    std::string name;
    DeclareFn declare;
};

// Adds a module to the program's list; returns its position (used only to run at start-up).
int RegisterModule(const char* name, DeclareFn declare);
// Every registered module, ordered by name so that nothing depends on the link order.
std::vector<ModuleInfo> RegisteredModules();
// The manifest of the whole data set: every module's declarations, in module-name order.
Manifest DeclareDataSet();

} // namespace datagen

#define DATAGEN_MODULE(id)                                                                         \
    static void DatagenDeclare_##id(::datagen::Manifest& manifest);                                \
    [[maybe_unused]] static const int s_DatagenModule_##id =                                       \
        ::datagen::RegisterModule(#id, &DatagenDeclare_##id);                                      \
    static void DatagenDeclare_##id([[maybe_unused]] ::datagen::Manifest& manifest)
