#include "engine/gfx/SpanList.h"
#include "engine/gfx/PixelOps.h"

#include <algorithm>

namespace gfx {
namespace {
// Stretches of drawn pixels shorter than this on average are not worth the walk: the vector
// loop handles the transparent pixels of a busy picture about as fast.
constexpr uint64_t kMinAverageRun = 12;
// Unless they are this sparse, pixels of the picture per stretch: then the plain loop would pass
// over several vector steps of nothing for each one (specks of drift over a wide strip).
constexpr uint64_t kMinAreaPerStretch = 64;
// Plane-63 stretches shorter than this stay in the partial run around them (a blend at 63 gives
// the source pixel): a copy of their own would cost more than it saves.
constexpr int kMinOpaqueRun = 8;
} // namespace

void SpanList::Build(const uint16_t* pixels, const uint8_t* plane, int w, int h, SpanKind kind,
                     uint16_t key) {
    m_Kind = kind;
    m_Key = key;
    m_nWidth = w;
    m_AddTerms.clear();
    m_RowStart.assign(static_cast<size_t>(h) + 1, 0);
    m_Spans.clear();
    m_Packed.clear();
    m_PackedMirrored.clear();
    uint64_t covered = 0;
    uint64_t stretches = 0;
    for (int y = 0; y < h; ++y) {
        const uint16_t* px = pixels + static_cast<size_t>(y) * static_cast<size_t>(w);
        const uint8_t* pl =
            plane ? plane + static_cast<size_t>(y) * static_cast<size_t>(w) : nullptr;
        auto drawn = [&](int i) {
            switch (kind) {
            case SpanKind::Key:
                return px[i] != key;
            case SpanKind::Plane:
                return pl[i] != 0;
            case SpanKind::PlaneKeyed:
                return pl[i] != 0 && px[i] != key;
            }
            return false;
        };
        auto add = [&](int begin, int end, bool opaque) {
            m_Spans.push_back({static_cast<uint16_t>(begin), static_cast<uint16_t>(end),
                               opaque ? static_cast<uint32_t>(m_Packed.size()) : Span::kPartial});
            if (opaque) m_Packed.insert(m_Packed.end(), px + begin, px + end);
        };
        int x = 0;
        while (x < w) {
            while (x < w && !drawn(x)) ++x;
            if (x >= w) break;
            const int begin = x;
            while (x < w && drawn(x)) ++x;
            ++stretches;
            covered += static_cast<uint64_t>(x - begin);
            if (kind == SpanKind::Key) {
                add(begin, x, true);
                continue;
            }
            // The stretch as partial runs around the opaque runs long enough to copy.
            int partial = begin;
            for (int i = begin; i < x;) {
                if (pl[i] != 63) {
                    ++i;
                    continue;
                }
                int j = i;
                while (j < x && pl[j] == 63) ++j;
                if (j - i >= kMinOpaqueRun) {
                    if (partial < i) add(partial, i, false);
                    add(i, j, true);
                    partial = j;
                }
                i = j;
            }
            if (partial < x) add(partial, x, false);
        }
        m_RowStart[static_cast<size_t>(y) + 1] = static_cast<uint32_t>(m_Spans.size());
    }
    m_bPartial = m_Packed.size() != covered;
    m_bWorthwhile = stretches == 0 || covered >= kMinAverageRun * stretches ||
                    stretches * kMinAreaPerStretch <= static_cast<uint64_t>(w) * h;
    m_bValid = true;
}

const uint16_t* SpanList::PackedMirrored() const {
    if (m_PackedMirrored.size() != m_Packed.size()) {
        m_PackedMirrored.resize(m_Packed.size());
        for (const Span& run : m_Spans) {
            if (run.packed == Span::kPartial) continue;
            const uint16_t* from = m_Packed.data() + run.packed;
            std::reverse_copy(from, from + (run.end - run.begin),
                              m_PackedMirrored.begin() + run.packed);
        }
    }
    return m_PackedMirrored.data();
}

const uint16_t* SpanList::AddTerms(const uint16_t* pixels, const uint8_t* plane) const {
    if (m_Kind == SpanKind::Key || !plane) return nullptr;
    const size_t n = static_cast<size_t>(m_nWidth) * (m_RowStart.size() - 1);
    if (m_AddTerms.size() != n) {
        m_AddTerms.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const int a = plane[i];
            if (a == 0 || a > 63 || (m_Kind == SpanKind::PlaneKeyed && pixels[i] == m_Key))
                continue;
            m_AddTerms[i] = AddPixel(pixels[i], 0, a);
        }
    }
    return m_AddTerms.data();
}

} // namespace gfx
