// The vector steps of the blitters written once over a vector width: BlitRows.cpp instantiates
// them with eight-pixel SSE2 vectors, BlitRowsAvx2.cpp with sixteen-pixel AVX2 vectors. Only
// those two files include this header.
//
// The AVX2 file is compiled for AVX2 and must not lend that code to the rest of the program:
// everything here has internal linkage and calls nothing but the vector type's own functions
// (intrinsics, always inlined) and built-ins; no standard library function, nothing inline from
// another header.
//
// Every step gives exactly the per-pixel rules of PixelOps.h: each side of a blend rounded on
// its own and limited, levels of 0 or above 63 and key pixels skipped, level 63 (blend only)
// giving the source pixel.
#pragma once

#include "engine/gfx/BlitRows.h"

namespace gfx {
namespace {

// The parameters of an alpha step.
struct StepParams {
    int level;  // Constant
    int factor; // PlaneScaled, at most 256
    bool keyed;
    uint16_t key;
};

struct BlendOp {
    static constexpr bool kCopiesAt63 = true;
    static constexpr bool kTerms = false;
};
struct AddOp {
    static constexpr bool kCopiesAt63 = false;
    static constexpr bool kTerms = false;
};
// The additive blend by the plane alone over a picture's AddTerms: the source read is the terms.
struct AddTermsOp {
    static constexpr bool kCopiesAt63 = false;
    static constexpr bool kTerms = true;
};

// n pixels, sizeof(T) <= 2 n <= 2 sizeof(T), as two overlapping moves of T.
template <class T>
inline void CopyPair(uint16_t* d, const uint16_t* s, int n) {
    constexpr int k = static_cast<int>(sizeof(T) / 2);
    T a, b;
    __builtin_memcpy(&a, s, sizeof a);
    __builtin_memcpy(&b, s + n - k, sizeof b);
    __builtin_memcpy(d, &a, sizeof a);
    __builtin_memcpy(d + n - k, &b, sizeof b);
}

template <class V>
struct Steps {
    using R = typename V::R;
    static constexpr int N = V::N;

    // --- Copies ----------------------------------------------------------------------------

    // d[i] = s[i] for i < n; d and s do not overlap. Runs of up to four steps take straight-line
    // overlapping moves chosen by their size class (a loop whose count changed from row to row
    // would miss its branch each time); longer ones take a loop of four steps.
    static void Copy(uint16_t* d, const uint16_t* s, int n) {
        if (n <= 2 * N) {
            if (n < N) {
                CopyShort(d, s, n);
                return;
            }
            const R a = V::Load(s), b = V::Load(s + n - N);
            V::Store(d, a);
            V::Store(d + n - N, b);
            return;
        }
        const R e0 = V::Load(s + n - 2 * N), e1 = V::Load(s + n - N);
        if (n > 4 * N) {
            const R f0 = V::Load(s + n - 4 * N), f1 = V::Load(s + n - 3 * N);
            for (int i = 0; i < n - 4 * N; i += 4 * N) {
                const R a = V::Load(s + i), b = V::Load(s + i + N), c = V::Load(s + i + 2 * N),
                        e = V::Load(s + i + 3 * N);
                V::Store(d + i, a);
                V::Store(d + i + N, b);
                V::Store(d + i + 2 * N, c);
                V::Store(d + i + 3 * N, e);
            }
            V::Store(d + n - 4 * N, f0);
            V::Store(d + n - 3 * N, f1);
        } else {
            const R a = V::Load(s), b = V::Load(s + N);
            V::Store(d, a);
            V::Store(d + N, b);
        }
        V::Store(d + n - 2 * N, e0);
        V::Store(d + n - N, e1);
    }

    // n < N pixels.
    static void CopyShort(uint16_t* d, const uint16_t* s, int n) {
        if constexpr (N > 8) {
            if (n >= 8) {
                CopyPair<typename V::Half>(d, s, n);
                return;
            }
        }
        if (n >= 4)
            CopyPair<uint64_t>(d, s, n);
        else if (n >= 2)
            CopyPair<uint32_t>(d, s, n);
        else if (n == 1)
            d[0] = s[0];
    }

