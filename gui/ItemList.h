// A list of text rows with a hover bar, a selected row and a vertical scroll offset. A press on
// the list selects the row under it and reports GUIEVENT_LIST_SELECT (also below the last row,
// where the selection does not change); a move sets the hover bar. It draws the skin frame
// "LIST_001_N" ("LIST_001_D" when disabled) unless it has frames of its own, and its rows 3
// pixels inside its rectangle.
//
// The offset's y is 0 or negative: how far the rows are scrolled up, in pixels. Row i covers
// local y from row height x i + 3 + offset.y over one row height.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Color.h"
#include "gui/Window.h"

class ItemList : public Window {
public:
    ItemList();
    ~ItemList() override;

    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    int Render(Gf2D& gc) override;

    // Not owned; null means the skin's frame. 1.
    virtual int SetNormalSprite(Sprite* sprite);
    virtual int SetDisabledSprite(Sprite* sprite);
    virtual Sprite* GetNormalSprite() const;
    virtual Sprite* GetDisabledSprite() const;
    // Scroll by n pixels; a step past the first row (up) or past the point where the last row
    // reaches the bottom of the rows' area (down) is undone. 1.
    virtual int ScrollUp(int n);
    virtual int ScrollDown(int n);
    void ResetScroll();

    // --- Rows ---------------------------------------------------------------------------------
    int GetRowCount() const { return m_Rows.GetCount(); }
    // Null outside the rows.
    String* GetRow(int index);
    void AddRow(const String& text);
    // An index outside 0..count is clamped to it.
    void InsertRow(int index, const String& text);
    // 0, changing nothing, for an index outside the rows.
    int RemoveRow(int index);
    int GetRowHeight() const { return m_nRowHeight; }
    void SetRowHeight(int height) { m_nRowHeight = height; }
    // The selected row, -1 for none; scenes read it through this pointer.
    int* GetSelectionPtr() { return &m_nSelected; }
    int GetHoverRow() const { return m_nHoverRow; }
    Vector2 GetScrollOffset() const { return m_ScrollOffset; }

protected:
    // Local points that may select a row: the whole list here.
    virtual bool InRowArea(const Vector2& localPoint) const;
    // The row under a local point (may be past the last row).
    virtual int RowAt(const Vector2& localPoint) const;
    // How much the rows are shown of: the bottom limit of scrolling down.
    virtual int VisibleRowsHeight() const;
    // The row index truncated from a local y measured from where row 0 starts.
    int RowFromY(float y) const;
    // The hover and selection bars of rows starting at rowsTop, x wide from left.
    void DrawRowBars(Gf2D& gc, int left, float rowsTop, int width);

    Sprite* m_pNormalFrame = nullptr;
    Sprite* m_pDisabledFrame = nullptr;
    Vector2 m_ScrollOffset;
    int m_nHoverRow = -1;
    Array<String> m_Rows;
    int m_nRowHeight = 15;
    int m_nSelected = -1;
    Color m_HoverColour{128, 128, 128};
    Color m_SelectionColour{0, 255, 0};
};
