// Seeds of the font target: fonts written by the font writer in both forms, with the runs'
// single-byte, u32 and empty forms, Thai metrics, and damaged copies.
#include "fuzz/seeds/SeedWriter.h"
#include "tools/writers/FontWriter.h"

#include <string>

namespace {

std::string Str(const writers::Bytes& b) {
    return std::string(b.begin(), b.end());
}

// A small font: 'A' begins with a glyph pixel, '_' is 300 wide (a u32 run), Thai marks and
// consonants with their shifts.
writers::QvfFont Sample() {
    writers::FontSpec spec;
    spec.name = "Seed";
    spec.lineHeight = 9;
    spec.tallShift = 2;
    spec.raiseShift = 3;
    spec.glyphs['A'] = {3, 3, {1, 0, 1, 1, 1, 1, 1, 0, 1}};
    spec.glyphs['B'] = {2, 3, {1, 1, 1, 0, 1, 1}};
    spec.glyphs['_'] = {300, 1, std::vector<uint8_t>(300, 1)};
    spec.glyphs[' '] = {3, 9, std::vector<uint8_t>(27, 0)};
    for (int c : {0xA1, 0xBB, 0xD2}) spec.glyphs[c] = {4, 9, std::vector<uint8_t>(36, 1)};
    for (int c : {0xD1, 0xD3, 0xD4, 0xD8, 0xE8}) spec.glyphs[c] = {2, 2, {1, 0, 0, 1}};
    return writers::PackFont(spec, 16);
}

} // namespace

int main(int argc, char** argv) {
    fuzz::SeedWriter seeds(argc, argv);
    const writers::QvfFont font = Sample();
    const std::string inFile = Str(writers::WriteQvf(font, writers::QvfForm::RunsInFile));
    seeds.Put("runs-in-file", inFile);
    seeds.Put("separate-picture", Str(writers::WriteQvf(font, writers::QvfForm::SeparatePicture)));
    seeds.Put("runs-cut-short", inFile.substr(0, inFile.size() - 7));
    seeds.Put("tables-cut-short", inFile.substr(0, 3000));

    std::string damaged = inFile; // a picture width past the limits, with the same runs
    const size_t sizeAt = 4 + font.name.size() + 20 + 4 * 1024;
    damaged[sizeAt + 2] = 1;
    seeds.Put("huge-width", damaged);

    writers::QvfFont metrics; // no picture, extreme tables
    metrics.name = "\xBB\xD4\xE8\xD3";
    metrics.w.fill(0x7FFFFFFF);
    metrics.h.fill(-0x7FFFFFFF);
    metrics.x.fill(-5);
    metrics.tallShift = -0x7FFFFFFF;
    seeds.Put("extreme-metrics",
              Str(writers::WriteQvf(metrics, writers::QvfForm::SeparatePicture)));
    return 0;
}
