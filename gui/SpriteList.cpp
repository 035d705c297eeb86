/*
 * Draws a scrolling list of text rows with optional icons and maps points back to those rows. The
 * texts live in m_Rows and the icons in m_ItemSprites, matched by index, so the item methods
 * change both together. MeasureIcon turns icon sizes into the indent and row height that Render
 * lays rows out with. Render and RowAt share one layout formula and must change together.
 */
#include "gui/SpriteList.h"

#include "engine/gfx/Gf2D.h"
#include "engine/sprite/Sprite.h"
#include "gui/GuiSkin.h"
#include "gui/ShiftedText.h"

namespace {

constexpr int kFrameLayer = 4; // in a five-layer layout sprite

} // namespace

SpriteList::SpriteList() = default;

SpriteList::~SpriteList() = default;

int SpriteList::HitTest(const Vector2& localPoint) const {
    const SpriteAction* action = m_pNormalFrame ? m_pNormalFrame->GetAction(0) : nullptr;
    // Once some layer hits, layer 0 alone decides: a point on another layer but off layer 0 gives
    // 0 and does not fall back to the rectangle.
    if (action && action->HitTest(localPoint, Vector2(0, 0), m_fAge, HITTEST_AUTO) >= 0) {
        const SpriteObj* layer = action->GetLayer(0);
        return layer && layer->HitTest(localPoint, Vector2(0, 0), m_fAge, HITTEST_AUTO) ? 1 : 0;
    }
    return Window::HitTest(localPoint);
}

bool SpriteList::InRowArea(const Vector2& localPoint) const {
    return m_TextRect.Contains(
        Point(static_cast<int>(localPoint.x), static_cast<int>(localPoint.y)));
}

int SpriteList::RowAt(const Vector2& localPoint) const {
    // Undoes the placement in Render. With top 10, row height 20 and offset -20, a point at y 35
    // gives 35 - 10 + 20 = 45, which lies in row 2, drawn from y 30.
    return RowFromY(localPoint.y - static_cast<float>(m_TextRect.top) - m_ScrollOffset.y);
}

int SpriteList::VisibleRowsHeight() const {
    return m_TextRect.GetHeight();
}

// The far corner and the fit flag are ignored: the layer is drawn from (x1, y1) without being
// fitted to a box.
int SpriteList::DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int, int, float time, int) {
    if (!IsVisible()) return 1;
    const SpriteAction* action = sprite ? sprite->GetAction(0) : nullptr;
    if (!action) return 1;
    // Five layers pass the test (5 > 4) and give layer 4; an action with exactly four has no index
    // 4 and gives layer 0.
    const SpriteObj* layer =
        action->GetLayer(action->GetLayerCount() > kFrameLayer ? kFrameLayer : 0);
    if (layer) layer->Render(gc, Vector2(static_cast<float>(x1), static_cast<float>(y1)), time);
    return 1;
}

int SpriteList::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    if (Sprite* frame = IsEnabled() ? m_pNormalFrame : m_pDisabledFrame) {
        SavedDrawState state(gc);
        DrawFrame(gc, frame, 0, 0, m_nWidth, m_nHeight, 0.0f, 1);
    }
    const Rect& t = m_TextRect;
    // The loop below draws all rows, including those scrolled out of view; this clip is what keeps
    // them inside the text rectangle.
    gc.SetClip(t.left, t.top, t.right, t.bottom);
    DrawRowBars(gc, t.left, static_cast<float>(t.top), t.GetWidth());
    const int font = IsEnabled() ? m_nEnabledFont : m_nDisabledFont;
    SavedDrawState state(gc);
    for (int i = 0; i < GetRowCount(); ++i) {
        const float y =
            static_cast<float>(t.top) + static_cast<float>(m_nRowHeight * i) + m_ScrollOffset.y;
        if (const SpriteAction* icon = GetItemSprite(i))
            icon->Render(gc, Vector2(static_cast<float>(t.left), y), m_fAge);
        Rect row;
        // The indent applies to every row, with or without an icon, so that the texts stay in one
        // column.
        row.SetXYWH(static_cast<int>(static_cast<float>(t.left) + m_ItemSize.x),
                    static_cast<int>(y), t.GetWidth(), m_nRowHeight);
        // The shadow goes first so that the text covers it where the two overlap.
        DrawTextShifted(*this, gc, Vector2(2, 2), GUIFONT_BLACK, &m_Rows[i], &m_nRowAlign, &row);
        DrawTextEx(gc, font, &m_Rows[i], &m_nRowAlign, &row);
    }
    return 1;
}

void SpriteList::SetFonts(int enabled, int disabled, int third) {
    m_nEnabledFont = enabled;
    m_nDisabledFont = disabled;
    m_nThirdFont = third;
}

// Width and height are tracked separately and only grow: icons 16, 24 and 8 wide leave an indent
// of 24. Removing an item does not shrink them.
void SpriteList::MeasureIcon(const SpriteAction* icon) {
    if (!icon) return;
    Rect bounds;
    icon->GetBounds(bounds, 0.0f);
    const float w = static_cast<float>(bounds.GetWidth());
    const float h = static_cast<float>(bounds.GetHeight());
    if (w > m_ItemSize.x) m_ItemSize.x = w;
    if (h > m_ItemSize.y) {
        m_ItemSize.y = h;
        m_nRowHeight = bounds.GetHeight();
    }
}

void SpriteList::AddItem(const String& text, SpriteAction* icon) {
    AddRow(text);
    // A null icon takes a slot too; without it, the icons of later rows would move up by one.
    m_ItemSprites.Add(icon);
    MeasureIcon(icon);
}

void SpriteList::InsertItem(const String& text, int index, SpriteAction* icon) {
    // Clamped here so that both arrays get the same index: with 4 rows, -3 becomes 0 and 9 becomes
    // 4, which appends.
    index = index < 0 ? 0 : index > GetRowCount() ? GetRowCount() : index;
    InsertRow(index, text);
    m_ItemSprites.InsertAt(index, icon);
    MeasureIcon(icon);
}

int SpriteList::RemoveItem(int index) {
    // A refused index returns before the icon array is touched, which keeps the two arrays in
    // step.
    if (!RemoveRow(index)) return 0;
    m_ItemSprites.RemoveAt(index);
    return 1;
}

SpriteAction* SpriteList::GetItemSprite(int index) const {
    return index >= 0 && index < m_ItemSprites.GetCount() ? m_ItemSprites[index] : nullptr;
}
