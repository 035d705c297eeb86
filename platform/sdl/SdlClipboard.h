// The system clipboard through SDL (it needs SDL's video, which the window starts). On X11 the
// copied text goes away with the game unless a clipboard manager keeps it.
#pragma once

#include "platform/Clipboard.h"

namespace plat {

class SdlClipboard : public Clipboard {
public:
    bool SetText(std::string_view gameText) override;
    bool GetText(std::string& out) override;
};

} // namespace plat
