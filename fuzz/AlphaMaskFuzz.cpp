// The "_A" companion search: a fixed colour picture (GIF or JPEG, named with or without an
// extension) beside a mask file whose name and content the input chooses. Byte 0 picks the
// picture and the mask's name; the rest is the mask file. Whatever the mask holds, the picture
// loads, with an alpha plane only from a mask of its own size.
#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/ImageLimits.h"
#include "fuzz/ImageFuzzCheck.h"
#include "fuzz/TempFolder.h"
#include "tools/writers/GifWriter.h"
#include "tools/writers/JpegWriter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSide = 8;

bool Save(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// A folder of its own, holding the four colour pictures; removed when the run ends.
const std::string& Folder() {
    static const fuzz::TempFolder temp("marovane-fuzz-mask");
    static const std::string folder = [] {
        const std::string dir = temp.Path();
        writers::RgbaImage img(kSide, kSide);
        for (int i = 0; i < kSide * kSide; ++i)
            img.pixels[static_cast<size_t>(i)] = {static_cast<uint8_t>(i * 4), 80, 160, 255};
        const writers::Bytes gif = writers::WriteGif(writers::ToIndexed(img));
        const writers::Bytes jpeg = writers::WriteJpeg(img);
        for (const char* name : {"/PIC.GIF", "/PICG"})
            if (!Save(dir + name, gif.data(), gif.size())) std::abort();
        for (const char* name : {"/PIC.JPG", "/PICJ"})
            if (!Save(dir + name, jpeg.data(), jpeg.size())) std::abort();
        return dir;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const kPictures[] = {"/PIC.GIF", "/PIC.JPG", "/PICG", "/PICJ"};
    static const char* const kMasks[] = {"/PIC_A.GIF", "/PIC_A.JPG", "/PIC_A", "/PICG_A",
                                         "/PICJ_A"};
    const std::string& dir = Folder();
    const std::string picture = dir + kPictures[data[0] & 3];
    const std::string mask = dir + kMasks[(data[0] >> 2) % 5];
    if (!Save(mask, data + 1, size - 1)) std::abort();
    ImageDecoder decoder;
    fuzz::Check(decoder.Load(String(picture.c_str())) == 1);
    fuzz::Check(decoder.GetWidth() == kSide && decoder.GetHeight() == kSide);
    const size_t bytes = static_cast<size_t>(decoder.GetBitsPerPixel() / 8);
    fuzz::Check(decoder.GetBuffer().size() == kSide * kSide * bytes);
    fuzz::Check(decoder.GetAlphaBits() == (bytes == 4 ? 8 : 0));
    std::remove(mask.c_str());
    String extension; // the name split on whatever the input holds
    std::string name(reinterpret_cast<const char*>(data + 1), size - 1);
    name.erase(std::find(name.begin(), name.end(), '\0'), name.end());
    MakeAlphaFileName(String(name.c_str()), extension);
    return 0;
}
