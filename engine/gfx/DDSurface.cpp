/*
 * Keeps a picture's pixels, its optional alpha plane and the cached runs of drawable pixels that
 * blits read. Size and pixel memory change together, so the index y * width + x stays inside the
 * vectors wherever the bounds test passes. Writes drop the cached runs through Changed(), and
 * GetSpans builds them again only once the unchanged picture has been asked for a second time.
 */
#include "engine/gfx/DDSurface.h"

#include "engine/gfx/ImageLimits.h"

#include <algorithm>
#include <new>

DDSurface::DDSurface() = default;

DDSurface::~DDSurface() = default;

int DDSurface::Create(int width, int height) {
    // The old picture goes first, so a failed Create leaves no surface rather than the previous
    // one.
    ReleaseSurface();
    if (!gfx::ImageSizeOk(width, height)) return 0;
    try {
        m_Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        ReleaseSurface();
        return 0;
    }
    // Set only after the allocation worked: a size without pixels would let the bounds tests pass
    // over an empty vector.
    m_nWidth = width;
    m_nHeight = height;
    return 1;
}

void DDSurface::ReleaseSurface() {
    m_Pixels.clear();
    // clear() alone would keep the memory reserved.
    m_Pixels.shrink_to_fit();
    ReleaseAlphaPlane();
    m_nWidth = 0;
    m_nHeight = 0;
    Changed();
}

void DDSurface::ReleaseAlphaPlane() {
    m_AlphaPlane.clear();
    m_AlphaPlane.shrink_to_fit();
    m_bHasAlphaPlane = 0;
    Changed();
}

int DDSurface::GetPixel(int x, int y, Color& out) const {
    out = COLOR_BLACK;
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 1;
    out.SetRGB565(
        m_Pixels[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)]);
    return 1;
}

// Returns 0 for a point outside as well, so the result does not tell whether a pixel was written.
int DDSurface::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
    m_Pixels[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)] =
        c.ToRGB565();
    Changed();
    return 0; // the unlock result: success
}

uint8_t DDSurface::GetAlpha(int x, int y) const {
    if (!m_bHasAlphaPlane || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
    return m_AlphaPlane[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) +
                        static_cast<size_t>(x)];
}

int DDSurface::FillRect(const Rect& r, Color c) {
    // On a surface 100 wide, left -5 and right 20 fill columns 0 to 19. Without a surface the
    // right edge is at most 0, so the test below returns.
    const int left = std::max(r.left, 0);
    const int top = std::max(r.top, 0);
    const int right = std::min(r.right, m_nWidth);
    const int bottom = std::min(r.bottom, m_nHeight);
    if (left >= right || top >= bottom) return 0;
    const uint16_t v = c.ToRGB565();
    for (int y = top; y < bottom; ++y)
        std::fill_n(m_Pixels.begin() + static_cast<ptrdiff_t>(y) * m_nWidth + left, right - left,
                    v);
    Changed();
    return 0;
}

int DDSurface::Clear(Color c) {
    Rect all;
    all.right = m_nWidth;
    all.bottom = m_nHeight;
    FillRect(all, c);
    return 1;
}

// The runs need not be dropped: they are built for the key passed to GetSpans, not for this field.
int DDSurface::SetColorKey(Color c) {
    m_ColorKey = c.ToRGB565();
    return 0;
}

uint16_t* DDSurface::GetPixels() {
    // Writes through the pointer cannot be seen here, so the runs are dropped as it is handed out.
    Changed();
    return m_Pixels.empty() ? nullptr : m_Pixels.data();
}

uint8_t* DDSurface::GetAlphaPlane() {
    Changed();
    return m_bHasAlphaPlane ? m_AlphaPlane.data() : nullptr;
}

bool DDSurface::SetAlphaPlane(std::vector<uint8_t> plane) {
    if (!HasSurface() ||
        plane.size() != static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight))
        return false;
    m_AlphaPlane = std::move(plane);
    m_bHasAlphaPlane = 1;
    Changed();
    return true;
}

const gfx::SpanList* DDSurface::GetSpans(gfx::SpanKind kind, uint16_t key) const {
    const bool planeKind = kind != gfx::SpanKind::Key;
    if (!HasSurface() || (planeKind && !m_bHasAlphaPlane)) return nullptr;
    gfx::SpanList& list = kind == gfx::SpanKind::Key     ? m_KeySpans
                          : kind == gfx::SpanKind::Plane ? m_PlaneSpans
                                                         : m_PlaneKeyedSpans;
    if (!list.Matches(kind, key)) {
        // A picture drawn once after a change (a composed page, a recoloured glyph sheet) is
        // not worth a pass of its own: build only from the second draw on. A picture drawn with
        // changing keys would be scanned whole for every draw: after two changes of key it
        // keeps to the plain loops until it is written again.
        if (list.IsValid() && ++m_nKeyChanges > 2) return nullptr;
        // The count is shared by the three kinds: after two requests for key runs, a first request
        // for plane runs builds at once.
        if (++m_nSourceUses < 2) return nullptr;
        list.Build(m_Pixels.data(), m_bHasAlphaPlane ? m_AlphaPlane.data() : nullptr, m_nWidth,
                   m_nHeight, kind, key);
    }
    // A list not worth walking stays cached too, so asking again with the same key does not scan
    // the picture again.
    return list.IsWorthwhile() ? &list : nullptr;
}

void DDSurface::Changed() {
    m_KeySpans.Invalidate();
    m_PlaneSpans.Invalidate();
    m_PlaneKeyedSpans.Invalidate();
    m_nSourceUses = 0;
    m_nKeyChanges = 0;
}
