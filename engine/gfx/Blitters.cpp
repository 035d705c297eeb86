// The four blitters of DDSurface: the common start (magenta key, rejection, clipping), the
// choice of path, and the walk over rows and runs that hands each segment to BlitRows.
#include "engine/gfx/BlitClip.h"
#include "engine/gfx/BlitRows.h"
#include "engine/gfx/DDSurface.h"
#include "engine/gfx/PixelOps.h"

#include <algorithm>

namespace {

using gfx::AlphaSource;
using gfx::BlitRect;
using gfx::SpanKind;

enum class RowOp { Copy, KeyedCopy, Blend, Add, Tint };

struct Job {
    RowOp op = RowOp::Copy;
    bool mirror = false;
    AlphaSource alpha;
    bool keyed = false;
    uint16_t key = 0;
    uint16_t tint = 0;
};

bool IsMagenta(Color key) {
    return (key.GetValue() & 0xFFFFFFu) == 0xFF00FFu;
}

// The runs that may skip pixels for this job, if any apply.
const gfx::SpanList* SpansFor(const DDSurface& src, const Job& job) {
    const bool plane = src.HasAlphaPlane() != 0;
    switch (job.op) {
    case RowOp::Copy:
        return nullptr;
    case RowOp::KeyedCopy:
        return src.GetSpans(SpanKind::Key, job.key);
    case RowOp::Blend:
    case RowOp::Add:
        if (plane)
            return job.keyed ? src.GetSpans(SpanKind::PlaneKeyed, job.key)
                             : src.GetSpans(SpanKind::Plane, 0);
        return job.keyed ? src.GetSpans(SpanKind::Key, job.key) : nullptr;
    case RowOp::Tint:
        return plane ? src.GetSpans(SpanKind::Plane, 0) : src.GetSpans(SpanKind::Key, job.key);
    }
    return nullptr;
}

// One segment: n pixels at d, reading s and p (the first source pixel shown, backwards when
// mirrored).
void RunSegment(const Job& job, uint16_t* d, const uint16_t* s, const uint8_t* p, int n) {
    switch (job.op) {
    case RowOp::Copy:
        gfx::CopyRow(d, s, n, job.mirror);
        break;
    case RowOp::KeyedCopy:
        gfx::KeyedCopyRow(d, s, n, job.key, job.mirror);
        break;
    case RowOp::Blend:
        gfx::BlendRow(d, s, p, n, job.alpha, job.keyed, job.key, job.mirror);
        break;
    case RowOp::Add:
        gfx::AddRow(d, s, p, n, job.alpha, job.keyed, job.key, job.mirror);
        break;
    case RowOp::Tint:
        gfx::TintRow(d, s, p, n, job.key, job.tint, job.mirror);
        break;
    }
}

// Any job over runs, segment by segment through the row loops: each stretch of adjacent runs is
// one segment. Source column c of a row lands at dRow[c] (plain) or dRow[-c] (mirrored).
template <bool Mirror>
void SegmentRuns(const gfx::RunWalk& k, const Job& job) {
    uint16_t* dRow = k.dst + (Mirror ? k.end - 1 : -k.sx);
    const uint16_t* sRow = k.src;
    const uint8_t* pRow = k.plane;
    for (int j = 0; j < k.h; ++j, dRow += k.pitch, sRow += k.srcPitch) {
        const gfx::Span* run = k.runs + k.rowStarts[j];
        const gfx::Span* last = k.runs + k.rowStarts[j + 1];
        for (; run != last && run->begin < k.end; ++run) {
            const int a = std::max<int>(run->begin, k.sx);
            while (run + 1 != last && run[1].begin == run->end) ++run;
            const int b = std::min<int>(run->end, k.end);
            if (a >= b) continue;
            const int first = Mirror ? b - 1 : a;
            uint16_t* d = Mirror ? dRow - (b - 1) : dRow + a;
            RunSegment(job, d, sRow + first, pRow ? pRow + first : nullptr, b - a);
        }
        if (pRow) pRow += k.srcPitch;
    }
}

// Draws the clipped rectangle r of src onto dst.
void Run(DDSurface& dst, const DDSurface& src, const BlitRect& r, const Job& job) {
    const gfx::SpanList* spans = SpansFor(src, job);
    const int sx = static_cast<int>(r.sx);
    const int w = static_cast<int>(r.w);
    const int SW = src.GetWidth();
    const int W = dst.GetWidth();
    const uint16_t* srcPx = src.GetPixels();
    const uint8_t* srcPlane = src.GetAlphaPlane();
    uint16_t* dstPx = dst.GetPixels();
    if (!spans) {
        for (int j = 0; j < static_cast<int>(r.h); ++j) {
            const int sy = static_cast<int>(r.sy) + j;
            const uint16_t* sRow = srcPx + static_cast<ptrdiff_t>(sy) * SW;
            const uint8_t* pRow = srcPlane ? srcPlane + static_cast<ptrdiff_t>(sy) * SW : nullptr;
            uint16_t* dRow = dstPx + (r.dy + j) * W + r.dx;
            const int first = job.mirror ? sx + w - 1 : sx;
            RunSegment(job, dRow, sRow + first, pRow ? pRow + first : nullptr, w);
        }
        return;
    }
    // The packed pixels are a copy taken before this blit: a picture drawn onto itself reads
    // its pixels as they are. Inside a run of non-key pixels a keyed copy is a plain copy, and a
    // blend by the plane alone gives the source pixel wherever the plane is 63: over runs that
    // are all opaque it is a keyed copy.
    const bool packedOk = &src != &dst;
    const bool copyOpaque = packedOk && job.op == RowOp::Blend &&
                            job.alpha.kind == AlphaSource::Plane && spans->HasOpaqueRuns();
    const bool copyRuns =
        packedOk && (job.op == RowOp::KeyedCopy || (copyOpaque && !spans->HasPartialRuns()));
    const ptrdiff_t top = static_cast<ptrdiff_t>(r.sy) * SW;
    // An additive draw by the plane alone adds terms made once per picture, so that each draw
    // does not scale every pixel again; they too are a copy taken before this blit.
    const uint16_t* terms = packedOk && job.op == RowOp::Add && job.alpha.kind == AlphaSource::Plane
                                ? spans->AddTerms(srcPx, srcPlane)
                                : nullptr;
    const gfx::RunWalk walk{spans->RowStarts() + r.sy,
                            spans->Runs(),
                            (copyRuns || copyOpaque) && job.mirror ? spans->PackedMirrored()
                                                                   : spans->Packed(),
                            srcPx + top,
                            srcPlane ? srcPlane + top : nullptr,
                            SW,
                            dstPx + r.dy * W + r.dx,
                            W,
                            sx,
                            sx + w,
                            static_cast<int>(r.h),
                            sx == 0 && w == SW,
                            terms ? terms + top : nullptr};
    if (copyRuns) { // the hottest case of all
        gfx::CopyRuns(walk, job.mirror);
        return;
    }
    if ((job.op == RowOp::Blend || job.op == RowOp::Add) &&
        gfx::AlphaRuns(walk, job.alpha, job.keyed, job.key, job.mirror, job.op == RowOp::Add,
                       copyOpaque))
        return;
    Job inRun = job;
    if (job.op == RowOp::KeyedCopy) inRun.op = RowOp::Copy;
    if (job.mirror)
        SegmentRuns<true>(walk, inRun);
    else
        SegmentRuns<false>(walk, inRun);
}

// The path of Blit and BlitAdditive once the rectangle is clipped: a plane always takes the
// software loop; without one, no alpha (or alpha exactly 1.0) is a plain or keyed copy, and any
// other alpha is a constant level.
void RunAlphaPaths(DDSurface& dst, const DDSurface& src, const BlitRect& r, bool additive,
                   bool mirror, int keyFlag, Color key, int alphaFlag, float alpha) {
    Job job;
    job.mirror = mirror;
    job.keyed = keyFlag != 0;
    job.key = key.ToRGB565();
    if (src.HasAlphaPlane()) {
        job.op = additive ? RowOp::Add : RowOp::Blend;
        const float factor = alphaFlag ? alpha : 1.0f;
        if (factor == 1.0f) {
            job.alpha.kind = AlphaSource::Plane;
        } else {
            job.alpha.kind = AlphaSource::PlaneScaled;
            job.alpha.factor = gfx::TruncToInt(factor * 256.0f);
            if (job.alpha.factor <= 0) return; // every level is 0 or below: nothing drawn
            // Every plane value above 0 gives a level of 64 or more, which draws nothing; larger
            // factors would overflow the level's product.
            if (job.alpha.factor >= 64 * 256) return;
        }
    } else if (!alphaFlag || alpha == 1.0f) {
        job.op = job.keyed ? RowOp::KeyedCopy : RowOp::Copy;
    } else {
        const int level = gfx::TruncToInt(alpha * 64.0f);
        if (level <= 0 || level >= 64) return; // transparent, or above 1.0: nothing drawn
        job.alpha.kind = AlphaSource::Constant;
        job.alpha.level = level;
        if (level == 63 && !additive)
            job.op = job.keyed ? RowOp::KeyedCopy : RowOp::Copy;
        else
            job.op = additive ? RowOp::Add : RowOp::Blend;
    }
    Run(dst, src, r, job);
}

BlitRect MakeRect(int sx, int sy, int w, int h, int dx, int dy) {
    return {sx, sy, w, h, dx, dy};
}

} // namespace

