/*
 * Runs one frame in a fixed order: capture the mouse, process the controls, call OnProcess, clear
 * the mouse flags. The hooks here are defaults that return 1, so a derived scene overrides just
 * those it needs. Input and drawing target both come from the owning framework; without one,
 * ProcessScene only calls OnProcess and Render only OnRender.
 */
#include "gui/GuiScene.h"

#include "engine/app/Framework.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kProcessError = "m_bAutoProcessGXT Error WindowContainerCS::Process( "
                                      "fElapsedTime , input , bAcceptAction , vOrigin ) ) ";

} // namespace

GuiScene::GuiScene() = default;

GuiScene::~GuiScene() = default;

// Null when there is no owner or the owner is not a Framework; callers have to test for it.
Framework* GuiScene::GetFramework() const {
    return dynamic_cast<Framework*>(GetOwner());
}

int GuiScene::Load() {
    if (const Framework* fw = GetFramework()) m_vMousePos = fw->m_GuiMousePos;
    return OnLoad();
}

int GuiScene::Unload() {
    // Runs while the controls still exist, so the derived scene can read them, and before the
    // position is stored, so a change it makes to m_vMousePos is handed on.
    const int r = OnUnload();
    if (Framework* fw = GetFramework()) fw->m_GuiMousePos = m_vMousePos;
    if (m_bDeleteGUIOnUnload) DeleteAllChildren();
    return r;
}

void GuiScene::CaptureMouse(Input& input) {
    struct Record {
        const MouseEvent& event;
        int& flag;
    };
    const Record records[] = {
        {input.m_MouseMove, m_bMouseMoved}, {input.m_LButtonDown, m_bLButtonDown},
        {input.m_LButtonUp, m_bLButtonUp},  {input.m_RButtonDown, m_bRButtonDown},
        {input.m_RButtonUp, m_bRButtonUp},
    };
    for (const Record& r : records) {
        r.flag = r.event.flag ? 1 : 0;
        if (r.event.flag)
            m_vMousePos =
                Vector2(static_cast<float>(r.event.pos.x), static_cast<float>(r.event.pos.y));
    }
    // The press is applied before the release, so a click captured within one frame leaves the
    // button not held.
    if (m_bLButtonDown) m_bLButtonHeld = 1;
    if (m_bLButtonUp) m_bLButtonHeld = 0;
    if (m_bRButtonDown) m_bRButtonHeld = 1;
    if (m_bRButtonUp) m_bRButtonHeld = 0;
}

int GuiScene::ProcessScene(float dt, int paused) {
    Framework* fw = GetFramework();
    if (!fw) return OnProcess(dt, paused);
    Input& input = fw->m_Input;
    if (m_bCaptureMouse) CaptureMouse(input);

    m_nAcceptResult = 0;
    if (m_bAutoProcessGXT &&
        !WindowContainerCS::Process(dt, input, m_nAcceptResult, Vector2(0, 0))) {
        WriteLog(kProcessError);
        if (plat::IsInstalled())
            plat::Current().ShowMessageBox(kProcessError, "Error", plat::BoxIcon::Error, false);
        return 0;
    }
    const int r = OnProcess(dt, paused);
    // Cleared only after OnProcess, which can therefore still read the records from Input.
    if (m_bCaptureMouse) {
        input.m_MouseMove.flag = 0;
        input.m_LButtonDown.flag = 0;
        input.m_LButtonUp.flag = 0;
        input.m_RButtonDown.flag = 0;
        input.m_RButtonUp.flag = 0;
    }
    return r;
}

int GuiScene::Render() {
    const int r = OnRender();
    if (m_bDrawGUI)
        if (Framework* fw = GetFramework()) Draw(fw->m_Gf2D);
    return r;
}

int GuiScene::OnEvent(int id, int event, intptr_t a, intptr_t b) {
    if (!OnGuiEvent(id, event, a, b)) return 0;
    return WindowContainer::OnEvent(id, event, a, b) ? 1 : 0;
}

int GuiScene::OnLoad() {
    return 1;
}

int GuiScene::OnUnload() {
    return 1;
}

int GuiScene::OnProcess(float, int) {
    return 1;
}

int GuiScene::OnRender() {
    return 1;
}

int GuiScene::OnGuiEvent(int, int, intptr_t, intptr_t) {
    return 1;
}
