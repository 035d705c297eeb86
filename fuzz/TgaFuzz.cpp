// The TGA reader on arbitrary file content: a picture it accepts has a buffer of exactly its
// size, within the limits.
#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/ImageLimits.h"
#include "fuzz/ImageFuzzCheck.h"
#include "fuzz/MemoryFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::MemoryFile file;
    file.Set(data, size);
    ImageDecoder decoder;
    if (!decoder.LoadTga(String(file.Path().c_str()))) return 0;
    fuzz::Check(gfx::ImageSizeOk(decoder.GetWidth(), decoder.GetHeight()));
    fuzz::Check(decoder.GetBuffer().size() ==
                static_cast<size_t>(decoder.GetWidth()) * static_cast<size_t>(decoder.GetHeight()) *
                    static_cast<size_t>(decoder.GetBitsPerPixel() / 8));
    return 0;
}
