/*
 * Owns one picture's reference to an image, and draws and hit-tests it. Reading a record loads the
 * image through the cache set earlier, then takes the key colour, flag and optional rectangle.
 * Size comes from the rectangle when there is one, so a picture can have a size and still hold no
 * image; drawing and the pixel tests therefore check for the surface themselves. Positions are
 * rounded the same way for drawing and testing.
 */
#include "engine/sprite/SpritePicture.h"

#include "engine/core/Log.h"
#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/io/RecordReader.h"
#include "engine/sprite/SpriteRounding.h"

SpritePicture::SpritePicture() = default;

SpritePicture::~SpritePicture() {
    Clear();
}

void SpritePicture::Clear() {
    // Release has to come before reset, which destroys the reference. The destructor and each new
    // read come through here too.
    if (m_pImage) m_pImage->Release();
    m_pImage.reset();
    m_FileName.Empty();
    m_KeyColor = Color();
    m_bKeyFlag = 0;
    m_pRect.reset();
}

int SpritePicture::SetImageCache(ImageCache* cache) {
    if (m_pImageCache) return 1;
    if (!cache) return 0;
    m_pImageCache = cache;
    if (m_pImage) m_pImage->SetCache(cache);
    return 1;
}

int SpritePicture::ReadFromStream(InStream& in) {
    RecordReader r(in);
    return ReadFromStream(r);
}

int SpritePicture::ReadFromStream(RecordReader& in) {
    Clear(); // the cache stays
    ReadString(in, m_FileName);
    auto image = std::make_unique<ImageRef>(m_pImageCache);
    // The reference is kept only after a successful load. A failure is logged and reading goes on,
    // so the rest of the record is still consumed and the next one starts in the right place.
    if (image->Load(m_FileName))
        m_pImage = std::move(image);
    else
        WriteLog("Error : Can't load bmp in SpritePicture::ReadFromStream:" + m_FileName);

    m_KeyColor = Color(static_cast<int>(in.ReadU32()));
    m_bKeyFlag = static_cast<int>(in.ReadU32());
    // Only the value 1 brings four edges with it; for any other value nothing more is read and the
    // whole image is shown.
    if (in.ReadU32() == 1) {
        const int left = in.ReadI32();
        const int top = in.ReadI32();
        const int right = in.ReadI32();
        const int bottom = in.ReadI32();
        m_pRect = std::make_unique<Rect>(left, top, right, bottom);
    }
    return 1;
}

namespace {

// The pixels from lo to hi, edges included: a rectangle from a file may span more than an int
// can count.
int Span(int lo, int hi) {
    // Edges 10 and 19 give 19 - 10 + 1 = 10 pixels. Widening hi first makes the whole sum 64-bit,
    // so it cannot overflow before the clamp.
    return sprite::ClampEdge(int64_t{hi} - lo + 1);
}

} // namespace

Surface* SpritePicture::GetSurface() const {
    return m_pImage ? m_pImage->GetSurface() : nullptr;
}

int SpritePicture::GetWidth() const {
    if (m_pRect) return Span(m_pRect->left, m_pRect->right);
    const Surface* s = GetSurface();
    return s ? s->GetWidth() : 0;
}

int SpritePicture::GetHeight() const {
    if (m_pRect) return Span(m_pRect->top, m_pRect->bottom);
    const Surface* s = GetSurface();
    return s ? s->GetHeight() : 0;
}

void SpritePicture::Draw(Gf2D& gf, const Vector2& p, int alphaFlag, float alpha) const {
    const Surface* s = GetSurface();
    if (!s) return;
    const int x = sprite::RoundToPixel(p.x);
    const int y = sprite::RoundToPixel(p.y);
    if (m_pRect)
        gf.DrawSurfaceRect(*s, m_pRect->left, m_pRect->top, GetWidth(), GetHeight(), x, y,
                           m_bKeyFlag, m_KeyColor, alphaFlag, alpha);
    else
        gf.DrawSurface(*s, x, y, m_bKeyFlag, m_KeyColor, alphaFlag, alpha);
}

int SpritePicture::IsInside(const Vector2& p) const {
    const int x = sprite::RoundToPixel(p.x);
    const int y = sprite::RoundToPixel(p.y);
    // A width of 10 accepts x from 0 to 9, and a width of 0 or less accepts nothing.
    return x >= 0 && x < GetWidth() && y >= 0 && y < GetHeight() ? 1 : 0;
}

int SpritePicture::HitTest(const Vector2& p, int mode) const {
    if (mode != HITTEST_AUTO && mode != HITTEST_BOX && mode != HITTEST_PIXEL) return 0;
    if (!IsInside(p)) return 0;
    const Surface* s = GetSurface();
    const bool plane = s && s->HasAlphaPlane();
    // A box hit needs no surface, so a picture with a rectangle but no image can still be hit
    // here.
    if (mode == HITTEST_BOX || (mode == HITTEST_AUTO && !m_bKeyFlag && !plane)) return 1;

    // The pixel under the point, in the image: a rectangle may reach past its image (drawing
    // clips it), and what lies beyond is nothing to hit.
    const int64_t ix = int64_t{sprite::RoundToPixel(p.x)} + (m_pRect ? m_pRect->left : 0);
    // With the rectangle's top at 20, a point 3 pixels down the picture falls on image row 23.
    const int64_t iy = int64_t{sprite::RoundToPixel(p.y)} + (m_pRect ? m_pRect->top : 0);
    if (!s || ix < 0 || iy < 0 || ix >= s->GetWidth() || iy >= s->GetHeight()) return 0;
    const int x = static_cast<int>(ix);
    const int y = static_cast<int>(iy);
    if (mode == HITTEST_AUTO && s->GetAlpha(x, y) == 0) return 0;
    // The key colour is compared whatever the key flag says: pixel mode, and auto mode with an
    // alpha plane, arrive here with the flag at 0 too.
    return s->GetPixel(x, y) != m_KeyColor ? 1 : 0;
}
