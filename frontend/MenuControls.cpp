#include "frontend/MenuControls.h"

#include "engine/sprite/SpriteCollection.h"
#include "gui/GuiSkin.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteCheckBox.h"
#include "gui/SpriteDialog.h"
#include "gui/StaticText.h"

#include <memory>

namespace {

// The parent takes the control; a refused one is deleted and null returned.
template <class Control>
Control* Adopt(WindowContainer& parent, std::unique_ptr<Control> control) {
    Control* raw = control.get();
    return parent.AddChild(std::unique_ptr<Window>(std::move(control))) ? raw : nullptr;
}

StaticText* FinishText(WindowContainer& parent, std::unique_ptr<StaticText> label,
                       const String& text, int align) {
    label->SetText(text);
    label->SetFonts(GUIFONT_SKY, GUIFONT_SKY, GUIFONT_RED);
    label->SetAlign(align);
    return Adopt(parent, std::move(label));
}

} // namespace

const SpriteObj* FindLayoutLayer(const SpriteCollection& collection, const char* sprite, int action,
                                 int layer) {
    const Sprite* s = collection.FindSprite(sprite);
    const SpriteAction* a = s ? s->GetAction(action) : nullptr;
    return a ? a->GetLayer(layer) : nullptr;
}

SpriteDialog* AddSpriteDialog(WindowContainer& parent, const SpriteCollection& collection, int id,
                              const char* frame, const SpriteObj* layout, int visible,
                              int draggable) {
    auto dialog = std::make_unique<SpriteDialog>();
    dialog->m_nID = id;
    dialog->SetFrameSprite(collection.FindSprite(frame));
    dialog->SetPosFromLayout(layout);
    dialog->SizeToSprite();
    dialog->SetEnabled(1);
    dialog->SetVisible(visible);
    dialog->SetDraggable(draggable);
    return Adopt(parent, std::move(dialog));
}

SpriteButton* AddSpriteButton(WindowContainer& parent, const SpriteCollection& collection, int id,
                              const char* normal, const char* highlight, const char* pressed,
                              const SpriteObj* layout, const Vector2* pressOffset) {
    auto button = std::make_unique<SpriteButton>();
    button->m_nID = id;
    button->SetEnabled(1);
    button->SetNormalSprite(collection.FindSprite(normal));
    button->SetHighlightSprite(collection.FindSprite(highlight));
    button->SetPressedSprite(collection.FindSprite(pressed));
    button->SetPosFromLayout(layout);
    button->SizeToSprite();
    if (pressOffset) button->SetPressOffset(*pressOffset);
    return Adopt(parent, std::move(button));
}

SpriteCheckBox* AddSpriteCheckBox(WindowContainer& parent, const SpriteCollection& collection,
                                  int id, const char* normal, const char* hover,
                                  const char* checked, const SpriteObj* layout, int ticked) {
    auto box = std::make_unique<SpriteCheckBox>();
    box->m_nID = id;
    box->SetNormalSprite(collection.FindSprite(normal));
    box->SetHoverSprite(collection.FindSprite(hover));
    box->SetCheckedSprite(collection.FindSprite(checked));
    box->SetPosFromLayout(layout);
    box->SizeToSprite();
    box->SetEnabled(1);
    box->m_bChecked = ticked;
    return Adopt(parent, std::move(box));
}

StaticText* AddStaticText(WindowContainer& parent, int id, const SpriteObj* layout,
                          const String& text, int align) {
    auto label = std::make_unique<StaticText>();
    label->m_nID = id;
    label->PlaceFromLayout(layout);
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
