// The string reader on arbitrary bytes, delivered in short reads whose sizes the input chooses:
// whatever the stored length says, reading stops at the end of the stream, and what was read
// writes back and reads again as the same string.
#include "engine/core/String.h"
#include "fuzz/Check.h"
#include "fuzz/ChunkedIn.h"
#include "tests/support/MemoryStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const unsigned chunk = data[0] == 0 ? 4096u : data[0];
    fuzz::ChunkedIn in(data + 1, size - 1, chunk);
    while (in.Left() > 0) {
        const size_t before = in.Left();
        String s("unchanged");
        ReadString(in, s);
        fuzz::Check(s.GetLength() <= static_cast<int>(before) || s == "unchanged");
        fuzz::Check(static_cast<int>(std::strlen(s.GetBuffer())) == s.GetLength());

        test::MemoryOut out;
        WriteString(out, s);
        // The length is read in one call, so the second reading delivers at least 4 at a time.
        fuzz::ChunkedIn again(reinterpret_cast<const uint8_t*>(out.Bytes().data()),
                              out.Bytes().size(), std::max(chunk, 4u));
        String t;
        ReadString(again, t);
        fuzz::Check(t == s || (s.IsEmpty() && t.IsEmpty()));
        if (in.Left() == before) break; // nothing consumed: too short for a length
    }
    return 0;
}
