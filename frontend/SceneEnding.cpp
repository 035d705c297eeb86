#include "frontend/SceneEnding.h"

#include "engine/app/GameRun.h"
#include "engine/gfx/Font.h"
#include "frontend/MenuControls.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "gui/SpriteDialog.h"

namespace {

const Color kMarked(255, 0, 0);
const Color kAfterMarked(0, 0, 255);

} // namespace

const MenuStateTable<SceneEnding> SceneEnding::kStates = {
    {&SceneEnding::Event0, &SceneEnding::Event1, &SceneEnding::Event2},
    {&SceneEnding::Render0, &SceneEnding::Render1, &SceneEnding::Render2},
};

SceneEnding::SceneEnding() = default;

SceneEnding::~SceneEnding() = default;

int SceneEnding::Load() {
    m_nState = STATE_FADE_IN;
    m_fStateTime = 0;
    Framework* fw = GetFramework();
    m_pGf2D = fw ? &fw->m_Gf2D : nullptr;
    ImageCache* cache = fw ? &fw->m_ImageCache : nullptr;
    m_EndingCollection.SetImageCache(cache);
    m_EndingCollection.LoadFromFile(kCollectionFile); // a failure is logged; nothing drawn then
    BuildDialog();
    m_WindowCollection.SetImageCache(cache);
    m_WindowCollection.LoadFromFile(kCollectionFile);
    // Without the layer the window is all zero: a page one pixel wide.
    LayerBounds(LayoutLayer(SpriteAt(m_WindowCollection, kWindowSprite), 0, kWindowLayer),
                m_TextRect);
    m_Scroll.Start(m_TextRect);
    // The game's fifth piece of music, meant for the story and the ending, was never made: they
    // play the opening theme rather than nothing.
    PlayMenuMusic(GetGameRun(), MUSIC_OPENING);
    BuildEndingText();
    return 1;
}

void SceneEnding::BuildDialog() {
    m_pPicture = AddSpriteDialog(
        *this, m_EndingCollection, ID_PICTURE, "BACKGROUND",
        LayoutLayer(m_EndingCollection, "DIALOGSTD_POS", "BACKGROUND_POS", 0), 1, 0);
}

void SceneEnding::BuildEndingText() {
    // The outline keeps its picture's colour; the text takes the marks' colours.
    Font outline;
    Font text;
    LoadPageFont(outline, kFontFile, kFontPicture);
    LoadPageFont(text, kFontFile, kFontPicture);
    m_Page.Build(kTextFile, m_TextRect.GetWidth(), text, &outline, {kMarked, kAfterMarked});
}

int SceneEnding::Unload() {
    StopMenuMusic(GetGameRun(), MUSIC_OPENING);
    m_EndingCollection.Clear();
    m_Page.Release();
    m_WindowCollection.Clear();
    DeleteAllChildren();
    m_pPicture = nullptr;
    return 1;
}

int SceneEnding::ProcessScene(float dt, int paused) {
    const float h = dt * 0.5f;
    m_fStateTime += h;
    if (paused) return 1;
    ProcessControls(h);
    RunStateUpdate(*this, kStates, m_nState, h);
    // The scroll time advances with the state time, and the page starts again once through.
    if (m_Scroll.Advance(h, kScrollSpeed, m_Page.GetHeight())) m_Scroll.Restart();
    return 1;
}

int SceneEnding::Event0(float) {
    if (EndTimedState(FindSpriteAction(m_EndingCollection, "FADE_IN", "IN"), m_fStateTime))
        m_nState = STATE_PICTURE;
    return 1;
}

int SceneEnding::Event2(float) {
    if (EndTimedState(FindSpriteAction(m_EndingCollection, "BACKGROUND", "BG"), m_fStateTime))
        m_nState = STATE_FADE_OUT;
    return 1;
}

int SceneEnding::Event1(float) {
    if (EndTimedState(FindSpriteAction(m_EndingCollection, "FADE_OUT", "OUT"), m_fStateTime))
        m_NextScene = kNextScene;
    return 1;
}

int SceneEnding::Render() {
    if (!m_pGf2D) return 1;
    RunStateRender(*this, kStates, m_nState); // each state's screen starts with a black clear
    DrawEndingText();                         // over the fades
    return 1;
}

int SceneEnding::Render0() {
    RenderSceneGui(m_EndingCollection.FindSprite("FADE_IN"), m_fStateTime);
    return 1;
}

int SceneEnding::Render1() {
    RenderSceneGui(m_EndingCollection.FindSprite("FADE_OUT"), m_fStateTime);
    return 1;
}

int SceneEnding::Render2() {
    RenderSceneGui();
    return 1;
}

void SceneEnding::DrawEndingText() {
    if (m_pGf2D)
        m_Page.Draw(*m_pGf2D, m_TextRect, m_Scroll.GetOffset(), kBandRows, 1.0f / kBandRows);
}
