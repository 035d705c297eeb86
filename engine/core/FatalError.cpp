#include "engine/core/FatalError.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBox.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

FatalEndHandler& EndHandler() {
    static FatalEndHandler handler;
    return handler;
}

[[noreturn]] void EndProcess(int code) {
    // Static destructors would tear down the application in the middle of whatever it was
    // doing (and save the last player's name): a fatal error ends the process on the spot, with
    // nothing saved, so no half-changed state reaches a file.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace

void SetFatalEndHandler(FatalEndHandler handler) {
    EndHandler() = std::move(handler);
}

void FatalError(const char* format, ...) {
    char text[kFatalTextMax + 1] = {};
    if (format) { // a null format gives an empty message
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
    }

    WriteLog(text);
    ShowMessageBox(text, "Error");
    if (EndHandler()) EndHandler()(kExitFatalError);
    EndProcess(kExitFatalError);
}
