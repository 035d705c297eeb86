/*
 * Keeps the menu cursor's sprite, action and position: events choose the action, mouse records
 * give the position, and Draw combines them. Without a loaded sprite, Draw does nothing.
 */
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

unsigned MenuCursor::ReadMouse(Input& input) {
    // Holds references, so clearing a flag below changes the Input itself and not a copy.
    const struct {
        MouseEvent& record;
        unsigned bit;
    } records[] = {{input.m_MouseMove, kMoved},
                   {input.m_LButtonDown, kLeftPressed},
                   {input.m_LButtonUp, kLeftReleased}};
    unsigned flagged = 0;
    for (const auto& r : records) {
        if (!r.record.flag) continue;
        m_vMousePos =
            Vector2(static_cast<float>(r.record.pos.x), static_cast<float>(r.record.pos.y));
        r.record.flag = 0;
        flagged |= r.bit;
    }
    // A move and a left press in one frame give 1 | 2 = 3, with the position of the press.
    return flagged;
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
