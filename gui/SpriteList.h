// The list drawn from the scene's sprites (the profile list): its rows laid out inside a text
// rectangle, each with an optional icon (an action drawn at the row's left; the largest icon
// sets the text's indent and may raise the row height), the text with a shadow in the enabled
// or disabled font and the row alignment. Its frame is one layer of action 0 of the frame
// sprite: layer 4 when the action has five layers (a list box's layout sprite, whose layers 0 to
// 3 place the other parts), else layer 0; no skin fallback.
//
// Row i starts at text top + row height x i + offset.y; only points inside the text rectangle
// select or hover rows.
#pragma once

#include "gui/ItemList.h"

class SpriteAction;

class SpriteList : public ItemList {
public:
    SpriteList();
    ~SpriteList() override;

    // When the frame's action 0 has a layer that hits, whether its layer 0 hits (the layout's
    // data relies on this); otherwise the window's rectangle.
    int HitTest(const Vector2& localPoint) const override;
    int Render(Gf2D& gc) override;
    // Layer 4 (or 0) of action 0 of the sprite at (x1, y1) at the time, when visible. 1.
    int DrawFrame(Gf2D& gc, Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                  int fit) override;

    void SetTextRect(const Rect& rect) { m_TextRect = rect; }
    const Rect& GetTextRect() const { return m_TextRect; }
    // The enabled and disabled fonts of the rows, and a third that the list does not draw with.
    void SetFonts(int enabled, int disabled, int third);
    void SetRowAlign(int align) { m_nRowAlign = align; }
    int GetRowAlign() const { return m_nRowAlign; }

    // --- Rows with icons (not owned; null for none) -------------------------------------------
    void AddItem(const String& text, SpriteAction* icon);
    // An index outside 0..count is clamped to it.
    void InsertItem(const String& text, int index, SpriteAction* icon);
    // 0, changing nothing, for an index outside the rows.
    int RemoveItem(int index);
    SpriteAction* GetItemSprite(int index) const;
    Vector2 GetItemSize() const { return m_ItemSize; }

protected:
    bool InRowArea(const Vector2& localPoint) const override;
    int RowAt(const Vector2& localPoint) const override;
    int VisibleRowsHeight() const override;
    // An icon's bounds widen the indent and raise the row height when they are larger.
    void MeasureIcon(const SpriteAction* icon);

    Rect m_TextRect;
    int m_nEnabledFont = 0;
    int m_nDisabledFont = 1;
    int m_nThirdFont = 2;
    Array<SpriteAction*> m_ItemSprites;
    Vector2 m_ItemSize;
    int m_nRowAlign = GUIALIGN_CENTER;
};
