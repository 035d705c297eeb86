/*
 * Draws a marked text file into one tall picture, then shows a moving window of it. Build reads
 * the bytes, splits them into lines, measures the page and draws each line, while PageMarks says
 * when to recolour the text font. PageScroll holds just time and offsets: its offset goes to Draw,
 * and Advance compares it with the page height that Build measured, so Build comes first.
 */
#include "frontend/ScrollingTextPage.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/Gf2D.h"
#include "engine/io/FileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kFileBlock = 1 << 20;

std::string ReadWholeFile(const char* path) {
    std::string bytes;
    FileReader in(path, kFileBlock);
    if (!in.IsOpen()) return bytes;
    char block[4096];
    for (;;) {
        const int n = in.Read(block, sizeof block);
        if (n <= 0) break;
        bytes.append(block, static_cast<size_t>(n));
    }
    return bytes;
}

int ToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The eight neighbours of the outline, in their drawing order.
constexpr Point kOutline[] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};

} // namespace

std::vector<String> SplitPageLines(const std::string& bytes) {
    std::vector<String> lines;
    String line;
    for (const char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.Empty();
        } else if (c != '\r') {
            line += c;
        }
    }
    return lines;
}

// An empty line counts as unmarked and so ends a run. The lines ">A", ">B", "C", "D" give
// kToMarked, kKeep, kToAfterMarked, kKeep.
PageMarks::Change PageMarks::Next(String& line) {
    if (!line.IsEmpty() && line.GetAt(0) == '>') {
        line = line.Mid(1, line.GetLength() - 1);
        if (m_bMarked) return kKeep;
        m_bMarked = true;
        return kToMarked;
    }
    if (!m_bMarked) return kKeep;
    m_bMarked = false;
    return kToAfterMarked;
}

int LoadPageFont(Font& font, const char* file, const char* picture) {
    const int opened = font.LoadFromFile(file);
    if (picture) font.LoadImage(picture);
    return opened;
}

// For a window with top 100 and height 200 the offset starts at -350, so Draw puts page row 0 at
// screen row 350, 50 below the bottom edge at 300.
void PageScroll::Start(const Rect& window) {
    m_Start = Point(0, -50 - window.GetHeight() - window.GetTop());
    Restart();
}

bool PageScroll::Advance(float dt, float speed, int pageHeight) {
    m_fTime += dt;
    // Worked out from the total time so that fractions of a row add up: at 30 rows a second and
    // 0.016 s a frame, a step is 0.48 rows, and truncating each step alone would never move the
    // page.
    m_Offset.y = m_Start.y + static_cast<int>(std::trunc(m_fTime * speed));
    return m_Offset.y > pageHeight;
}

void PageScroll::Restart() {
    m_Offset = m_Start;
    m_fTime = 0;
}

ScrollingTextPage::ScrollingTextPage() = default;

ScrollingTextPage::~ScrollingTextPage() = default;

int ScrollingTextPage::Build(const char* textFile, int width, Font& textFont, Font* outlineFont,
                             const PageColours& colours) {
    Release();
    std::vector<String> lines = SplitPageLines(ReadWholeFile(textFile));
    String whole;
    for (const String& line : lines) {
        whole += line;
        whole += '\n';
    }
    m_nWidth = width;
    m_nHeight = textFont.GetTextHeight(whole);
    if (!m_Picture.Create(m_nWidth, m_nHeight) || !m_Picture.CreateGC()) {
        m_Picture.Release(); // too large or empty: the page shows nothing, and keeps its size
        return 1;
    }
    m_Picture.Clear(kKeyColour);
    GC& gc = *m_Picture.GetGC();
    const Font& measure = outlineFont ? *outlineFont : textFont;
    PageMarks marks;
    int y = 0; // below the picture's height, which fits in an int
    for (String& line : lines) {
        switch (marks.Next(line)) {
        case PageMarks::kToMarked:
            textFont.SetColor(colours.marked);
            break;
        case PageMarks::kToAfterMarked:
            textFont.SetColor(colours.afterMarked);
            break;
        case PageMarks::kKeep:
            break;
        }
        // Measured after Next has taken the mark off, so the '>' does not shift the centring. A
        // line wider than the page gets a negative x and overhangs both edges equally.
        const int x = (m_nWidth - measure.GetTextWidth(line)) / 2;
        // The outline copies go down before the text, which then covers them where they overlap.
        if (outlineFont)
            for (const Point& d : kOutline)
                outlineFont->DrawTextToSurface(gc, x + d.x, y + d.y, line);
        textFont.DrawTextToSurface(gc, x, y, line);
        y += textFont.GetTextHeight(line);
    }
    m_Picture.ReleaseGC();
    return 1;
}

void ScrollingTextPage::Draw(Gf2D& gf, const Rect& window, const Point& offset, int bandRows,
                             float step) const {
    if (!m_Picture.HasSurface()) return;
    const int64_t left = window.GetLeft();
    const int64_t top = window.GetTop();
    const int64_t height = window.GetHeight();
    // The page row at the window's top edge, negative while the page is still rising into view.
    // The sums stay in 64 bits, and ToInt clamps them only when they are handed to the blitter.
    const int64_t k = top + offset.y;
    // One copy from the page: rows outside the picture are cut by the blitter (which moves the
    // copy with them), so they draw nothing.
    auto copy = [&](int64_t source, int64_t rows, int64_t screen, int blend, float alpha) {
        if (rows <= 0 || source >= m_nHeight || source + rows <= 0) return;
        gf.DrawSurfaceRect(m_Picture, offset.x, ToInt(source), m_nWidth, ToInt(rows), ToInt(left),
                           ToInt(screen), 1, kKeyColour, blend, alpha);
    };
    for (int i = 0; i < bandRows; ++i) copy(k + i, 1, top + i, 1, static_cast<float>(i) * step);
    // The block stops at the page's last row: with 500 page rows, k 400, height 200 and 15 band
    // rows, it copies min(170, 85) = 85 rows. Once the page has passed, the count is zero or less
    // and copy returns early.
    copy(k + bandRows, std::min(height - 2 * int64_t{bandRows}, m_nHeight - k - bandRows),
         top + bandRows, 0, 1.0f);
    for (int i = 0; i < bandRows; ++i)
        copy(k + height - bandRows + i, 1, top + height - bandRows + i, 1,
             1.0f - static_cast<float>(i) * step);
}

void ScrollingTextPage::Release() {
    m_Picture.Release();
    m_nWidth = 0;
    m_nHeight = 0;
}
