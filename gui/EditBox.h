// A one-line text field. While it has the focus it takes the typed characters and editing codes
// of the engine's character queue, keeps a caret and a selection (anchor to caret), copies, cuts
// and pastes through the system clipboard, and reports every change of its text with
// GUIEVENT_EDIT_CHANGE (a = String* of a copy of the text, which the handler may rewrite; the box
// takes it back). A left press inside gives it the focus and places the caret; dragging selects.
//
// Every edit must leave a text that fits: its width in GUI font 0 must stay below the width of
// the text rectangle, or the edit is refused without an event (deleting a selection without Shift
// is exempt). All measuring (fit, caret, selection) uses GUI font 0 whatever fonts draw the text.
// Indexes are byte positions: the game's text is one byte per character.
//
// Text geometry: the text is drawn centred in the text rectangle, then moved by GetTextOffset, so
// its first character starts at rect.left + (W - tw) / 2 + offset.x (W the rectangle's width, tw
// the text's).
#pragma once

#include "gui/Window.h"

class EditBox : public Window {
public:
    EditBox();
    ~EditBox() override;

    // Editing keys, the mouse (focus, caret, drag selection) and the blink clock. Does nothing
    // while hidden; the keyboard only while focused and enabled. Always 1.
    int Process(float fElapsedTime, Input& input, int& bAcceptAction,
                const Vector2& vOrigin) override;
    // The frame (own sprite, else the skin's "EDIT_001_N", or "_D" when disabled), then the text,
    // the selection and, while focused, the blinking caret, clipped to the text rectangle.
    // Without any frame nothing at all is drawn. 1.
    int Render(Gf2D& gc) override;
    // Assigns the text and clamps anchor and caret into it. 1.
    int SetText(const String& text) override;

    // How far the centred text is moved: (0, 0) with both horizontal alignment flags, against
    // the rectangle's left with GUIALIGN_LEFT alone, and the other two forms as the layout rules
    // give them (nothing uses them).
    virtual Vector2 GetTextOffset() const;
    // Where the text goes, in the box's coordinates: the box itself when it has a frame of its
    // own; otherwise the box inset by the corner anchors of the skin's "BUTTON_001_N" (as a
    // fitted nine-slice), or the box when that sprite is missing.
    virtual Rect GetTextRect() const;
    // Not owned; null means the skin's frames. 1.
    virtual int SetNormalSprite(Sprite* sprite);
    virtual int SetDisabledSprite(Sprite* sprite);
    virtual Sprite* GetNormalSprite() const;
    virtual Sprite* GetDisabledSprite() const;

    void SetFocus(int focused) { m_bFocused = focused; }
    int IsFocused() const { return m_bFocused; }
    int IsSelecting() const { return m_bSelecting; }
    int GetAnchor() const { return m_nAnchor; }
    int GetCaret() const { return m_nCaret; }
    // Both ends clamped into the text.
    void SetSelection(int anchor, int caret);
    // The selection: from min(anchor, caret), |caret - anchor| characters (0: none).
    int GetSelectionStart() const;
    int GetSelectionLength() const;

protected:
    // Which GUI fonts draw each text. With a shadow, every text is drawn once more beforehand
    // in the shadow font, shifted by (+1, +1).
    struct TextFonts {
        bool shadowed = false;
        int shadow = 0;
        int text = 0;      // the whole text
        int selection = 1; // the selected characters
        int caret = 0;
    };
    virtual TextFonts GetTextFonts() const;
    // The frame to draw now: the own normal or disabled sprite, else the skin's.
    Sprite* CurrentFrame() const;

private:
    // The keyboard step: one code of the queue.
    void HandleCode(int code, const Input& input);
    void HandleControl(int code);
    // The commit of a candidate text with the caret at c, when it fits (or unconditionally).
    void Commit(const String& candidate, int c);
    void CommitIfFits(const String& candidate, int c);
    int Fits(const String& candidate) const;
    // The caret index under a screen point: the character boundary nearest to it.
    int CaretAt(const Vector2& screenPoint) const;
    void ClampSelection();
    // Draws a text in its font, after its shadow when the fonts have one.
    void DrawWithShadow(Gf2D& gc, const String& text, const TextFonts& fonts, int font, int flags,
                        const Rect& r);

    Sprite* m_pNormalSprite = nullptr;   // not owned
    Sprite* m_pDisabledSprite = nullptr; // not owned
    int m_bFocused = 0;
    int m_bSelecting = 0; // a mouse selection is in progress
    int m_nAnchor = 0;    // fixed end of the selection
    int m_nCaret = 0;     // moving end of the selection, where the caret is
    float m_fBlink = 0;   // seconds; the caret shows while trunc(2 x blink) is even
};
