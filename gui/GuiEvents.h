// What controls report to their handler (WindowContainer::OnEvent), the text alignment flags and
// the control-id convention.
//
// OnEvent (id, event, a, b): id is the sender's id, event one of the kinds below. a and b are
// the screen point (truncated toward zero) for every kind except the two edit events, where a is
// a String* holding the box's text (which the handler may rewrite) and b is 0; both payloads are
// intptr_t so that a pointer fits.
#pragma once

#include <cstdint>

// Window events, sent by every enabled window (Window::Process).
constexpr int GUIEVENT_PRESS = 1;
constexpr int GUIEVENT_RELEASE = 2;
constexpr int GUIEVENT_MOVE = 3;
constexpr int GUIEVENT_ENTER = 4;
constexpr int GUIEVENT_LEAVE = 5;
// Control events.
constexpr int GUIEVENT_DIALOG_PRESS = 0x10001; // a draggable dialog starts a drag
constexpr int GUIEVENT_BUTTON_CLICK = 0x20001; // released inside after a press inside
constexpr int GUIEVENT_EDIT_CHANGE = 0x30001;  // a = String* of the new text
constexpr int GUIEVENT_EDIT_ENTER = 0x30002;   // a = String* of the text
constexpr int GUIEVENT_CHECK_TOGGLE = 0x40001; // after the flip
constexpr int GUIEVENT_LIST_SELECT = 0x50001;  // point of the press
constexpr int GUIEVENT_SCROLL_UP = 0x60001;
constexpr int GUIEVENT_SCROLL_DOWN = 0x60002;
constexpr int GUIEVENT_SCROLL_MOVE = 0x60003;

// Text alignment: 1 and 2 together centre horizontally, 2 alone is right, anything else left;
// 4 and 8 together centre vertically, 8 alone is bottom, anything else top.
constexpr int GUIALIGN_LEFT = 1;
constexpr int GUIALIGN_RIGHT = 2;
constexpr int GUIALIGN_TOP = 4;
constexpr int GUIALIGN_BOTTOM = 8;
constexpr int GUIALIGN_CENTER = 15;

// Scene control ids have the form 0xPPCC: the page or dialog in the high 16 bits, the control
// within it in the low 16 bits.
constexpr int GuiControlId(int page, int control) {
    return static_cast<int>((static_cast<uint32_t>(page) << 16) |
                            (static_cast<uint32_t>(control) & 0xFFFFu));
}
constexpr int GuiPageOf(int id) {
    return static_cast<int>(static_cast<uint32_t>(id) >> 16);
}
constexpr int GuiControlOf(int id) {
    return static_cast<int>(static_cast<uint32_t>(id) & 0xFFFFu);
}
