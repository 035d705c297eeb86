/*
 * Keeps the list of data modules and builds the manifest from it. Registration fills the list
 * during static initialisation; DeclareDataSet then calls each module in name order, naming it to
 * the manifest first so that its entries carry the right owner.
 */
#include "tools/datagen/core/Module.h"

#include <algorithm>

namespace datagen {

namespace {

// A function-local list, so registration from other files' static initialisers is safe.
std::vector<ModuleInfo>& Registry() {
    static std::vector<ModuleInfo> modules;
    return modules;
}

} // namespace

int RegisterModule(const char* name, DeclareFn declare) {
    Registry().push_back({name, declare});
    return static_cast<int>(Registry().size());
}

std::vector<ModuleInfo> RegisteredModules() {
    // Sorts a copy, so the list itself keeps its registration order.
    std::vector<ModuleInfo> modules = Registry();
    std::sort(modules.begin(), modules.end(),
              [](const ModuleInfo& a, const ModuleInfo& b) { return a.name < b.name; });
    return modules;
}

Manifest DeclareDataSet() {
    Manifest manifest;
    for (const ModuleInfo& module : RegisteredModules()) {
        manifest.BeginModule(module.name);
        module.declare(manifest);
    }
    return manifest;
}

} // namespace datagen
