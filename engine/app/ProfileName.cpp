/*
 * Tests a name's length, then each byte, its first and last characters and finally the reserved
 * file name; the first broken rule gives false.
 */
#include "engine/app/ProfileName.h"

#include <cstring>

namespace {

bool IsNameByte(unsigned char c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFB);
}

} // namespace

bool IsValidProfileName(const String& name) {
    const int n = name.GetLength();
    if (n == 0 || n > kMaxProfileNameLength) return false;
    for (int i = 0; i < n; ++i) {
        // Where char is signed, 0xA1 would be negative and fail the Thai range without this cast.
        const auto c = static_cast<unsigned char>(name.GetAt(i));
        if (!IsNameByte(c) || std::strchr("/\\:<>\"|?*", c)) return false;
    }
    // The leading dot covers "." and "..".
    if (name.GetAt(0) == '.') return false;
    const char last = name.GetAt(n - 1);
    if (last == ' ' || last == '.') return false;
    return !IsSameProfileName(name, "nplay.dat");
}

bool IsSameProfileName(const String& a, const String& b) {
    return a.GetLength() == b.GetLength() && a.GetUpper() == b.GetUpper();
}
