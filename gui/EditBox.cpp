/*
 * Turns queued codes and mouse points into edits of m_Text and draws the result. HandleCode builds
 * a candidate text from the parts left and right of the selection and hands it to CommitIfFits or
 * Commit; Commit stores it, shows a copy to the handler and stores what comes back. Anchor and
 * caret are shared by the keyboard, the mouse and the drawing. Render and CaretAt rely on the same
 * geometry (GetTextRect, half the spare width, GetTextOffset), so a change in one must be matched
 * in the other, or clicks land beside the drawn characters.
 */
#include "gui/EditBox.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/Gf2D.h"
#include "engine/input/Input.h"
#include "engine/sprite/SpriteCollection.h"
#include "gui/ClipboardText.h"
#include "gui/GuiSkin.h"
#include "gui/MouseFrame.h"
#include "gui/NineSlice.h"
#include "gui/ShiftedText.h"
#include "gui/SkinFrame.h"

#include <algorithm>
#include <cstdint>

namespace {

// The Ctrl codes the box acts on; they arrive as typed characters.
constexpr int kCtrlA = 1;
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
// The Enter code: nothing in the engine queues it for Return, so it arises only when queued.
constexpr int kCharEnter = 10013;
constexpr int kLastCharacterCode = 1000;

int TextWidth(const String& text) {
    return GetGuiFont(0)->GetTextWidth(text);
}

int TextHeight(const String& text) {
    return GetGuiFont(0)->GetTextHeight(text);
}

// The first n characters (none for n <= 0).
String Head(const String& text, int n) {
    return n <= 0 ? String() : text.Mid(0, n);
}

// The characters from the index on (none past the end).
String Tail(const String& text, int from) {
    return from >= text.GetLength() ? String() : text.Mid(from, -1);
}

// The same bytes that OneLineText drops, so typed and pasted text follow one rule.
bool IsControlByte(int byte) {
    return byte < 0x20 || byte == 0x7F;
}

bool IsCtrlCommand(int code) {
    return code == kCtrlA || code == kCtrlC || code == kCtrlV || code == kCtrlX;
}

} // namespace

EditBox::EditBox() = default;

EditBox::~EditBox() = default;

int EditBox::SetText(const String& text) {
    Window::SetText(text);
    ClampSelection();
    return 1;
}

void EditBox::SetSelection(int anchor, int caret) {
    m_nAnchor = anchor;
    m_nCaret = caret;
    ClampSelection();
}

// Keeps both ends within 0..length. The cuts made with Head and Tail count on this, so code that
// replaces the text has to come through here.
void EditBox::ClampSelection() {
    const int length = m_Text.GetLength();
    m_nAnchor = std::clamp(m_nAnchor, 0, length);
    m_nCaret = std::clamp(m_nCaret, 0, length);
}

int EditBox::GetSelectionStart() const {
    return std::min(m_nAnchor, m_nCaret);
}

int EditBox::GetSelectionLength() const {
    return std::abs(m_nCaret - m_nAnchor);
}

int EditBox::SetNormalSprite(Sprite* sprite) {
    m_pNormalSprite = sprite;
    return 1;
}

int EditBox::SetDisabledSprite(Sprite* sprite) {
    m_pDisabledSprite = sprite;
    return 1;
}

Sprite* EditBox::GetNormalSprite() const {
    return m_pNormalSprite;
}

Sprite* EditBox::GetDisabledSprite() const {
    return m_pDisabledSprite;
}

Sprite* EditBox::CurrentFrame() const {
    // No fallback from the disabled frame to the normal one: a disabled box without one draws
    // nothing.
    return IsEnabled() ? OwnOrSkin(m_pNormalSprite, "EDIT_001_N")
                       : OwnOrSkin(m_pDisabledSprite, "EDIT_001_D");
}

// Only the normal sprite decides, even while the box is disabled: an own disabled frame alone
// still leaves the text inset by the skin's corners.
Rect EditBox::GetTextRect() const {
    int x1 = 0, y1 = 0, x2 = m_nWidth, y2 = m_nHeight;
    if (!m_pNormalSprite)
        if (const Sprite* skin = GetGuiSkin()->FindSprite("BUTTON_001_N"))
            FitNineSliceBox(*skin, x1, y1, x2, y2);
    return Rect(x1, y1, x2, y2);
}

