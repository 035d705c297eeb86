/*
 * Builds the menus' controls and hands them to a parent container. A recipe makes its control on
 * the heap, configures it while it still belongs to the recipe, and ends in Adopt, which passes
 * the ownership on; labels get there through FinishText. Sprites come from the collection by name,
 * except where the caller hands over the frame, and most places come through LayoutPlace, whose
 * Apply moves the new window or leaves it alone. Callers get a plain pointer that they must not
 * delete.
 */
#include "frontend/MenuControls.h"

#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuLayout.h"
#include "gui/Dialog.h"
#include "gui/GuiSkin.h"
#include "gui/ListBox.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteCheckBox.h"
#include "gui/SpriteDialog.h"
#include "gui/SpriteEditBox.h"
#include "gui/SpriteFrame.h"
#include "gui/StaticText.h"
#include "platform/Platform.h"

#include <memory>

namespace {

// The parent takes the control; a refused one is deleted and null returned.
template <class Control>
Control* Adopt(WindowContainer& parent, std::unique_ptr<Control> control) {
    // Taken before the move, which empties `control`. It is returned only if the parent kept the
    // window, because a refused one is already gone for the caller.
    Control* raw = control.get();
    return parent.AddChild(std::unique_ptr<Window>(std::move(control))) ? raw : nullptr;
}

// The common end of both AddStaticText overloads, which differ only in how the label gets its
// place and size.
StaticText* FinishText(WindowContainer& parent, std::unique_ptr<StaticText> label,
                       const String& text, int align) {
    label->SetText(text);
    label->SetFonts(GUIFONT_SKY, GUIFONT_SKY, GUIFONT_RED);
    label->SetAlign(align);
    return Adopt(parent, std::move(label));
}

} // namespace

LayoutPlace LayoutPlace::Corner(const SpriteAction* action) {
    Vector2 corner;
    // The typed null selects the layer constructor and so gives an empty place: a missing action
    // leaves the control where it is instead of moving it to (0, 0).
    if (!ActionCorner(action, corner)) return LayoutPlace(static_cast<const SpriteObj*>(nullptr));
    return LayoutPlace(corner);
}

int LayoutPlace::Apply(Window& window) const {
    // The constructors set either the layer or the point, never both, so the order of these tests
    // decides nothing. A place made from a null layer has neither and ends at the 0 below.
    if (m_pLayer) return SetPosFromLayout(window, m_pLayer);
    if (!m_bPoint) return 0;
    window.SetPos(m_Point);
    return 1;
}

Dialog* AddPageDialog(WindowContainer& parent, const SpriteCollection& collection, int id,
                      const char* frame) {
    auto page = std::make_unique<Dialog>();
    page->m_nID = id;
    page->SetFrameSprite(collection.FindSprite(frame));
    page->SetPos(Vector2(0, 0));
    // The size comes from the screen constants and not from the sprite, as a nine-slice frame is
    // stretched to the size its dialog has.
    page->SetSize(Vector2(plat::kFrameWidth, plat::kFrameHeight));
    page->SetEnabled(1);
    page->SetVisible(1);
    page->SetDraggable(0);
    return Adopt(parent, std::move(page));
}

SpriteDialog* AddSpriteDialog(WindowContainer& parent, int id, Sprite* frame,
                              const LayoutPlace& place, int visible, int draggable) {
    auto dialog = std::make_unique<SpriteDialog>();
    dialog->m_nID = id;
    dialog->SetFrameSprite(frame);
    // The result is ignored on purpose: an empty place is no error, and the dialog is still built
    // at its default position.
    place.Apply(*dialog);
    // Takes the size from the frame, so the frame sprite has to be set before this call.
    dialog->SizeToSprite();
    dialog->SetEnabled(1);
    dialog->SetVisible(visible);
    dialog->SetDraggable(draggable);
    return Adopt(parent, std::move(dialog));
}

// Only resolves the name and forwards to the overload above, so a change to the build order there
// holds for both.
SpriteDialog* AddSpriteDialog(WindowContainer& parent, const SpriteCollection& collection, int id,
                              const char* frame, const LayoutPlace& place, int visible,
                              int draggable) {
    return AddSpriteDialog(parent, id, collection.FindSprite(frame), place, visible, draggable);
}

