// The recipes by which the menu scenes build their controls from their own sprite collection:
// sprites found by name, positions taken from layout layers (the top-left corner of layer k of
// action A of a layout sprite, at time 0, in the parent's coordinates). Each builds the control
// in the fixed order of its recipe, adds it to its parent (which then owns it) and returns it;
// null only when the parent refuses it (while it walks its children). A missing sprite or layer
// leaves that step out: the control then draws nothing for it and keeps its default place.
#pragma once

#include "engine/core/String.h"
#include "engine/core/Vector2.h"

class SpriteButton;
class SpriteCheckBox;
class SpriteCollection;
class SpriteDialog;
class SpriteObj;
class StaticText;
class WindowContainer;

// The press shift of the main-menu and high-score buttons.
inline constexpr Vector2 kMenuButtonPressOffset{-3, 3};

// Layer `layer` of action `action` of the named sprite, or null.
const SpriteObj* FindLayoutLayer(const SpriteCollection& collection, const char* sprite, int action,
                                 int layer);

// Id, frame sprite, place from the layout, size from the frame, enabled, visible, draggable.
SpriteDialog* AddSpriteDialog(WindowContainer& parent, const SpriteCollection& collection, int id,
                              const char* frame, const SpriteObj* layout, int visible,
                              int draggable = 1);
// Id, enabled, the normal, highlight and pressed sprites, place from the layout, size from the
// normal sprite, and the press shift when one is given.
SpriteButton* AddSpriteButton(WindowContainer& parent, const SpriteCollection& collection, int id,
                              const char* normal, const char* highlight, const char* pressed,
                              const SpriteObj* layout, const Vector2* pressOffset = nullptr);
// Id, the normal, hover and checked sprites, place from the layout, size from the normal
// sprite, enabled, ticked or not.
SpriteCheckBox* AddSpriteCheckBox(WindowContainer& parent, const SpriteCollection& collection,
                                  int id, const char* normal, const char* hover,
                                  const char* checked, const SpriteObj* layout, int ticked);
// Id, place and size from the layout, the text, fonts 3, 3 and 2, the alignment.
StaticText* AddStaticText(WindowContainer& parent, int id, const SpriteObj* layout,
                          const String& text, int align);
// The same at a given place and size.
StaticText* AddStaticText(WindowContainer& parent, int id, const Vector2& pos, const Vector2& size,
                          const String& text, int align);
