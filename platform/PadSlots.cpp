/*
 * Matches the system's list of pads to the controller slots. A sync first closes the slots whose
 * pad is gone, then offers unplaced pads to free slots. The caller's callbacks do the opening and
 * closing; only device ids and failure counts are kept here.
 */
#include "platform/PadSlots.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace plat {

void PadSlots::Sync(const std::vector<int>& attached, const OpenFn& open, const CloseFn& close) {
    auto isAttached = [&](int device) {
        return std::find(attached.begin(), attached.end(), device) != attached.end();
    };
    // Slots are freed before pads are placed, so a replacement pad can take the slot in the same
    // sync.
    for (int slot = 0; slot < kControllerSlots; ++slot) {
        if (m_Device[slot] != kNoDevice && !isAttached(m_Device[slot])) {
            close(slot);
            m_Device[slot] = kNoDevice;
        }
    }
    // A pad that went away may come back as a new device: it gets fresh attempts then.
    std::erase_if(m_Failures, [&](const auto& entry) { return !isAttached(entry.first); });

    for (int device : attached) {
        // Searched again for each pad, since the one before may have filled the slot. With device
        // 5 in slot 0, the list 5, 7 skips 5 and opens 7 in slot 1.
        const int* free = std::find(std::begin(m_Device), std::end(m_Device), kNoDevice);
        if (free == std::end(m_Device)) return;
        if (std::find(std::begin(m_Device), std::end(m_Device), device) != std::end(m_Device))
            continue;
        int& failures = m_Failures[device];
        if (failures >= kOpenAttempts) continue;
        const int slot = static_cast<int>(free - std::begin(m_Device));
        if (open(slot, device)) {
            m_Device[slot] = device;
            // The failures reference dangles from here on.
            m_Failures.erase(device);
        } else if (++failures == kOpenAttempts) {
            std::fprintf(stderr,
                         "controller %d could not be opened after %d attempts; it is ignored "
                         "until it is plugged in again\n",
                         device, kOpenAttempts);
        }
    }
}

void PadSlots::Clear(const CloseFn& close) {
    for (int slot = 0; slot < kControllerSlots; ++slot) {
        if (m_Device[slot] != kNoDevice) close(slot);
        m_Device[slot] = kNoDevice;
    }
    m_Failures.clear();
}

int PadSlots::DeviceAt(int slot) const {
    return slot >= 0 && slot < kControllerSlots ? m_Device[slot] : kNoDevice;
}

int PadSlots::Count() const {
    return static_cast<int>(std::count_if(std::begin(m_Device), std::end(m_Device),
                                          [](int d) { return d != kNoDevice; }));
}

} // namespace plat
