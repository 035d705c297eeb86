// A sprite list (id 0x10001) and a scroll bar (id 0x20001) laid out together from one layout
// sprite of a skin collection, with a small item interface for the scenes (the profile list).
// The list is kept scrolled one pixel per step of the bar's position; a press on the list is
// passed on as GUIEVENT_LIST_SELECT with the list box's own id, and the selection is read through
// GetSelectionPtr.
//
// Scenes set one up in this order: id, SetEnabled, SetVisible, SetSkin (a collection),
// SetPosFromLayout (a layer), Layout, SetFonts, the items, then AddChild to a dialog.
//
// The skin collection's sprites by index: 0 the layout sprite, which is also the list's frame,
// 12 the list's disabled frame, 1 the track, 2 to 4 the thumb, 5 to 7 the up arrow and 8 to 10
// the down arrow (normal, highlight, pressed); 11 is not used. Action 0 of the layout sprite
// places the parts by the bounds of its layers: 0 up arrow, 1 down arrow, 2 track, 3 the list's
// text rectangle, 4 the list (and the list box) itself.
#pragma once

#include "gui/WindowContainer.h"

class ScrollBar;
class SpriteAction;
class SpriteCollection;
class SpriteList;
class SpriteObj;

class ListBox : public WindowContainer {
public:
    static constexpr int kListId = 0x10001;
    static constexpr int kScrollBarId = 0x20001;

    ListBox();
    ~ListBox() override;

    // The children's processing; then the list follows the bar's position when it moved (the
    // bar steps every frame but reports at most every 0.1 seconds).
    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    // Translated to the list box's position and clipped to its rectangle, like any window.
    int BeginRender(Gf2D& gc) override;
    int EndRender(Gf2D& gc) override;
    // Sets the list's row alignment. 1.
    int SetAlign(int align) override;
    // The own flag and the scroll bar's.
    void SetEnabled(int enabled) override;
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    // Takes the parts' sprites from the collection by index (an index the collection lacks
    // gives none). 1; 0, changing nothing, for a null collection.
    virtual int SetSkin(const SpriteCollection* skin);
    // Places and sizes the parts from the layout sprite. 0, changing nothing, when the sprite,
    // its action 0 or one of the five layers (or its bounds) is missing; else 1.
    virtual int Layout();
    // The top-left corner of the layer's bounds at time 0. 0 for a null layer, else 1.
    virtual int SetPosFromLayout(const SpriteObj* layer);

    // --- Items ------------------------------------------------------------------------------
    // Appends a row with its icon (null for none), updates the bar's range (the rows' height
    // beyond the text rectangle) and shows the thumb exactly when there is something to scroll.
    void AddItem(const String& text, SpriteAction* icon);
    // The same at an index (clamped to 0..count); later rows move down.
    void InsertItem(const String& text, int index, SpriteAction* icon);
    // Removes a row (later rows move up), clears the selection and updates the range; when the
    // rows fit again the bar returns to 0. Nothing for an index outside the rows.
    void RemoveItem(int index);
    // Null outside the rows.
    String* GetItemText(int index);
    int* GetSelectionPtr();
    void SetSelection(int index);
    void SetFonts(int enabled, int disabled, int third);

    SpriteList* GetList() const { return m_pList; }
    ScrollBar* GetScrollBar() const { return m_pScrollBar; }
    Sprite* GetLayoutSprite() const { return m_pLayoutSprite; }

private:
    // The list scrolled to the bar's position, one pixel per step.
    void FollowScrollBar();
    // The range of the rows beyond the text rectangle, and the thumb shown when there is one.
    void UpdateRange();

    Sprite* m_pLayoutSprite = nullptr; // not owned
    SpriteList* m_pList = nullptr;     // the two parts are owned as children
    ScrollBar* m_pScrollBar = nullptr;
    int m_nListPosition = 0; // the bar position the list was last scrolled to
};
