/*
 * Turns mouse points into a hovered and a selected row, and draws the bars and the text from those
 * numbers. Process writes the row numbers and Render reads them; both apply the same inset and
 * scroll offset, so a change to that arithmetic on one side has to be made on the other too.
 * Scrolling alters only the offset and the row functions only the array.
 */
#include "gui/ItemList.h"

#include "engine/gfx/Gf2D.h"
#include "gui/MouseFrame.h"
#include "gui/SkinFrame.h"

namespace {

constexpr int kInset = 3; // the rows' margin inside the frame

} // namespace

ItemList::ItemList() = default;

ItemList::~ItemList() = default;

int ItemList::Process(float fElapsedTime, Input& input, int& bAcceptAction,
                      const Vector2& vOrigin) {
    if (!IsVisible()) return 1;
    Window::Process(fElapsedTime, input, bAcceptAction, vOrigin);
    if (bAcceptAction) return 1;
    const MouseFrame m = ReadMouseFrame(input, vOrigin);
    if (!m.press && !m.move) return 1;
    const Vector2 local = GlobalToLocal(m.point);
    // Outside, only the hover goes; the selection stays and the event is left unaccepted for other
    // windows.
    if (!HitTestGlobal(m.point) || !InRowArea(local)) {
        m_nHoverRow = -1;
        return 1;
    }
    const int row = RowAt(local);
    const bool onRow = row >= 0 && row < GetRowCount();
    if (m.press) {
        // Stored before the event is sent, so a handler reading the selection pointer already sees
        // the new row.
        if (onRow) m_nSelected = row;
        bAcceptAction = 1;
        SendEvent(GUIEVENT_LIST_SELECT, m.point);
    }
    if (m.move) {
        m_nHoverRow = onRow ? row : -1;
        bAcceptAction = 1;
    }
    return 1;
}

bool ItemList::InRowArea(const Vector2&) const {
    return true;
}

int ItemList::RowAt(const Vector2& localPoint) const {
    // With row height 15 and offset.y -20, local y 30 gives 30 - 3 + 20 = 47, which is row 3.
    return RowFromY(localPoint.y - static_cast<float>(kInset) - m_ScrollOffset.y);
}

int ItemList::RowFromY(float y) const {
    if (m_nRowHeight <= 0) return -1;
    // The cast truncates toward zero, so a y slightly above row 0, such as -2, still gives row 0.
    return static_cast<int>(y / static_cast<float>(m_nRowHeight));
}

int ItemList::VisibleRowsHeight() const {
    return m_nHeight - 2 * kInset;
}

void ItemList::DrawRowBars(Gf2D& gc, int left, float rowsTop, int width) {
    const auto bar = [&](int row, Color colour) {
        if (row == -1) return;
        SavedDrawState state(gc);
        gc.FillRectClipped(
            left,
            static_cast<int>(rowsTop + static_cast<float>(m_nRowHeight * row) + m_ScrollOffset.y),
            width, m_nRowHeight, colour);
    };
    bar(m_nHoverRow, m_HoverColour);
    // Drawn second, so the selection covers the hover bar when both are on one row.
    bar(m_nSelected, m_SelectionColour);
}

int ItemList::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    Sprite* frame = IsEnabled() ? OwnOrSkin(m_pNormalFrame, "LIST_001_N")
                                : OwnOrSkin(m_pDisabledFrame, "LIST_001_D");
    if (frame) {
        SavedDrawState state(gc);
        DrawFrame(gc, frame, 0, 0, m_nWidth, m_nHeight, 0.0f, 1);
    }
    gc.SetClip(kInset, kInset, m_nWidth - kInset, m_nHeight - kInset);
    DrawRowBars(gc, 0, static_cast<float>(kInset), m_nWidth);
    const int font = IsEnabled() ? 0 : 2;
    // Rows scrolled out of view are drawn too; the clip set above cuts them off.
    for (int i = 0; i < GetRowCount(); ++i) {
        Rect row;
        row.SetXYWH(
            static_cast<int>(m_ScrollOffset.x + static_cast<float>(kInset)),
            static_cast<int>(static_cast<float>(m_nRowHeight * i + kInset) + m_ScrollOffset.y),
            m_nWidth - 2 * kInset, m_nRowHeight);
        DrawText(gc, m_Rows[i], font, GUIALIGN_CENTER, &row);
    }
    return 1;
}

int ItemList::SetNormalSprite(Sprite* sprite) {
    m_pNormalFrame = sprite;
    return 1;
}

int ItemList::SetDisabledSprite(Sprite* sprite) {
    m_pDisabledFrame = sprite;
    return 1;
}

Sprite* ItemList::GetNormalSprite() const {
    return m_pNormalFrame;
}

Sprite* ItemList::GetDisabledSprite() const {
    return m_pDisabledFrame;
}

int ItemList::ScrollUp(int n) {
    m_ScrollOffset.y += static_cast<float>(n);
    // The step is undone whole, not shortened: at -3, ScrollUp(5) would reach 2 and so stays at
    // -3.
    if (m_ScrollOffset.y > 0.0f) m_ScrollOffset.y -= static_cast<float>(n);
    return 1;
}

int ItemList::ScrollDown(int n) {
    m_ScrollOffset.y -= static_cast<float>(n);
    // With 44 visible pixels and 4 rows of 15, y can go down to -16; at -17 the rows would end at
    // 43, so that step is undone.
    if (static_cast<float>(VisibleRowsHeight()) >
        m_ScrollOffset.y + static_cast<float>(m_nRowHeight * GetRowCount()))
        m_ScrollOffset.y += static_cast<float>(n);
    return 1;
}

void ItemList::ResetScroll() {
    m_ScrollOffset = Vector2(0, 0);
}

String* ItemList::GetRow(int index) {
    return index >= 0 && index < GetRowCount() ? &m_Rows[index] : nullptr;
}

void ItemList::AddRow(const String& text) {
    m_Rows.Add(text);
}

void ItemList::InsertRow(int index, const String& text) {
    index = index < 0 ? 0 : index > GetRowCount() ? GetRowCount() : index;
    m_Rows.InsertAt(index, text);
}

int ItemList::RemoveRow(int index) {
    if (index < 0 || index >= GetRowCount()) return 0;
    m_Rows.RemoveAt(index);
    return 1;
}