namespace {

// Blit and BlitAdditive: the common start, then the paths of RunAlphaPaths.
int AlphaBlit(DDSurface& dst, const DDSurface& src, BlitRect r, bool additive, int keyFlag,
              Color key, int alphaFlag, float alpha) {
    if (IsMagenta(key)) return 0;
    if (gfx::BlitRejected(r, dst.GetWidth(), dst.GetHeight())) return 1;
    if (!gfx::ClipBlit(r, dst.GetWidth(), dst.GetHeight(), src.GetWidth(), src.GetHeight()))
        return 1;
    RunAlphaPaths(dst, src, r, additive, false, keyFlag, key, alphaFlag, alpha);
    return 1;
}

} // namespace

int DDSurface::Blit(const DDSurface& src, int sx, int sy, int w, int h, int dx, int dy, int keyFlag,
                    Color key, int alphaFlag, float alpha) {
    return AlphaBlit(*this, src, MakeRect(sx, sy, w, h, dx, dy), false, keyFlag, key, alphaFlag,
                     alpha);
}

int DDSurface::BlitAdditive(const DDSurface& src, int sx, int sy, int w, int h, int dx, int dy,
                            int keyFlag, Color key, int alphaFlag, float alpha) {
    return AlphaBlit(*this, src, MakeRect(sx, sy, w, h, dx, dy), true, keyFlag, key, alphaFlag,
                     alpha);
}