Vector2 EditBox::GetTextOffset() const {
    const Rect r = GetTextRect();
    // Half the spare width, which is where centring puts the first character. With W = 100 and tw
    // = 40 it is 30, and left alignment moves the text by -30, back to the rectangle's left edge.
    const int half = (r.GetWidth() - TextWidth(m_Text)) / 2;
    const bool left = (m_nAlign & GUIALIGN_LEFT) != 0;
    const bool right = (m_nAlign & GUIALIGN_RIGHT) != 0;
    if (left && right) return Vector2(0, 0);
    if (left) return Vector2(static_cast<float>(-half), 0);
    if (right) return Vector2(static_cast<float>(half - r.left), 0);
    return Vector2(-50, 0);
}

// The comparison is strict: in a rectangle 100 wide, a text of width 99 is accepted and one of
// width 100 is refused.
int EditBox::Fits(const String& candidate) const {
    return TextWidth(candidate) < GetTextRect().GetWidth();
}

int EditBox::CaretAt(const Vector2& screenPoint) const {
    const Rect r = GetTextRect();
    // Measured from where the centred text would start; the offset is added on the other side of
    // the comparison in the loop.
    const float x = GlobalToLocal(screenPoint).x -
                    static_cast<float>((r.GetWidth() - TextWidth(m_Text)) / 2) -
                    static_cast<float>(r.left);
    const float offset = GetTextOffset().x;
    const int length = m_Text.GetLength();
    // The width of the first i characters is the sum of their own widths (a line of text has
    // no line feed), summed as the walk goes: linear even for a text the fit test cannot bound
    // (a font without widths).
    int64_t before = 0;
    // A character's middle decides the side. With three characters 10 wide and no offset, x = 14
    // gives caret 1 (10 + 5 > 14), and x = 15 gives caret 2. A point past the last middle gives
    // the length.
    for (int i = 0; i < length; ++i) {
        const int width = TextWidth(String(m_Text.GetAt(i)));
        if (static_cast<float>(before + width / 2) + offset > x) return i;
        before += width;
    }
    return length;
}

int EditBox::Process(float fElapsedTime, Input& input, int& bAcceptAction, const Vector2& vOrigin) {
    if (!IsVisible()) return 1;
    Window::Process(fElapsedTime, input, bAcceptAction, vOrigin);
    // Once the mouse has been taken, this box pops no codes and its blink clock stands still for
    // the frame.
    if (bAcceptAction) return 1;
    const MouseFrame m = ReadMouseFrame(input, vOrigin);

    if (m_bFocused && IsEnabled()) {
        m_fBlink += fElapsedTime;
        // Codes are applied in the order they were queued, each to the text and selection the one
        // before it left.
        int code = 0;
        while (input.PopChar(&code)) HandleCode(code, input);
    } else {
        // At 0 the caret counts as shown, so it is visible at once when the focus comes, and a
        // focused but disabled box shows it without blinking.
        m_fBlink = 0;
    }

    if (!m.Any()) return 1;
    // The press is handled before the release: a click whose press and release arrive in the
    // same frame must not leave the box selecting with the button up.
    if (m.press) {
        if (HitTestGlobal(m.point)) {
            m_bFocused = 1;
            bAcceptAction = 1;
            m_nCaret = CaretAt(m.point);
            m_bSelecting = 1;
            // An empty selection at the click; later moves shift only the caret, so the anchor
            // marks where the drag began.
            m_nAnchor = m_nCaret;
        } else {
            m_bFocused = 0;
        }
    }
    // There is no hit test here, so a selection can be dragged and ended outside the box. CaretAt
    // then gives 0 to the left of the text and its length to the right.
    if (m_bSelecting) {
        if (m.release) {
            bAcceptAction = 1;
            m_bSelecting = 0;
        } else if (m.move) {
            bAcceptAction = 1;
            m_nCaret = CaretAt(m.point);
        }
    }
    return 1;
}

// The caret is set before the text, so SetText clamps it against the new text. The second SetText
// clamps again: if the caret is 4 and the handler shortens "abcd" to "ab", it ends at 2.
void EditBox::Commit(const String& candidate, int c) {
    m_nCaret = m_nAnchor = c;
    SetText(candidate);
    // Restarts the caret in a shown phase: 2 x 1.0 is even, and it stays shown until the clock
    // reaches 1.5.
    m_fBlink = 1.0f;
    // The handler gets the address of this local, so the pointer is valid only during the event.
    String copy = GetText();
    SendEvent(GUIEVENT_EDIT_CHANGE, reinterpret_cast<intptr_t>(&copy), 0);
    SetText(copy); // the handler may have rewritten it
}

