/*
 * Turns a plane of alpha values into a grey GIF or JPEG, and derives the mask's file name from the
 * picture's. AlphaOf supplies the plane from an RGBA picture.
 */
#include "tools/writers/MaskWriter.h"

#include "tools/writers/GifWriter.h"
#include "tools/writers/JpegWriter.h"

namespace writers {

Bytes WriteGifMask(int width, int height, const std::vector<uint8_t>& alpha) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.indices = alpha;
    // Entry i is grey level i, so the alpha values serve directly as palette indices.
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<uint8_t>(i);
        image.palette.push_back({v, v, v, 255});
    }
    GifOptions o;
    o.minCodeSize = 8;
    return WriteGif(image, o);
}

Bytes WriteJpegMask(int width, int height, const std::vector<uint8_t>& alpha, int quality) {
    RgbaImage image(width, height);
    // alpha must not hold more than width x height values, the size of image.pixels.
    for (size_t i = 0; i < alpha.size(); ++i) image.pixels[i] = {alpha[i], alpha[i], alpha[i], 255};
    JpegOptions o;
    o.quality = quality;
    o.grey = true;
    return WriteJpeg(image, o);
}

std::string MaskFileName(const std::string& picture, const std::string& extension) {
    const size_t slash = picture.find_last_of("\\/");
    // A dot before the name belongs to a folder: "IMG.V2\SHIP" keeps its whole text and gives
    // "IMG.V2\SHIP_A" plus the extension.
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = picture.find_last_of('.');
    const std::string stem =
        dot == std::string::npos || dot < nameStart ? picture : picture.substr(0, dot);
    return stem + "_A" + extension;
}

std::vector<uint8_t> AlphaOf(const RgbaImage& image) {
    std::vector<uint8_t> a;
    a.reserve(image.pixels.size());
    for (const Rgba& p : image.pixels) a.push_back(p.a);
    return a;
}

} // namespace writers
