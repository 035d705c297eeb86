// Which of the system's pads fill the game's two controller slots; shared by both back ends.
//
// The first pads found fill the slots in the system's order, a pad plugged in later takes the
// lowest free slot and an unplugged pad frees its own. A pad that fails to open is tried again
// at the next few syncs and then left alone (with one line on stderr) until it is unplugged
// and plugged in again, so a broken device never costs a retry every frame for ever.
#pragma once

#include "platform/Controllers.h"

#include <functional>
#include <map>
#include <vector>

namespace plat {

class PadSlots {
public:
    static constexpr int kOpenAttempts = 3;
    static constexpr int kNoDevice = -1;

    // open(slot, device) opens that pad for that slot and tells whether it worked.
    using OpenFn = std::function<bool(int slot, int device)>;
    using CloseFn = std::function<void(int slot)>;

    // attached: the ids of the pads the system lists now, in its order.
    void Sync(const std::vector<int>& attached, const OpenFn& open, const CloseFn& close);
    // Closes every slot and forgets failed pads.
    void Clear(const CloseFn& close);
    int DeviceAt(int slot) const;
    int Count() const;

private:
    int m_Device[kControllerSlots] = {kNoDevice, kNoDevice};
    std::map<int, int> m_Failures; // device id -> failed opens
};

} // namespace plat
