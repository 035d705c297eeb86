// Runs of drawn pixels per row of a picture, so that blits skip the transparent parts without
// reading them and copy the opaque parts as they are. A surface keeps one list of key runs and
// one of plane runs and builds each lazily once it is drawn from repeatedly; any write to the
// surface drops them. Skipping a pixel that the blit would not have drawn, and copying one that
// it would have drawn as it is, leave the result unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

enum class SpanKind {
    Key,        // pixels that differ from one key value: every run opaque
    Plane,      // pixels whose alpha plane value is not 0
    PlaneKeyed, // the same, less the pixels equal to one key value
};

// One run of a row. An opaque run is drawn as a plain copy by a blend at full strength: every
// run of a Key list, and in the plane lists the runs of plane value 63. The other runs are
// partial: a blend has to weigh each of their pixels.
struct Span {
    static constexpr uint32_t kPartial = 0xFFFFFFFFu;

    uint16_t begin;  // first column of the run
    uint16_t end;    // first column after it
    uint32_t packed; // where an opaque run's pixels start in SpanList::Packed(); else kPartial
};

class SpanList {
public:
    // Builds the runs of the picture (w x h pixels, row-major, pitch w); plane is needed for the
    // plane kinds only, key for Key and PlaneKeyed.
    void Build(const uint16_t* pixels, const uint8_t* plane, int w, int h, SpanKind kind,
               uint16_t key);
    void Invalidate() { m_bValid = false; }
    bool IsValid() const { return m_bValid; }
    bool Matches(SpanKind kind, uint16_t key) const {
        return m_bValid && m_Kind == kind && (kind == SpanKind::Plane || m_Key == key);
    }
    // False when the runs are so short that walking them costs more than the plain loop.
    bool IsWorthwhile() const { return m_bWorthwhile; }
    // True when some run is opaque (plane lists keep only opaque runs long enough to pay), and
    // when some run is partial.
    bool HasOpaqueRuns() const { return !m_Packed.empty(); }
    bool HasPartialRuns() const { return m_bPartial; }
    // The pixels of the opaque runs, run after run, kept so that a copy reads only the pixels
    // it draws, from consecutive memory.
    const uint16_t* Packed() const { return m_Packed.data(); }
    // The same with each run turned round (made on the first call): a mirrored copy reads them
    // forwards, as a plain copy does.
    const uint16_t* PackedMirrored() const;
    // What an additive draw at full strength adds to each pixel under it: the picture's pixel
    // scaled by its plane value, as AddPixel adds it onto black, and 0 wherever that draw leaves
    // the pixel under it as it is (plane 0 or above 63, and the key pixels of a PlaneKeyed
    // list). Row-major like the picture; made on the first call from the pixels and plane the
    // list was built from, which must be the picture's as they still are. Null for a Key list.
    const uint16_t* AddTerms(const uint16_t* pixels, const uint8_t* plane) const;
    // The runs of row y are Runs()[RowStarts()[y]] up to Runs()[RowStarts()[y + 1]], in order.
    const uint32_t* RowStarts() const { return m_RowStart.data(); }
    const Span* Runs() const { return m_Spans.data(); }

private:
    std::vector<uint32_t> m_RowStart; // h + 1 entries into m_Spans
    std::vector<Span> m_Spans;
    std::vector<uint16_t> m_Packed;
    mutable std::vector<uint16_t> m_PackedMirrored;
    mutable std::vector<uint16_t> m_AddTerms;
    int m_nWidth = 0;
    SpanKind m_Kind = SpanKind::Key;
    uint16_t m_Key = 0;
    bool m_bValid = false;
    bool m_bWorthwhile = false;
    bool m_bPartial = false;
};

} // namespace gfx