    // --- Alpha steps -----------------------------------------------------------------------

    template <bool Mirror>
    static R Source(const uint16_t* s, int i) {
        if constexpr (Mirror)
            return V::Reverse(V::Load(s - i - (N - 1)));
        else
            return V::Load(s + i);
    }

    template <AlphaSource::Kind Kind, bool Mirror>
    static R Levels(const uint8_t* p, int i, const StepParams& a) {
        if constexpr (Kind == AlphaSource::Constant) {
            (void)p, (void)i;
            return V::Set(a.level);
        } else {
            const R plane =
                Mirror ? V::Reverse(V::LoadPlane(p - i - (N - 1))) : V::LoadPlane(p + i);
            if constexpr (Kind == AlphaSource::Plane)
                return plane;
            else
                return V::template Srl<8>(V::MulLo(plane, V::Set(a.factor)));
        }
    }

    // (v * k + 32) >> 6 per lane: a field of at most 63 times a level of at most 64.
    static R Scale(R v, R k) { return V::template Srl<6>(V::Add(V::MulLo(v, k), V::Set(32))); }

    template <class Op>
    [[gnu::always_inline]] static R Apply(R s, R d, R a) {
        const R m31 = V::Set(31), m63 = V::Set(63);
        const R sr = V::template Srl<11>(s), sg = V::And(V::template Srl<5>(s), m63),
                sb = V::And(s, m31);
        const R dr = V::template Srl<11>(d), dg = V::And(V::template Srl<5>(d), m63),
                db = V::And(d, m31);
        R r, g, b;
        if constexpr (Op::kCopiesAt63) {
            const R ia = V::Sub(V::Set(64), a);
            r = V::Min(V::Add(Scale(sr, a), Scale(dr, ia)), m31);
            g = V::Min(V::Add(Scale(sg, a), Scale(dg, ia)), m63);
            b = V::Min(V::Add(Scale(sb, a), Scale(db, ia)), m31);
        } else {
            r = V::Min(V::Add(dr, Scale(sr, a)), m31);
            g = V::Min(V::Add(dg, Scale(sg, a)), m63);
            b = V::Min(V::Add(db, Scale(sb, a)), m31);
        }
        const R out = V::Or(V::Or(V::template Sll<11>(r), V::template Sll<5>(g)), b);
        if constexpr (Op::kCopiesAt63)
            return V::Select(V::CmpEq(a, m63), s, out);
        else
            return out;
    }

    // d plus the terms t, field by field, each limited to its largest value. Every field of a
    // term is at most its largest value, so no sum leaves the positive 16-bit range.
    static R AddTerms(R d, R t) {
        const R m31 = V::Set(31), mGreen = V::Set(0x07E0);
        const R r = V::template Sll<11>(
            V::Min(V::Add(V::template Srl<11>(d), V::template Srl<11>(t)), m31));
        const R g = V::Min(V::Add(V::And(d, mGreen), V::And(t, mGreen)), mGreen);
        const R b = V::Min(V::Add(V::And(d, m31), V::And(t, m31)), m31);
        return V::Or(V::Or(r, g), b);
    }

