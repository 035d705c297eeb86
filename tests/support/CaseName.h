// Test names for the rows of a table of cases: the row's description with everything that is
// not a letter or a digit made '_'.
#pragma once

#include <cctype>
#include <string>

namespace test {

inline std::string CaseName(const char* what) {
    std::string name;
    for (const char* p = what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

} // namespace test
