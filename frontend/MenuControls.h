// The recipes by which the menu scenes build their controls from their own sprite collections:
// sprites found by name (or handed over, for sprites taken by index), places taken from layout
// layers (the top-left corner of a layer's bounds at time 0, in the parent's coordinates, see
// MenuLayout.h) or given as points. Each recipe builds its control in the fixed order the
// control's class asks for, adds it to its parent (which then owns it) and returns it; null only
// when the parent refuses it (while it walks its children). A missing sprite or layer leaves that
// step out: the control then draws nothing for it and keeps its default place.
//
//     Dialog* page = AddPageDialog(*this, menu, 0x10000, "DIALOG_EMPTY");
//     AddSpriteButton(*page, menu, 0x10001, "BUTTON_HIGH_SCORE_NORMAL", "BUTTON_HIGH_SCORE_OVER",
//                     "BUTTON_HIGH_SCORE_CLICK", LayoutLayer(menu, "MENU", "POS", 0),
//                     &kMenuButtonPressOffset);
//     SpriteDialog* options = AddSpriteDialog(*this, 0x50005, SpriteAt(option, 13),
//                                             LayoutLayer(SpriteAt(option, 13), 1, 0), 0);
//     AddSpriteDialog(*this, menu, 0x30000, "DIALOG_SMALL",
//                     LayoutPlace::Corner(ActionOf(menu.FindSprite("DIALOG_SMALL_POS"),
//                     "DLG_POS")), 0);
#pragma once

#include "engine/core/String.h"
#include "engine/core/Vector2.h"

#include <vector>

class Dialog;
class ListBox;
class Sprite;
class SpriteAction;
class SpriteButton;
class SpriteCheckBox;
class SpriteCollection;
class SpriteDialog;
class SpriteEditBox;
class SpriteObj;
class StaticText;
class Window;
class WindowContainer;

// The press shift of the main-menu and high-score buttons.
inline constexpr Vector2 kMenuButtonPressOffset{-3, 3};

// Where a recipe puts its control: the top-left corner of a layout layer's bounds at time 0, or
// a point, both in the parent's coordinates. A place made from a null layer is empty and leaves
// the control where it is. Built implicitly from either, so recipes take a layer or a point.
class LayoutPlace {
public:
    LayoutPlace(const SpriteObj* layer) : m_pLayer(layer) {}
    LayoutPlace(const Vector2& point) : m_bPoint(true), m_Point(point) {}
    // The top-left corner of the union of the action's layers at time 0; empty when the action
    // is null or has no bounds.
    static LayoutPlace Corner(const SpriteAction* action);

    // Moves the window there; 0 (nothing changes) for an empty place.
    int Apply(Window& window) const;
    const SpriteObj* GetLayer() const { return m_pLayer; }
    bool IsEmpty() const { return !m_pLayer && !m_bPoint; }

private:
    const SpriteObj* m_pLayer = nullptr;
    bool m_bPoint = false;
    Vector2 m_Point;
};

// A full-screen page: a plain Dialog with the frame sprite (a nine-action frame, drawn as a
// nine-slice): id, frame, at (0, 0), the screen's size (640 x 480), enabled, visible, not
// draggable.
Dialog* AddPageDialog(WindowContainer& parent, const SpriteCollection& collection, int id,
                      const char* frame);

// Id, frame sprite, place, size from the frame, enabled, visible, draggable.
SpriteDialog* AddSpriteDialog(WindowContainer& parent, int id, Sprite* frame,
                              const LayoutPlace& place, int visible, int draggable = 1);
// The same with the frame found by name.
SpriteDialog* AddSpriteDialog(WindowContainer& parent, const SpriteCollection& collection, int id,
                              const char* frame, const LayoutPlace& place, int visible,
                              int draggable = 1);

// Id, enabled, the normal, highlight and pressed sprites, place, size from the normal sprite,
// and the press shift when one is given.
SpriteButton* AddSpriteButton(WindowContainer& parent, const SpriteCollection& collection, int id,
                              const char* normal, const char* highlight, const char* pressed,
                              const LayoutPlace& place, const Vector2* pressOffset = nullptr);

// Id, the normal, hover and checked sprites, place, size from the normal sprite, enabled, ticked
// or not.
SpriteCheckBox* AddSpriteCheckBox(WindowContainer& parent, const SpriteCollection& collection,
                                  int id, const char* normal, const char* hover,
                                  const char* checked, const LayoutPlace& place, int ticked);

// Id, place and size from the layout layer, then the given size when there is one (the cells of
// a table take their size after their place), the text, fonts 3, 3 and 2, the alignment.
StaticText* AddStaticText(WindowContainer& parent, int id, const SpriteObj* layout,
                          const String& text, int align, const Vector2* size = nullptr);
// The same at a given place and size.
StaticText* AddStaticText(WindowContainer& parent, int id, const Vector2& pos, const Vector2& size,
                          const String& text, int align);

// The three fonts of a list box: rows, rows while disabled, and the third font.
struct ListFonts {
    int enabled = 3;
    int disabled = 1;
    int third = 0;
};
// Id, enabled, visible, the skin (the collection's sprites by index, ListBox.h), the place, the
// parts laid out from the skin's layout sprite, the fonts, the rows (no icons).
ListBox* AddListBox(WindowContainer& parent, int id, const SpriteCollection& skin,
                    const LayoutPlace& place, const ListFonts& fonts,
                    const std::vector<String>& rows, int enabled, int visible);

// Id, the normal and disabled frames, the box at the frame layer with the text rectangle from
// the text layer, size from the normal frame (so that the box does not answer for the whole
// dialog), fonts 3, 3 and 2, enabled, visible.
SpriteEditBox* AddSpriteEditBox(WindowContainer& parent, const SpriteCollection& collection, int id,
                                const char* normal, const char* disabled,
                                const SpriteObj* frameLayer, const SpriteObj* textLayer,
                                int enabled, int visible);