    // N pixels from column `at` as the step draws them, into `out`; lanes set in `done` keep
    // the row's pixels. False when the step writes nothing. StepValue, Step and Segment are
    // always inlined: as calls of their own, each run would set up the constants again.
    template <class Op, AlphaSource::Kind Kind, bool Mirror>
    [[gnu::always_inline]] static bool StepValue(const uint16_t* d, const uint16_t* s,
                                                 const uint8_t* p, int at, R done,
                                                 const StepParams& a, R& out) {
        if constexpr (Op::kTerms) {
            // A term of 0 leaves its pixel as it is: the lanes outside the step's pixels get 0.
            // Steps over runs seldom add nothing at all, so none is skipped.
            (void)p, (void)a;
            const R t = V::AndNot(done, Source<Mirror>(s, at));
            out = AddTerms(V::Load(d + at), t);
            return true;
        }
        const R sv = Source<Mirror>(s, at);
        const R av = Levels<Kind, Mirror>(p, at, a);
        const R m63 = V::Set(63);
        R skip = V::Or(V::CmpEq(av, V::Zero()), V::CmpGt(av, m63));
        if (a.keyed) skip = V::Or(skip, V::CmpEq(sv, V::Set(a.key)));
        skip = V::Or(skip, done);
        if (V::AllSet(skip)) return false;
        if (Op::kCopiesAt63 && V::NoneSet(skip) && V::AllSet(V::CmpEq(av, m63))) {
            out = sv; // all opaque: the blend would give the source
            return true;
        }
        const R dv = V::Load(d + at);
        out = V::Select(skip, dv, Apply<Op>(sv, dv, av));
        return true;
    }

    template <class Op, AlphaSource::Kind Kind, bool Mirror>
    [[gnu::always_inline]] static void Step(uint16_t* d, const uint16_t* s, const uint8_t* p,
                                            int at, R done, const StepParams& a) {
        R v;
        if (StepValue<Op, Kind, Mirror>(d, s, p, at, done, a, v)) V::Store(d + at, v);
    }

    // Columns [from, to) of a row w >= N pixels wide: d at column 0, and s, p at the source pixel
    // shown there (read backwards when mirrored). Pixels of the row outside [from, to) may be
    // read, and written back unchanged.
    template <class Op, AlphaSource::Kind Kind, bool Mirror>
    [[gnu::always_inline]] static void Segment(uint16_t* d, const uint16_t* s, const uint8_t* p,
                                               int from, int to, int w, const StepParams& a) {
        if (to - from >= N) {
            int i = from;
            for (; i + 2 * N <= to; i += N) Step<Op, Kind, Mirror>(d, s, p, i, V::Zero(), a);
            if (i + N == to) {
                Step<Op, Kind, Mirror>(d, s, p, i, V::Zero(), a);
                return;
            }
            // The last N + 1 to 2N - 1 pixels, as two steps that overlap: both read the row
            // before either writes, and the later one writes first, so that the earlier one's
            // lanes are the ones that stay. Reading pixels that a step has just written, at
            // another offset, would wait for that write to land in memory.
            R head = V::Zero(), tail = V::Zero();
            const bool writeTail = StepValue<Op, Kind, Mirror>(
                d, s, p, to - N, V::LanesBelow(i + N - (to - N)), a, tail);
            const bool writeHead = StepValue<Op, Kind, Mirror>(d, s, p, i, V::Zero(), a, head);
            if (writeTail) V::Store(d + to - N, tail);
            if (writeHead) V::Store(d + i, head);
            return;
        }
        // A short span: one step placed over it inside the row, the other lanes kept.
        const int at = from < w - N ? from : w - N;
        const R done =
            V::Or(V::LanesBelow(from - at), V::AndNot(V::LanesBelow(to - at), V::Ones()));
        Step<Op, Kind, Mirror>(d, s, p, at, done, a);
    }

    // --- Walks over run lists ----------------------------------------------------------------