// A refused candidate leaves the text, the caret and the selection as they were.
void EditBox::CommitIfFits(const String& candidate, int c) {
    if (Fits(candidate)) Commit(candidate, c);
}

// Anchor 4 and caret 1 in "abcdef" give s = 1, n = 3, left "a" and right "ef". Pasting "XY" then
// makes "aXYef" with the caret at 3, just after the pasted part.
void EditBox::HandleControl(int code) {
    const int s = GetSelectionStart();
    const int n = GetSelectionLength();
    const String left = Head(m_Text, s);
    const String right = Tail(m_Text, s + n);
    switch (code) {
    case kCtrlA:
        m_nAnchor = 0;
        m_nCaret = m_Text.GetLength();
        break;
    case kCtrlC:
        if (n > 0) CopyToClipboard(m_Text.Mid(s, n));
        break;
    case kCtrlX:
        if (n > 0) {
            CopyToClipboard(m_Text.Mid(s, n));
            CommitIfFits(left + right, s);
        }
        break;
    case kCtrlV: {
        String pasted;
        // A paste goes in whole or not at all; it is never shortened to fit. When nothing usable
        // is on the clipboard, the selected text stays.
        if (PasteFromClipboard(pasted)) CommitIfFits(left + pasted + right, s + pasted.GetLength());
        break;
    }
    default:
        break;
    }
    m_fBlink = 1.0f;
}

void EditBox::HandleCode(int code, const Input& input) {
    const bool ctrl = input.m_KeyHeld[KEY_CONTROL] != 0;
    const bool shift = input.m_KeyHeld[KEY_SHIFT] != 0;
    const int length = m_Text.GetLength();
    const int s = GetSelectionStart();
    const int n = GetSelectionLength();
    const String left = Head(m_Text, s);
    const String right = Tail(m_Text, s + n);

    // Codes from 0 to 1000 count as characters and only their low byte is used: 321 (0x141) types
    // 0x41, "A". Other values go on to the editing keys below.
    if (code >= 0 && code <= kLastCharacterCode) {
        const int byte = code & 0xFF;
        // While Ctrl is held no character is inserted; codes other than the four commands only
        // restart the blink.
        if (ctrl) {
            HandleControl(code);
        } else if (IsControlByte(byte)) {
            // A control byte is never text. The Ctrl codes still act: Ctrl may have been let go
            // before the frame that reads its character.
            if (IsCtrlCommand(code)) HandleControl(code);
        } else {
            CommitIfFits(left + String(static_cast<char>(byte)) + right, s + 1);
        }
        return;
    }
    switch (code) {
    case CHAR_DELETE:
        // Shift+Delete is a cut: it acts as Ctrl+X does on a selection, and without one it changes
        // nothing.
        if (shift) {
            if (n > 0) {
                CopyToClipboard(m_Text.Mid(s, n));
                CommitIfFits(left + right, s);
            }
        } else if (n > 0) {
            // Commit without the fit test: SetText does not check the width, so the text may be
            // too wide, and this deletion goes through even if the rest is still too wide.
            Commit(left + right, s);
        } else if (!right.IsEmpty()) {
            CommitIfFits(left + Tail(right, 1), s);
        }
        m_fBlink = 1.0f;
        break;
    case CHAR_BACKSPACE:
        // With no selection s is the caret: in "abc" with caret 2, left "ab" loses its last
        // character, giving "ac" with the caret at 1.
        if (n > 0)
            Commit(left + right, s);
        else if (!left.IsEmpty())
            CommitIfFits(Head(left, left.GetLength() - 1) + right, s - 1);
        m_fBlink = 1.0f;
        break;
    case CHAR_END:
        m_nCaret = length;
        // With Shift the anchor stays, so the selection runs from it to the end of the text.
        if (!shift) m_nAnchor = m_nCaret;
        m_fBlink = 1.0f;
        break;
    case CHAR_HOME:
        m_nCaret = 0;
        if (!shift) m_nAnchor = 0;
        m_fBlink = 1.0f;
        break;
    case CHAR_LEFT:
        if (shift) {
            if (m_nCaret > 0) --m_nCaret;
        } else {
            // The anchor moves with the caret: an unshifted arrow never makes a selection.
            m_nCaret = m_nAnchor = std::clamp(n > 0 ? s : m_nCaret - 1, 0, length);
        }
        m_fBlink = 1.0f;
        break;
    case CHAR_RIGHT:
        if (shift) {
            if (m_nCaret < length) ++m_nCaret;
        } else {
            // A selection from 2 to 5 collapses to 5 here and to 2 with the left arrow; only
            // without a selection does the caret step by one.
            m_nCaret = m_nAnchor = std::clamp(n > 0 ? s + n : m_nCaret + 1, 0, length);
        }
        m_fBlink = 1.0f;
        break;
    case kCharEnter: {
        String copy = GetText();
        SendEvent(GUIEVENT_EDIT_ENTER, reinterpret_cast<intptr_t>(&copy), 0);
        // Takes back what the handler left, for instance an emptied text, with no fit test and no
        // change event.
        SetText(copy);
        break;
    }
    default:
        break; // CHAR_UP, CHAR_DOWN and unknown codes
    }
}

