// The scrolling text page of the title, the ending and the credits: a text file drawn once into a
// picture and then shown a window at a time, rising through a rectangle of the screen with its
// top and bottom rows blended in and out.
//
// The text: single bytes, a line feed ends a line, carriage returns are dropped and bytes after
// the last line feed are lost. A line whose first character is '>' is marked: it is drawn
// without the '>' in the marked colour; the first unmarked line after a run of marked lines
// switches to the after-marked colour, which holds until the next run. Lines before the first
// mark keep the text font's own colour. Lines are centred, one glyph-0 height each; the page is
// (lines + 1) glyph-0 heights tall, on the key colour green.
//
//     Font font;
//     LoadPageFont(font, "GXT\\Data\\NewFont.qvf", "gxt\\data\\NewFont_Red_2.gif");
//     m_Page.Build("Data\\MV_Title.txt", window.GetWidth(), font, nullptr, {red, darkRed});
//     ...
//     m_Page.Draw(gf, window, offset, 15, 1.0f / 15);   // each frame, offset.y rising
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/String.h"
#include "engine/gfx/Surface.h"

#include <string>
#include <vector>

class Font;
class Gf2D;

// The lines of a text file's bytes: each line feed ends one, carriage returns are dropped, and
// what follows the last line feed is not a line.
std::vector<String> SplitPageLines(const std::string& bytes);

// The colour state of the '>' marks, line after line.
class PageMarks {
public:
    enum Change { kKeep, kToMarked, kToAfterMarked };
    // The colour change the line brings; a mark is taken off the line.
    Change Next(String& line);

private:
    bool m_bMarked = false;
};

struct PageColours {
    Color marked;
    Color afterMarked;
};

// A font of the page: the ".qvf" file, then its glyph picture when the file holds none (null:
// the glyphs are inside the file). 1 when the file opened.
int LoadPageFont(Font& font, const char* file, const char* picture);

// Where the page stands in its window as it rises: it starts with its first row 50 rows below
// the window's bottom (offset (0, -50 - height - top)) and moves up a whole number of rows a
// frame, at a speed in rows per second of the scene's clock.
class PageScroll {
public:
    // Offset and start offset from the window; the scroll time 0.
    void Start(const Rect& window);
    // Scroll time += dt; offset y = start y + trunc(scroll time x speed). True when the offset
    // has passed the page's height (the page is out of the window); the caller restarts it or
    // ends.
    bool Advance(float dt, float speed, int pageHeight);
    // Back to the start offset, scroll time 0.
    void Restart();

    const Point& GetOffset() const { return m_Offset; }
    const Point& GetStart() const { return m_Start; }
    float GetTime() const { return m_fTime; }

private:
    float m_fTime = 0;
    Point m_Offset;
    Point m_Start;
};

class ScrollingTextPage {
public:
    ScrollingTextPage();
    ~ScrollingTextPage();
    ScrollingTextPage(const ScrollingTextPage&) = delete;
    ScrollingTextPage& operator=(const ScrollingTextPage&) = delete;

    // Reads the text file (a file that does not open gives no lines) and draws its lines into a
    // new picture `width` wide, in the text font, each first in the outline font at the eight
    // neighbouring points when there is one (which then also measures the lines). The fonts are
    // recoloured by the marks and keep the last colour. The size is kept even when a picture of
    // that size cannot be made (the page then draws nothing). 1.
    int Build(const char* textFile, int width, Font& textFont, Font* outlineFont,
              const PageColours& colours);
    // The window: screen row window.top + r shows page row window.top + offset.y + r, from
    // column offset.x. The first and the last `bandRows` rows are copied one row at a time,
    // blended in with opacity i x step from the top and out with 1 - i x step at the bottom;
    // the rows between as one block. Page rows outside the picture draw nothing.
    void Draw(Gf2D& gf, const Rect& window, const Point& offset, int bandRows, float step) const;
    // Frees the picture; the size becomes 0 x 0.
    void Release();

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    const Surface& GetPicture() const { return m_Picture; }

    static constexpr Color kKeyColour = COLOR_GREEN;

private:
    Surface m_Picture;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