    // Every run of the rectangle copied from its packed pixels (all runs opaque).
    template <bool Mirror>
    static void CopyRuns(const RunWalk& k) {
        // Indexed by source column: column c lands at dRow[c] (plain) or dRow[-c] (mirrored).
        uint16_t* dRow = k.dst + (Mirror ? k.end - 1 : -k.sx);
        const gfx::Span* run = k.runs + k.rowStarts[0];
        if (k.whole) {
            for (int j = 1; j <= k.h; ++j, dRow += k.pitch)
                for (const gfx::Span* const last = k.runs + k.rowStarts[j]; run != last; ++run)
                    Copy(Mirror ? dRow - (run->end - 1) : dRow + run->begin, k.packed + run->packed,
                         run->end - run->begin);
            return;
        }
        for (int j = 1; j <= k.h; ++j, dRow += k.pitch) {
            const gfx::Span* const last = k.runs + k.rowStarts[j];
            for (; run != last && run->begin < k.end; ++run) {
                const int a = run->begin > k.sx ? run->begin : k.sx;
                const int b = run->end < k.end ? run->end : k.end;
                if (a >= b) continue;
                // A mirrored run's pixels are stored last first.
                if constexpr (Mirror)
                    Copy(dRow - (b - 1), k.packed + run->packed + (run->end - b), b - a);
                else
                    Copy(dRow + a, k.packed + run->packed + (a - run->begin), b - a);
            }
            run = last;
        }
    }

    // Alpha runs: each stretch of adjacent runs is one span of the steps, except that with
    // CopyOpaque the opaque runs are copied from their packed pixels. Needs a rectangle at least
    // N pixels wide.
    template <class Op, AlphaSource::Kind Kind, bool Mirror, bool CopyOpaque, bool Whole>
    static void AlphaRunsT(const RunWalk& walk, const StepParams& params) {
        // Local copies: a vector store may write anywhere, so fields read through references
        // would be read from memory again after every step.
        const RunWalk k = walk;
        const StepParams a = params;
        const int w = k.end - k.sx;
        uint16_t* dRow = k.dst;
        // The source pixel (or its term) shown at destination column 0 of the row.
        const uint16_t* sRow = (Op::kTerms ? k.terms : k.src) + (Mirror ? k.end - 1 : k.sx);
        const uint8_t* pRow =
            k.plane && !Op::kTerms ? k.plane + (Mirror ? k.end - 1 : k.sx) : nullptr;
        const gfx::Span* run = k.runs + k.rowStarts[0];
        for (int j = 1; j <= k.h; ++j, dRow += k.pitch, sRow += k.srcPitch) {
            const gfx::Span* const last = k.runs + k.rowStarts[j];
            // Indexed by source column, as in CopyRuns.
            uint16_t* const dCol = Mirror ? dRow + (k.end - 1) : dRow - k.sx;
            for (; run != last; ++run) {
                int a0 = run->begin;
                if constexpr (!Whole) {
                    if (a0 >= k.end) break;
                    if (a0 < k.sx) a0 = k.sx;
                }
                if (CopyOpaque && run->packed != gfx::Span::kPartial) {
                    int b0 = run->end;
                    if constexpr (!Whole) {
                        if (b0 > k.end) b0 = k.end;
                        if (a0 >= b0) continue;
                    }
                    if constexpr (Mirror)
                        Copy(dCol - (b0 - 1), k.packed + run->packed + (run->end - b0), b0 - a0);
                    else
                        Copy(dCol + a0, k.packed + run->packed + (a0 - run->begin), b0 - a0);
                    continue;
                }
                while (run + 1 != last && run[1].begin == run->end &&
                       !(CopyOpaque && run[1].packed != gfx::Span::kPartial))
                    ++run;
                int b0 = run->end;
                if constexpr (!Whole) {
                    if (b0 > k.end) b0 = k.end;
                    if (a0 >= b0) continue;
                }
                const int from = Mirror ? k.end - b0 : a0 - k.sx;
                const int to = Mirror ? k.end - a0 : b0 - k.sx;
                const uint8_t* p = Kind == AlphaSource::Constant ? nullptr : pRow;
                Segment<Op, Kind, Mirror>(dRow, sRow, p, from, to, w, a);
            }
            run = last;
            if (pRow) pRow += k.srcPitch;
        }
    }

    // The same, the whole-row form chosen once: its runs need no cutting.
    template <class Op, AlphaSource::Kind Kind, bool Mirror, bool CopyOpaque>
    static void AlphaRuns(const RunWalk& k, const StepParams& a) {
        if (k.whole)
            AlphaRunsT<Op, Kind, Mirror, CopyOpaque, true>(k, a);
        else
            AlphaRunsT<Op, Kind, Mirror, CopyOpaque, false>(k, a);
    }
};

} // namespace
} // namespace gfx

