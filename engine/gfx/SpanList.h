// Runs of drawable pixels per row of a picture, so that keyed and planed blits skip the
// transparent parts without reading them. A surface keeps one list per kind and builds it lazily
// once it is drawn from repeatedly; any write to the surface drops it. Skipping a pixel that the
// blit would not have drawn leaves the result unchanged.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace gfx {

enum class SpanKind {
    Key,   // pixels that differ from one key value
    Plane, // pixels whose alpha plane value is not 0
};

class SpanList {
public:
    struct Span {
        uint16_t begin;  // first column of the run
        uint16_t end;    // first column after it
        uint32_t packed; // Key runs: where the run's pixels start in Packed()
    };

    // Builds the runs of the picture (w x h pixels, row-major, pitch w); plane is needed for
    // SpanKind::Plane only.
    void Build(const uint16_t* pixels, const uint8_t* plane, int w, int h, SpanKind kind,
               uint16_t key);
    void Invalidate() { m_bValid = false; }
    bool IsValid() const { return m_bValid; }
    bool Matches(SpanKind kind, uint16_t key) const {
        return m_bValid && m_Kind == kind && (kind == SpanKind::Plane || m_Key == key);
    }
    // False when the runs are so short that walking them costs more than the plain loop.
    bool IsWorthwhile() const { return m_bWorthwhile; }
    // Key runs keep a copy of their pixels, run after run: a keyed copy then reads only the
    // pixels it draws, from consecutive memory.
    const uint16_t* Packed() const { return m_Packed.data(); }
    // Raw access for the hottest loop: the runs of row y are Runs()[RowStarts()[y]] up to
    // Runs()[RowStarts()[y + 1]].
    const uint32_t* RowStarts() const { return m_RowStart.data(); }
    const Span* Runs() const { return m_Spans.data(); }
    std::span<const Span> Row(int y) const {
        return {m_Spans.data() + m_RowStart[static_cast<size_t>(y)],
                m_Spans.data() + m_RowStart[static_cast<size_t>(y) + 1]};
    }

private:
    std::vector<uint32_t> m_RowStart; // h + 1 entries into m_Spans
    std::vector<Span> m_Spans;
    std::vector<uint16_t> m_Packed;
    SpanKind m_Kind = SpanKind::Key;
    uint16_t m_Key = 0;
    bool m_bValid = false;
    bool m_bWorthwhile = false;
};

} // namespace gfx
