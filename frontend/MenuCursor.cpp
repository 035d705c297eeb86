#include "frontend/MenuCursor.h"

#include "engine/input/Input.h"

MenuCursor::MenuCursor() = default;

MenuCursor::~MenuCursor() {
    Unload();
}

int MenuCursor::Load(ImageCache& cache) {
    m_pSprite = std::make_unique<Sprite>();
    m_pSprite->SetImageCache(&cache);
    m_pSprite->LoadFromFile(kSpriteFile);
    m_nAction = kArrow;
    return 1;
}

void MenuCursor::Unload() {
    if (!m_pSprite) return;
    m_pSprite->Clear();
    m_pSprite.reset();
}

void MenuCursor::ReadMouse(Input& input) {
    for (MouseEvent* record : {&input.m_MouseMove, &input.m_LButtonDown, &input.m_LButtonUp}) {
        if (!record->flag) continue;
        m_vMousePos = Vector2(static_cast<float>(record->pos.x), static_cast<float>(record->pos.y));
        record->flag = 0;
    }
}

void MenuCursor::OnEvent(int id, bool ownControl) {
    if (ownControl)
        m_nAction = kOverControl;
    else if (id == 0)
        m_nAction = kArrow;
}

void MenuCursor::Draw(Gf2D& gc, float time) const {
    if (m_pSprite) m_pSprite->Render(gc, m_nAction, m_vMousePos, time);
}
