// One picture of a sprite layer: an image file shared through an image cache, its colour key
// and, optionally, the rectangle of the image that the picture shows.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/String.h"
#include "engine/core/Vector2.h"

#include <memory>

class Gf2D;
class ImageCache;
class ImageRef;
class InStream;
class RecordReader;
class Surface;

// Hit-test modes of SpritePicture::HitTest and everything above it.
constexpr int HITTEST_AUTO = 0;  // box, then the plane and the key when the picture has either
constexpr int HITTEST_BOX = 1;   // anywhere inside the picture's rectangle
constexpr int HITTEST_PIXEL = 2; // inside, on a pixel that is not the key colour

class SpritePicture {
public:
    SpritePicture();
    ~SpritePicture();
    SpritePicture(const SpritePicture&) = delete;
    SpritePicture& operator=(const SpritePicture&) = delete;

    // Reads a picture record: the file name (whose image is taken from the cache at once), the
    // key colour, the key flag and the optional rectangle. 1.
    int ReadFromStream(InStream& in);
    int ReadFromStream(RecordReader& in);
    // Sets the cache once (1 when one is already set, 0 for null) and hands it to the image
    // reference while that holds nothing.
    int SetImageCache(ImageCache* cache);
    ImageCache* GetImageCache() const { return m_pImageCache; }
    // Releases the image and forgets the record; the cache stays.
    void Clear();

    // Draws at p rounded half away from zero, through the graphics device's clip and offset.
    void Draw(Gf2D& gf, const Vector2& p, int alphaFlag, float alpha) const;
    // p relative to the picture's top-left corner, rounded: inside its width and height.
    int IsInside(const Vector2& p) const;
    // The test of the mode (HITTEST_*); any other mode never hits. A point whose pixel lies
    // outside the image (a rectangle reaching past it) is never a pixel hit.
    int HitTest(const Vector2& p, int mode) const;

    // The image, or null when the picture holds none (no cache when it was read).
    Surface* GetSurface() const;
    // The source rectangle, or null when the picture shows its whole image.
    const Rect* GetRect() const { return m_pRect.get(); }
    // The drawn size: the rectangle's, else the image's, else 0.
    int GetWidth() const;
    int GetHeight() const;
    const String& GetFileName() const { return m_FileName; }
    Color GetKeyColor() const { return m_KeyColor; }
    int GetKeyFlag() const { return m_bKeyFlag; }

private:
    String m_FileName;
    std::unique_ptr<ImageRef> m_pImage; // null until an image was taken from the cache
    Color m_KeyColor;
    int m_bKeyFlag = 0;
    std::unique_ptr<Rect> m_pRect;
    ImageCache* m_pImageCache = nullptr; // not owned
};
