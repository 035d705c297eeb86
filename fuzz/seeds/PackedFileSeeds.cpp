// Seeds of the packed-file target: packed and plain BMP files, and the damaged forms the reader
// must turn away.
#include "fuzz/seeds/SeedWriter.h"
#include "tests/support/PackedBytes.h"

#include <string>

namespace {

void Put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// A small 24-bit bottom-up BMP with rows padded to 4 bytes, as the bitmap loader reads it.
std::string Bmp24(int width, int height) {
    const int row = (width * 3 + 3) / 4 * 4;
    const auto size = static_cast<uint32_t>(54 + row * height);
    std::string s = "BM";
    test::PutLittleEndian32(s, size);
    test::PutLittleEndian32(s, 0);
    test::PutLittleEndian32(s, 54); // pixel offset
    test::PutLittleEndian32(s, 40);
    test::PutLittleEndian32(s, static_cast<uint32_t>(width));
    test::PutLittleEndian32(s, static_cast<uint32_t>(height));
    Put16(s, 1);
    Put16(s, 24);
    for (int i = 0; i < 6; ++i) test::PutLittleEndian32(s, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < row; ++x) s += static_cast<char>((x * 37 + y * 11) & 0xFF);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    fuzz::SeedWriter seeds(argc, argv);
    const std::string bmp = Bmp24(5, 3);
    seeds.Put("packed.bmp", test::PackBytes(bmp));
    seeds.Put("packed-large.bmp", test::PackBytes(Bmp24(64, 40)));
    seeds.Put("plain.bmp", bmp);
    seeds.Put("other-version.bmp", test::PackBytes(bmp, test::PackOptions().Version("VERSION2.0")));
    seeds.Put("short-data.bmp", test::PackBytes(bmp, test::PackOptions().DropTail(5)));
    seeds.Put("size-too-small.bmp", test::PackBytes(bmp, test::PackOptions().Unpacked(20)));
    seeds.Put("size-too-large.bmp", test::PackBytes(bmp, test::PackOptions().Unpacked(4000)));
    seeds.Put("huge-sizes.bmp",
              test::PackBytes(bmp, test::PackOptions().Unpacked(0xFFFFFFFFu).Packed(0x7FFFFFFFu)));
    seeds.Put("header-only.bmp", test::PackBytes("", test::PackOptions()).substr(0, 20));
    seeds.Put("magic-only.bmp", "QK");
    return 0;
}