SpriteButton* AddSpriteButton(WindowContainer& parent, const SpriteCollection& collection, int id,
                              const char* normal, const char* highlight, const char* pressed,
                              const LayoutPlace& place, const Vector2* pressOffset) {
    auto button = std::make_unique<SpriteButton>();
    button->m_nID = id;
    button->SetEnabled(1);
    button->SetNormalSprite(collection.FindSprite(normal));
    button->SetHighlightSprite(collection.FindSprite(highlight));
    button->SetPressedSprite(collection.FindSprite(pressed));
    place.Apply(*button);
    // The normal sprite alone gives the size and must be set by now; the highlight and pressed
    // sprites do not change it, whatever they measure.
    button->SizeToSprite();
    // Null keeps the button's own default shift, which is not the same as passing (0, 0).
    if (pressOffset) button->SetPressOffset(*pressOffset);
    return Adopt(parent, std::move(button));
}

SpriteCheckBox* AddSpriteCheckBox(WindowContainer& parent, const SpriteCollection& collection,
                                  int id, const char* normal, const char* hover,
                                  const char* checked, const LayoutPlace& place, int ticked) {
    auto box = std::make_unique<SpriteCheckBox>();
    box->m_nID = id;
    box->SetNormalSprite(collection.FindSprite(normal));
    box->SetHoverSprite(collection.FindSprite(hover));
    box->SetCheckedSprite(collection.FindSprite(checked));
    place.Apply(*box);
    box->SizeToSprite();
    box->SetEnabled(1);
    // Written straight to the field, so a box that starts ticked does not go through a click.
    box->m_bChecked = ticked;
    return Adopt(parent, std::move(box));
}

StaticText* AddStaticText(WindowContainer& parent, int id, const SpriteObj* layout,
                          const String& text, int align, const Vector2* size) {
    auto label = std::make_unique<StaticText>();
    label->m_nID = id;
    label->PlaceFromLayout(layout);
    // Has to follow PlaceFromLayout, which sets a size from the layer and would otherwise
    // overwrite the given one.
    if (size) label->SetSize(*size);
    return FinishText(parent, std::move(label), text, align);
}

StaticText* AddStaticText(WindowContainer& parent, int id, const Vector2& pos, const Vector2& size,
                          const String& text, int align) {
    auto label = std::make_unique<StaticText>();
    label->m_nID = id;
    label->SetPos(pos);
    label->SetSize(size);
    return FinishText(parent, std::move(label), text, align);
}

ListBox* AddListBox(WindowContainer& parent, int id, const SpriteCollection& skin,
                    const LayoutPlace& place, const ListFonts& fonts,
                    const std::vector<String>& rows, int enabled, int visible) {
    auto list = std::make_unique<ListBox>();
    list->m_nID = id;
    list->SetEnabled(enabled);
    list->SetVisible(visible);
    list->SetSkin(&skin);
    place.Apply(*list);
    // Lays out the parts from the skin's layout sprite, so SetSkin must come first.
    list->Layout();
    list->SetFonts(fonts.enabled, fonts.disabled, fonts.third);
    // Rows keep the order of the vector, and the null argument means no icon. An empty vector
    // gives a list without rows.
    for (const String& row : rows) list->AddItem(row, nullptr);
    return Adopt(parent, std::move(list));
}

SpriteEditBox* AddSpriteEditBox(WindowContainer& parent, const SpriteCollection& collection, int id,
                                const char* normal, const char* disabled,
                                const SpriteObj* frameLayer, const SpriteObj* textLayer,
                                int enabled, int visible) {
    auto box = std::make_unique<SpriteEditBox>();
    box->m_nID = id;
    box->SetNormalSprite(collection.FindSprite(normal));
    box->SetDisabledSprite(collection.FindSprite(disabled));
    box->Layout(frameLayer, textLayer);
    // Comes after Layout so that the normal frame has the last word on the size, and after
    // SetNormalSprite because it measures that sprite.
    box->SizeToSprite();
    box->SetFonts(GUIFONT_SKY, GUIFONT_SKY, GUIFONT_RED);
    box->SetEnabled(enabled);
    box->SetVisible(visible);
    return Adopt(parent, std::move(box));
}
