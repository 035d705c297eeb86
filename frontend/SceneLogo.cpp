/*
 * Plays the logo in three timed states and then asks for the title scene. OnProcess adds the frame
 * time to m_fStateTime and runs the update of the current state; that update goes through
 * StateOver, which compares the time with the length of the state's action and starts the time
 * again at its end. OnRender draws with the same state and time, so picture and timing stay
 * together.
 */
#include "frontend/SceneLogo.h"

#include "engine/app/Framework.h"

// The state number is the index into both rows, so the entries follow the enum and not the playing
// order, which is 0, 2, 1.
const MenuStateTable<SceneLogo> SceneLogo::kStates = {
    {&SceneLogo::Event0, &SceneLogo::Event1, &SceneLogo::Event2},
    {&SceneLogo::Render0, &SceneLogo::Render1, &SceneLogo::Render2},
};

SceneLogo::SceneLogo() = default;

SceneLogo::~SceneLogo() = default;

int SceneLogo::OnLoad() {
    m_nState = STATE_FADE_IN;
    m_fStateTime = 0;
    if (Framework* fw = GetFramework()) m_LogoCollection.SetImageCache(&fw->m_ImageCache);
    m_LogoCollection.LoadFromFile(kCollectionFile); // a failure is logged; the scene goes on
    return 1;
}

int SceneLogo::OnUnload() {
    m_LogoCollection.Clear();
    DeleteAllChildren();
    return 1;
}

int SceneLogo::OnProcess(float dt, int paused) {
    m_fStateTime += dt;
    if (paused) return 1;
    // The logo has no controls; the base has already processed the container this frame.
    if (Framework* fw = GetFramework()) {
        int accepted = 0;
        WindowContainerCS::Process(dt, fw->m_Input, accepted, Vector2(0, 0));
    }
    RunStateUpdate(*this, kStates, m_nState, dt);
    return 1;
}

bool SceneLogo::StateOver(const char* sprite, const char* action) {
    return EndTimedState(FindSpriteAction(m_LogoCollection, sprite, action), m_fStateTime);
}

int SceneLogo::Event0(float) {
    if (StateOver("FADE_IN", "IN")) m_nState = STATE_LOGO;
    return 1;
}

int SceneLogo::Event2(float) {
    if (StateOver("LOGO", "0")) m_nState = STATE_FADE_OUT;
    return 1;
}

int SceneLogo::Event1(float) {
    if (StateOver("FADE_OUT", "OUT")) m_NextScene = kNextScene;
    return 1;
}

int SceneLogo::OnRender() {
    Framework* fw = GetFramework();
    if (!fw) return 1;
    fw->m_Gf2D.Clear(COLOR_BLACK);
    RunStateRender(*this, kStates, m_nState);
    return 1;
}

int SceneLogo::Render0() {
    // The render functions of the states need no null test: OnRender returns before calling them
    // when there is no framework.
    Gf2D& gc = GetFramework()->m_Gf2D;
    DrawScreenSprite(gc, m_LogoCollection.FindSprite("LOGO"), m_fStateTime);
    DrawScreenSprite(gc, m_LogoCollection.FindSprite("FADE_IN"), m_fStateTime);
    return 1;
}

int SceneLogo::Render1() {
    DrawScreenSprite(GetFramework()->m_Gf2D, m_LogoCollection.FindSprite("FADE_OUT"), m_fStateTime);
    return 1;
}

int SceneLogo::Render2() {
    DrawScreenSprite(GetFramework()->m_Gf2D, m_LogoCollection.FindSprite("LOGO"), m_fStateTime);
    return 1;
}
