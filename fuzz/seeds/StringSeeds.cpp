// Seeds of the string-reader target: the first byte is the largest read the stream delivers at
// once (0 for 4096), then stored strings as the game's files hold them.
#include "fuzz/seeds/SeedWriter.h"
#include "tests/support/PackedBytes.h"

#include <string>

namespace {

std::string Stored(const std::string& text) {
    std::string s;
    test::PutLittleEndian32(s, static_cast<uint32_t>(text.size()));
    return s + text;
}

} // namespace

int main(int argc, char** argv) {
    fuzz::SeedWriter seeds(argc, argv);
    seeds.Put("name", std::string(1, '\0') + Stored("Ace"));
    seeds.Put("two-names-slowly", std::string(1, '\x05') + Stored("Player One") + Stored("B"));
    seeds.Put("empty-string", std::string(1, '\0') + Stored(""));
    seeds.Put("length-too-long", std::string(1, '\x40') + Stored("abc").substr(0, 4) + "ab");
    std::string huge(1, '\0');
    test::PutLittleEndian32(huge, 0xFFFFFFFFu);
    seeds.Put("huge-length", huge + "tail");
    seeds.Put("inner-zero", std::string(1, '\0') + Stored(std::string("ab\0cd", 5)));
    seeds.Put("long", std::string(1, '\0') + Stored(std::string(5000, 'q')));
    seeds.Put("short-length", std::string(1, '\0') + "\x03\x00");
    return 0;
}
