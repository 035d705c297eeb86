/*
 * Decodes run lengths into a black picture by filling the white runs and stepping over the black
 * ones.
 */
#include "engine/gfx/FontRuns.h"

#include "engine/core/StreamRead.h"

#include <algorithm>

namespace font {

int64_t ReadGlyphRuns(InStream& in, uint16_t* pixels, int64_t count) {
    int64_t k = 0;
    bool white = false;
    while (k < count) {
        uint8_t c = 0;
        if (in.Read(&c, 1) != 1) break; // truncated: nothing more will come
        int64_t run = c;
        if (c == 0) {
            uint32_t n = 0;
            if (!ReadU32(in, n)) break;
            run = n;
        }
        // Keeps the fill inside the picture: with count 10 and k 7, a run of 200 becomes 3.
        run = std::min(run, count - k);
        if (white) std::fill(pixels + k, pixels + k + run, kRunWhite);
        k += run;
        white = !white;
    }
    return k;
}

} // namespace font
