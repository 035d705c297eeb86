// A quiet setting for fuzz targets whose loaders report damaged input: their message boxes (a
// missing picture raises one for every load) and log lines are dropped, not printed or stored
// for each input, which would cost much of a target's speed and bury its report.
#pragma once

#include "engine/core/Log.h"
#include "platform/headless/HeadlessBackend.h"

#include <memory>
#include <string>

namespace fuzz {

class QuietBackend : public plat::HeadlessBackend {
public:
    void ShowMessageBox(const std::string&, const std::string&, plat::BoxIcon, bool) override {}
};

// Installs a quiet headless back end with its window open, and sends the log nowhere.
inline void InstallQuiet() {
    auto backend = std::make_unique<QuietBackend>();
    QuietBackend* b = backend.get();
    plat::Install(std::move(backend));
    b->OpenWindow(plat::WindowSpec{});
    SetLogSink([](const String&) {});
}

} // namespace fuzz