int DDSurface::BlitTinted(const DDSurface& src, int sx, int sy, int w, int h, int dx, int dy, int,
                          Color key, Color tint, float) {
    if (IsMagenta(key)) return 0;
    BlitRect r = MakeRect(sx, sy, w, h, dx, dy);
    if (gfx::BlitRejected(r, m_nWidth, m_nHeight)) return 1;
    if (!gfx::ClipBlit(r, m_nWidth, m_nHeight, src.GetWidth(), src.GetHeight())) return 1;
    Job job;
    job.op = RowOp::Tint;
    job.key = key.ToRGB565();
    job.tint = tint.ToRGB565();
    Run(*this, src, r, job);
    return 1;
}

int DDSurface::BlitMirror(const DDSurface& src, int sx, int sy, int w, int h, int dx, int dy,
                          int keyFlag, Color key, int alphaFlag, float alpha, int additive) {
    if (IsMagenta(key)) return 0;
    BlitRect r = MakeRect(sx, sy, w, h, dx, dy);
    if (gfx::BlitRejected(r, m_nWidth, m_nHeight)) return 1;
    if (!gfx::ClipBlitMirrored(r, m_nWidth, m_nHeight, src.GetWidth(), src.GetHeight())) return 1;
    if (!alphaFlag && !src.HasAlphaPlane() && !m_bMirrorTint) {
        // The mirrored hardware copy: always keyed, whatever the key flag says.
        Job job;
        job.op = RowOp::KeyedCopy;
        job.mirror = true;
        job.key = key.ToRGB565();
        Run(*this, src, r, job);
        return 1;
    }
    // A mirrored view of the clipped source, drawn by the blitter the modes choose, with the
    // key flag, key and alpha passed on and the plane read mirrored.
    if (additive) {
        RunAlphaPaths(*this, src, r, true, true, keyFlag, key, alphaFlag, alpha);
    } else if (m_bMirrorTint) {
        Job job;
        job.op = RowOp::Tint;
        job.mirror = true;
        job.key = key.ToRGB565();
        job.tint = m_MirrorTintColor.ToRGB565();
        Run(*this, src, r, job);
    } else {
        RunAlphaPaths(*this, src, r, false, true, keyFlag, key, alphaFlag, alpha);
    }
    return 1;
}