namespace gfx {
namespace {

// The walks and row loops of one vector width, chosen by their run-time parameters.
template <class V>
struct Dispatch {
    using S = Steps<V>;

    static void CopyRuns(const RunWalk& k, bool mirror) {
        if (mirror)
            S::template CopyRuns<true>(k);
        else
            S::template CopyRuns<false>(k);
    }

    template <class Op, bool Mirror>
    static void AlphaRunsOf(const RunWalk& k, const StepParams& p, AlphaSource::Kind kind,
                            bool copyOpaque) {
        if (copyOpaque && kind == AlphaSource::Plane && Op::kCopiesAt63) {
            S::template AlphaRuns<Op, AlphaSource::Plane, Mirror, true>(k, p);
            return;
        }
        switch (kind) {
        case AlphaSource::Constant:
            S::template AlphaRuns<Op, AlphaSource::Constant, Mirror, false>(k, p);
            break;
        case AlphaSource::Plane:
            S::template AlphaRuns<Op, AlphaSource::Plane, Mirror, false>(k, p);
            break;
        case AlphaSource::PlaneScaled:
            S::template AlphaRuns<Op, AlphaSource::PlaneScaled, Mirror, false>(k, p);
            break;
        }
    }

    static void AlphaRuns(const RunWalk& k, const AlphaSource& a, bool keyed, uint16_t key,
                          bool mirror, bool additive, bool copyOpaque) {
        const StepParams p{a.level, a.factor, keyed, key};
        if (additive && k.terms && a.kind == AlphaSource::Plane) {
            if (mirror)
                S::template AlphaRuns<AddTermsOp, AlphaSource::Plane, true, false>(k, p);
            else
                S::template AlphaRuns<AddTermsOp, AlphaSource::Plane, false, false>(k, p);
        } else if (additive) {
            if (mirror)
                AlphaRunsOf<AddOp, true>(k, p, a.kind, false);
            else
                AlphaRunsOf<AddOp, false>(k, p, a.kind, false);
        } else if (mirror) {
            AlphaRunsOf<BlendOp, true>(k, p, a.kind, copyOpaque);
        } else {
            AlphaRunsOf<BlendOp, false>(k, p, a.kind, copyOpaque);
        }
    }

    template <class Op, bool Mirror>
    static void AlphaRowOf(uint16_t* d, const uint16_t* s, const uint8_t* p, int n,
                           const AlphaSource& a, const StepParams& sp) {
        switch (a.kind) {
        case AlphaSource::Constant:
            S::template Segment<Op, AlphaSource::Constant, Mirror>(d, s, p, 0, n, n, sp);
            break;
        case AlphaSource::Plane:
            S::template Segment<Op, AlphaSource::Plane, Mirror>(d, s, p, 0, n, n, sp);
            break;
        case AlphaSource::PlaneScaled:
            S::template Segment<Op, AlphaSource::PlaneScaled, Mirror>(d, s, p, 0, n, n, sp);
            break;
        }
    }

    // A whole row of n >= N pixels.
    static void AlphaRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n,
                         const AlphaSource& a, bool keyed, uint16_t key, bool mirror,
                         bool additive) {
        const StepParams sp{a.level, a.factor, keyed, key};
        if (additive) {
            if (mirror)
                AlphaRowOf<AddOp, true>(d, s, p, n, a, sp);
            else
                AlphaRowOf<AddOp, false>(d, s, p, n, a, sp);
        } else if (mirror) {
            AlphaRowOf<BlendOp, true>(d, s, p, n, a, sp);
        } else {
            AlphaRowOf<BlendOp, false>(d, s, p, n, a, sp);
        }
    }
};

} // namespace
} // namespace gfx
