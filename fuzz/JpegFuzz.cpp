// The JPEG decoder (libjpeg behind its error jump) on arbitrary bytes.
#include "fuzz/ImageFuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Image24 image;
    if (DecodeJpeg(data, size, image)) fuzz::CheckImage24(image);
    return 0;
}
