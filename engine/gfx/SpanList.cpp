#include "engine/gfx/SpanList.h"

namespace gfx {
namespace {
// Runs shorter than this on average are not worth the walk: the vector loop handles the
// transparent pixels of a busy picture about as fast.
constexpr uint64_t kMinAverageRun = 12;
} // namespace

void SpanList::Build(const uint16_t* pixels, const uint8_t* plane, int w, int h, SpanKind kind,
                     uint16_t key) {
    m_Kind = kind;
    m_Key = key;
    m_RowStart.assign(static_cast<size_t>(h) + 1, 0);
    m_Spans.clear();
    m_Packed.clear();
    uint64_t covered = 0;
    for (int y = 0; y < h; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w);
        int x = 0;
        while (x < w) {
            auto drawn = [&](int i) {
                return kind == SpanKind::Plane ? plane[row + static_cast<size_t>(i)] != 0
                                               : pixels[row + static_cast<size_t>(i)] != key;
            };
            while (x < w && !drawn(x)) ++x;
            if (x >= w) break;
            const int begin = x;
            while (x < w && drawn(x)) ++x;
            m_Spans.push_back({static_cast<uint16_t>(begin), static_cast<uint16_t>(x),
                               static_cast<uint32_t>(m_Packed.size())});
            if (kind == SpanKind::Key)
                m_Packed.insert(m_Packed.end(), pixels + row + begin, pixels + row + x);
            covered += static_cast<uint64_t>(x - begin);
        }
        m_RowStart[static_cast<size_t>(y) + 1] = static_cast<uint32_t>(m_Spans.size());
    }
    m_bWorthwhile = m_Spans.empty() || covered >= kMinAverageRun * m_Spans.size();
    m_bValid = true;
}

} // namespace gfx
