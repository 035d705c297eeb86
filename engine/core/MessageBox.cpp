/*
 * Shows a message through the installed platform or on stderr, turning a null text or caption into
 * an empty string.
 */
#include "engine/core/MessageBox.h"

#include "platform/Platform.h"

#include <cstdio>

void ShowMessageBox(const char* text, const char* caption) {
    if (!plat::IsInstalled()) {
        std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
        return;
    }
    plat::Current().ShowMessageBox(text ? text : "", caption ? caption : "", plat::BoxIcon::None,
                                   false);
}