EditBox::TextFonts EditBox::GetTextFonts() const {
    TextFonts f;
    const bool enabled = IsEnabled() != 0;
    f.text = enabled ? GUIFONT_BLACK : GUIFONT_RED;
    f.selection = enabled ? GUIFONT_WHITE : GUIFONT_RED;
    // With a selection the caret stands at an edge of its dark block, hence the white font.
    f.caret = GetSelectionLength() > 0 ? GUIFONT_WHITE : GUIFONT_BLACK;
    return f;
}

void EditBox::DrawWithShadow(Gf2D& gc, const String& text, const TextFonts& fonts, int font,
                             int flags, const Rect& r) {
    if (fonts.shadowed) DrawTextShifted(*this, gc, Vector2(1, 1), fonts.shadow, &text, &flags, &r);
    DrawText(gc, text, font, flags, &r);
}

int EditBox::Render(Gf2D& gc) {
    if (!IsVisible()) return 1;
    Sprite* frame = CurrentFrame();
    if (!frame) return 1; // no frame: not even the text is drawn
    DrawFrame(gc, frame, 0, 0, m_nWidth, m_nHeight, m_fAge, 1);

    const Rect r = GetTextRect();
    const int w = r.GetWidth();
    const int tw = TextWidth(m_Text);
    const TextFonts fonts = GetTextFonts();
    const int s = GetSelectionStart();
    const int n = GetSelectionLength();

    SavedDrawState state(gc);
    gc.ClipLeft(r.left);
    gc.ClipRight(r.right);
    gc.ClipTop(r.top);
    gc.ClipBottom(r.bottom);
    gc.Translate(GetTextOffset(), 1);
    // The whole text is drawn first; the selected part is then covered by its block and drawn
    // again on top in its own font.
    DrawWithShadow(gc, m_Text, fonts, fonts.text, GUIALIGN_CENTER, r);

    if (n > 0) {
        const String selection = m_Text.Mid(s, n);
        const int pw = TextWidth(Head(m_Text, s));
        const int hs = TextHeight(selection);
        // The block starts one pixel before the first selected character. With r.left = 4, w =
        // 100, tw = 40 and pw = 10 that character is at 44 and the block at 43; the extra 1 in the
        // width keeps its right edge at the selection's end.
        gc.FillRectClipped(r.left + pw + (w - tw) / 2 - 1, r.top + (r.GetHeight() - hs) / 2,
                           TextWidth(selection) + 1, hs,
                           IsEnabled() ? COLOR_BLACK : Color(64, 64, 64));
        SavedDrawState selectionState(gc);
        // The selection is drawn left-aligned, so it is shifted by the whole distance from the
        // rectangle's left: 30 + 10 = 40 with the same numbers.
        gc.Translate(Vector2(static_cast<float>((w - tw) / 2 + pw), 0), 1);
        DrawWithShadow(gc, selection, fonts, fonts.selection,
                       GUIALIGN_LEFT | GUIALIGN_TOP | GUIALIGN_BOTTOM, r);
    }

    if (m_bFocused) {
        const int pw = TextWidth(Head(m_Text, m_nCaret));
        SavedDrawState caretState(gc);
        // The bar is drawn centred, so its shift counts from the middle of the text: with tw = 40
        // and 10 pixels before the caret it moves by 10 - 20 = -10.
        gc.Translate(Vector2(static_cast<float>(pw - tw / 2), 0), 1);
        if (static_cast<long long>(2.0f * m_fBlink) % 2 == 0)
            DrawWithShadow(gc, String("|"), fonts, fonts.caret, GUIALIGN_CENTER, r);
    }
    return 1;
}
