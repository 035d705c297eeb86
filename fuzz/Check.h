// The promise check of every fuzz target: a broken promise traps, which libFuzzer reports as a
// finding with the input that caused it.
#pragma once

namespace fuzz {

inline void Check(bool promise) {
    if (!promise) __builtin_trap();
}

} // namespace fuzz
