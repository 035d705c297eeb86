#include "engine/app/ProfileName.h"

#include <cstring>

bool IsValidProfileName(const String& name) {
    const int n = name.GetLength();
    if (n == 0 || n > kMaxProfileNameLength) return false;
    if (name == "." || name == "..") return false;
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(name.GetAt(i));
        if (c < 0x20 || c == 0x7F) return false;
        if (std::strchr("/\\:<>\"|?*", c)) return false;
    }
    return true;
}
