/*
 * Keeps the one registered pair of hooks in a function-local static, so it is constructed before
 * its first use.
 */
#include "engine/app/GuiHooks.h"

namespace {
GuiHooks& Hooks() {
    static GuiHooks hooks;
    return hooks;
}
} // namespace

void SetGuiHooks(const GuiHooks& hooks) {
    Hooks() = hooks;
}

const GuiHooks& GetGuiHooks() {
    return Hooks();
}

int RunGuiInit() {
    return Hooks().init ? Hooks().init() : 1;
}

int RunGuiShutdown() {
    return Hooks().shutdown ? Hooks().shutdown() : 1;
}
