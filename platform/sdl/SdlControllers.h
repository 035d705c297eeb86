// Controllers through SDL: a pad SDL knows (its game-controller database has a mapping for it)
// is read through that mapping with one fixed button table; any other joystick is read raw.
// Pads are polled, not followed through events: each read updates SDL's joysticks and picks up
// pads plugged in or out since the last one.
#pragma once

#include "platform/Controllers.h"
#include "platform/PadSlots.h"

#include <memory>

namespace plat {

class SdlControllers : public Controllers {
public:
    SdlControllers();
    ~SdlControllers() override;
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    int Open() override;
    void Close() override;
    bool Read(int slot, ControllerState& out) override;

private:
    struct Pads;
    void Refresh();

    std::unique_ptr<Pads> m_pPads;
    PadSlots m_Slots;
    bool m_bOpen = false;
};

} // namespace plat
