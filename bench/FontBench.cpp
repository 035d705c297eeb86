// A page of text in a proportional bitmap font on the 640 x 480 back buffer: 29 lines of about
// 90 glyphs, each glyph one keyed blit. Reported per second: glyph draws and the pixels of their
// rectangles, and pages. Variants: plain keyed copies (menus, labels), blended at half opacity
// (fading texts), and the layout alone (the measuring every centred label does).
#include "engine/gfx/Font.h"
#include "engine/gfx/Gf2D.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/MemoryStream.h"
#include "tools/writers/FontWriter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLineHeight = 16;

// Printable ASCII in cells 4 to 12 wide and 16 high, drawn as strokes.
writers::QvfFont ProportionalFont() {
    writers::FontSpec spec;
    spec.name = "Bench";
    spec.lineHeight = kLineHeight;
    for (int c = 0x21; c < 0x7F; ++c) {
        const int w = 4 + (c * 7) % 9;
        writers::FontGlyph& g = spec.glyphs[c];
        g.width = w;
        g.height = kLineHeight;
        g.pixels.resize(size_t(w) * kLineHeight);
        // Letter-like strokes: two stems and three bars, one to three runs per row.
        for (int y = 3; y < 13; ++y)
            for (int x = 0; x + 1 < w; ++x) {
                const bool stem = x < 2 || (x >= w - 3 && (c & 1));
                const bool bar = y == 3 || y == 7 || (y == 12 && (c & 2));
                g.pixels[size_t(y) * w + x] = stem || bar;
            }
    }
    spec.glyphs[' '] = {4, kLineHeight, std::vector<uint8_t>(4 * kLineHeight, 0)};
    return writers::PackFont(spec, 256);
}

struct Page {
    plat::HeadlessBackend* backend = nullptr;
    Gf2D gf;
    Font font;
    std::vector<String> lines;
    int64_t glyphs = 0; // drawn per page
    int64_t pixels = 0; // their rectangles' area

    Page() {
        auto b = std::make_unique<plat::HeadlessBackend>();
        backend = b.get();
        plat::Install(std::move(b));
        plat::WindowSpec spec;
        backend->OpenWindow(spec);
        gf.Create(0);
        const writers::Bytes bytes =
            writers::WriteQvf(ProportionalFont(), writers::QvfForm::RunsInFile);
        test::MemoryIn in(std::string(bytes.begin(), bytes.end()));
        font.LoadFromStream(in);

        // Words wrapped to 620 pixels, 29 lines of 16 filling the screen.
        const std::string words =
            "The submarine dives past the reef while the enemy craft circle above, their "
            "torpedoes glinting in the pale light; every mission ends with a boss, and the money "
            "earned buys the upgrades that the next sea will demand of pilot and machine alike. ";
        std::string line;
        size_t at = 0;
        while (lines.size() < 29) {
            const size_t end = words.find(' ', at);
            const std::string word = words.substr(at, end - at + 1);
            at = end + 1 >= words.size() ? 0 : end + 1;
            if (font.GetTextWidth((line + word).c_str()) > 620) {
                lines.emplace_back(line.c_str());
                line.clear();
            }
            line += word;
        }
        for (const String& l : lines)
            for (int i = 0; i < l.GetLength(); ++i) {
                const int c = static_cast<unsigned char>(l.GetAt(i));
                if (c == ' ') continue;
                ++glyphs;
                pixels += int64_t{font.GetW(c)} * font.GetH(c);
            }
    }
};

Page& ThePage() {
    static Page page;
    return page;
}

void Report(benchmark::State& state, const Page& p, bool drawn = true) {
    const double n = static_cast<double>(state.iterations());
    const char* glyphs = drawn ? "draws/s" : "glyphs/s";
    state.counters[glyphs] =
        benchmark::Counter(n * static_cast<double>(p.glyphs), benchmark::Counter::kIsRate);
    if (drawn)
        state.counters["pixels/s"] =
            benchmark::Counter(n * static_cast<double>(p.pixels), benchmark::Counter::kIsRate);
    state.counters["pages/s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
}

void DrawPage(benchmark::State& state, int alphaFlag, float alpha) {
    Page& p = ThePage();
    for (auto _ : state) {
        int y = 4;
        for (const String& l : p.lines) {
            p.font.DrawText(p.gf, 10, y, l, COLOR_WHITE, alphaFlag, alpha);
            y += kLineHeight;
        }
        benchmark::DoNotOptimize(p.gf.GetPixels());
        benchmark::ClobberMemory();
    }
    Report(state, p);
}

void BM_TextPageKeyed(benchmark::State& state) {
    DrawPage(state, 0, 1.0f);
}
void BM_TextPageBlended(benchmark::State& state) {
    DrawPage(state, 1, 0.5f);
}
void BM_TextPageLayoutOnly(benchmark::State& state) {
    Page& p = ThePage();
    for (auto _ : state)
        for (const String& l : p.lines) benchmark::DoNotOptimize(p.font.GetTextWidth(l));
    Report(state, p, false);
}

BENCHMARK(BM_TextPageKeyed);
BENCHMARK(BM_TextPageBlended);
BENCHMARK(BM_TextPageLayoutOnly);

} // namespace

BENCHMARK_MAIN();
