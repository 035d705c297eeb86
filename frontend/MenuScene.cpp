/*
 * Supplies the frame steps that menu scenes share: passing input to the controls, reading the
 * mouse, drawing, and reacting to control events. Steps that need input, graphics or images ask
 * for the owning Framework at each call and do nothing without one.
 */
#include "frontend/MenuScene.h"

#include "engine/app/GameRun.h"
#include "frontend/MenuSound.h"
#include "frontend/MenuStates.h"

MenuScene::MenuScene() = default;

MenuScene::~MenuScene() = default;

Framework* MenuScene::GetFramework() const {
    return dynamic_cast<Framework*>(GetOwner());
}

GameRun* MenuScene::GetGameRun() const {
    return GameRunOf(*this);
}

int MenuScene::ProcessControls(float dt) {
    Framework* fw = GetFramework();
    if (!fw) return 0;
    int accepted = 0;
    // Must run before ReadMouse in a frame, since that clears the mouse records in the same Input.
    WindowContainer::Process(dt, fw->m_Input, accepted, Vector2(0, 0));
    return accepted;
}

unsigned MenuScene::ReadMouse() {
    Framework* fw = GetFramework();
    return fw ? m_Cursor.ReadMouse(fw->m_Input) : 0;
}

void MenuScene::DrawControls() {
    Framework* fw = GetFramework();
    if (fw && IsVisible()) Draw(fw->m_Gf2D);
}

void MenuScene::RenderSceneGui(const Sprite* fade, float time) {
    Framework* fw = GetFramework();
    if (!fw) return;
    fw->m_Gf2D.Clear(COLOR_BLACK);
    DrawControls();
    // Drawn after the controls so that the fade covers them; the cursor is left to DrawCursor,
    // which can then come on top.
    DrawScreenSprite(fw->m_Gf2D, fade, time);
}

void MenuScene::DrawCursor(float time) {
    if (Framework* fw = GetFramework()) m_Cursor.Draw(fw->m_Gf2D, time);
}

void MenuScene::LoadCursor() {
    if (Framework* fw = GetFramework()) m_Cursor.Load(fw->m_ImageCache);
}

void MenuScene::UnloadCursor() {
    m_Cursor.Unload();
}

void MenuScene::NoteControlEvent(int id, int event, bool ownControl) {
    if (ownControl && event == GUIEVENT_ENTER) PlayMouseOver();
    m_Cursor.OnEvent(id, ownControl);
}

void MenuScene::PlayClick() const {
    PlayInterfaceSound(GetGameRun(), UISOUND_CLICK);
}

void MenuScene::PlayMouseOver() const {
    PlayInterfaceSound(GetGameRun(), UISOUND_MOUSE_OVER);
}
