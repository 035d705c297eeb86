#include "gui/Window.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/Gf2D.h"
#include "gui/GuiSkin.h"
#include "gui/NineSlice.h"

namespace {

// Where text of the given extent starts in a box of the given size: centred when both flags of
// the axis are set, against the far edge with the far flag alone, else against the near edge.
int AlignedStart(int start, int box, int text, int flags, int nearFlag, int farFlag) {
    const bool nearSet = (flags & nearFlag) != 0;
    const bool farSet = (flags & farFlag) != 0;
    if (nearSet && farSet) return start + (box - text) / 2;
    if (farSet) return start + box - text;
    return start;
}

} // namespace

int Window::DrawText(Gf2D& gc, const String& text, int font, int flags, const Rect* rect) {
    const String copy = text;
    return DrawTextEx(gc, font, &copy, &flags, rect);
}

int Window::DrawTextEx(Gf2D& gc, int font, const String* text, const int* flags, const Rect* rect) {
    int left = 0, top = 0, w = 0, h = 0;
    if (rect) {
        left = rect->left;
        top = rect->top;
        w = rect->GetWidth();
        h = rect->GetHeight();
    } else {
        GetClientRect(left, top, w, h);
    }
    const int f = flags ? *flags : GetAlign();
    Font* face = GetGuiFont(font == -1 ? GetDefaultFont() : font);
    if (!face) face = GetGuiFont(0);
    const String s = text ? *text : GetText();
    const int x = AlignedStart(left, w, face->GetTextWidth(s), f, GUIALIGN_LEFT, GUIALIGN_RIGHT);
    const int y = AlignedStart(top, h, face->GetTextHeight(s), f, GUIALIGN_TOP, GUIALIGN_BOTTOM);
    face->DrawText(gc, x, y, s, COLOR_WHITE, 1, 1.0f);
    return 1;
}

int Window::DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                      int fit) {
    return DrawNineSlice(gc, sprite, x1, y1, x2, y2, time, fit);
}
