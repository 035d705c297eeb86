#include "engine/input/KeyTable.h"

#include "platform/VirtualKeys.h"

#include <array>

namespace {

constexpr int kNone = -1;

struct Run {
    uint32_t firstVk;
    uint32_t lastVk;
    int firstIndex;
};

// Indexes 24..108: runs of consecutive virtual-key codes.
constexpr Run kRuns[] = {
    {1, 4, 24},      // mouse buttons and Cancel (never sent as keys)
    {8, 9, 28},      // Backspace, Tab
    {12, 13, 30},    // Clear, Return
    {16, 20, 32},    // Shift, Control, Alt, Pause, Caps Lock
    {27, 27, 37},    // Escape
    {28, 31, 38},    // IME keys
    {32, 47, 42},    // Space, Page Up .. Home, the arrows, Select .. Insert, Delete, Help
    {91, 93, 58},    // left and right Windows, Applications
    {96, 111, 61},   // numpad 0..9, multiply, add, separator, subtract, decimal, divide
    {112, 135, 77},  // F1..F24
    {144, 145, 101}, // Num Lock, Scroll Lock
    {160, 165, 103}, // left and right Shift, Control, Alt
};

struct PadKey {
    uint32_t vk;
    int index;
};

// The keypad group 0..22.
constexpr PadKey kPadGroup[] = {
    {189, 0}, {187, 1},  {219, 2}, {221, 3},  {186, 4}, {222, 5},  // - = [ ] ; '
    {38, 6},  {40, 7},   {37, 8},  {39, 9},   {13, 10},            // arrows, Return
    {88, 11}, {96, 11},                                            // X, numpad 0
    {49, 12}, {97, 12},  {50, 13}, {98, 13},  {51, 14}, {99, 14},  // 1 2 3
    {81, 15}, {100, 15}, {87, 16}, {101, 16}, {69, 17}, {102, 17}, // Q W E
    {65, 18}, {103, 18}, {83, 19}, {104, 19}, {68, 20}, {105, 20}, // A S D
    {90, 21}, {106, 21}, {67, 22},                                 // Z, numpad *, C
};

constexpr uint32_t kVkA = 65;
constexpr uint32_t kVkZ = 90;
constexpr int kLetterOffset = 44; // index of a letter = its virtual-key code + 44

struct Tables {
    std::array<int, 256> run{};
    std::array<int, 256> pad{};
};

constexpr Tables MakeTables() {
    Tables t;
    t.run.fill(kNone);
    t.pad.fill(kNone);
    for (const Run& r : kRuns)
        for (uint32_t vk = r.firstVk; vk <= r.lastVk; ++vk)
            t.run[vk] = r.firstIndex + static_cast<int>(vk - r.firstVk);
    for (const PadKey& p : kPadGroup) t.pad[p.vk] = p.index;
    return t;
}

constexpr Tables kTables = MakeTables();

} // namespace

KeyIndexes KeyIndexesOf(uint32_t vk) {
    KeyIndexes out;
    if (vk > 255) return out;
    if (kTables.run[vk] != kNone) out.index[out.count++] = kTables.run[vk];
    if (vk >= kVkA && vk <= kVkZ) out.index[out.count++] = static_cast<int>(vk) + kLetterOffset;
    if (kTables.pad[vk] != kNone) out.index[out.count++] = kTables.pad[vk];
    return out;
}

int EditingCodeOf(uint32_t vk) {
    switch (vk) {
    case plat::VK_BACK:
        return CHAR_BACKSPACE;
    case plat::VK_END:
        return CHAR_END;
    case plat::VK_HOME:
        return CHAR_HOME;
    case plat::VK_LEFT:
        return CHAR_LEFT;
    case plat::VK_UP:
        return CHAR_UP;
    case plat::VK_RIGHT:
        return CHAR_RIGHT;
    case plat::VK_DOWN:
        return CHAR_DOWN;
    case plat::VK_DELETE:
        return CHAR_DELETE;
    default:
        return 0;
    }
}
