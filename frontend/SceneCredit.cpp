/*
 * Scrolls a page of text through a window over an animated background until the player leaves.
 * Load reads the window from the sprite layout before anything else that needs it, since the
 * scroll's start and the page's width both come from it. ProcessScene then moves the clock and the
 * scroll on, and Render draws from the two. Unload also wipes the input, so that what ended this
 * scene does not act in the next.
 */
#include "frontend/SceneCredit.h"

#include "engine/app/GameRun.h"
#include "engine/gfx/Font.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "frontend/MenuStates.h"

namespace {

const Color kOutline(60, 60, 60);
const Color kText(0, 240, 240);
const Color kMarked(240, 50, 100);
const Color kAfterMarked(0, 240, 240);

} // namespace

SceneCredit::SceneCredit() = default;

SceneCredit::~SceneCredit() = default;

Framework* SceneCredit::GetFramework() const {
    // Null when the owner is not a Framework; the scene then runs without image cache, input or
    // drawing.
    return dynamic_cast<Framework*>(GetOwner());
}

int SceneCredit::Load() {
    m_fAnimTime = 0;
    Framework* fw = GetFramework();
    m_pGf2D = fw ? &fw->m_Gf2D : nullptr;
    m_CreditCollection.SetImageCache(fw ? &fw->m_ImageCache : nullptr);
    m_CreditCollection.LoadFromFile(kCollectionFile); // a failure is logged; nothing drawn then
    const Sprite* sprite = SpriteAt(m_CreditCollection, kSprite);
    m_pBackground = ActionOf(sprite, 0);
    // Without the layer the window is all zero: a page one pixel wide.
    LayerBounds(LayoutLayer(sprite, "RECT", 0), m_TextRect);
    m_Scroll.Start(m_TextRect);
    PlayMenuMusic(GameRunOf(*this), MUSIC_MAIN_MENU);
    BuildCreditText();
    return 1;
}

void SceneCredit::BuildCreditText() {
    Font outline;
    Font text;
    LoadPageFont(outline, kFontFile, nullptr);
    LoadPageFont(text, kFontFile, nullptr);
    outline.SetColor(kOutline);
    text.SetColor(kText);
    m_Page.Build(kTextFile, m_TextRect.GetWidth(), text, &outline, {kMarked, kAfterMarked});
}

int SceneCredit::Unload() {
    StopMenuMusic(GameRunOf(*this), MUSIC_MAIN_MENU);
    // Return, held to leave, must not reach the main menu as held or released.
    if (Framework* fw = GetFramework()) {
        Input& input = fw->m_Input;
        for (int i = 0; i < Input::kKeyCount; ++i) {
            input.m_KeyHeld[i] = 0;
            input.m_KeyReleased[i] = 0;
        }
        input.m_LButtonDown.flag = 0;
        input.m_LButtonUp.flag = 0;
        input.m_MouseMove.flag = 0;
    }
    m_Page.Release();
    m_CreditCollection.Clear();
    // Pointed into the collection just cleared, so it must not outlive it.
    m_pBackground = nullptr;
    return 1;
}

int SceneCredit::ProcessScene(float dt, int) {
    m_fAnimTime += dt;
    if (Framework* fw = GetFramework()) {
        Input& input = fw->m_Input;
        if (input.m_KeyHeld[KEY_PAD_SELECT]) {
            m_NextScene = kNextScene;
        } else if (input.m_LButtonDown.flag) {
            // The press is used up at once, while a held key stays set until Unload clears it.
            input.m_LButtonDown.flag = 0;
            m_NextScene = kNextScene;
        }
    }
    // At 40 rows a second, a frame of 0.05 seconds moves the page by 2 rows.
    if (m_Scroll.Advance(dt, kScrollSpeed, m_Page.GetHeight())) m_Scroll.Restart();
    return 1;
}

int SceneCredit::Render() {
    if (!m_pGf2D) return 1;
    m_pGf2D->Clear(COLOR_BLACK);
    DrawScreenAction(*m_pGf2D, m_pBackground, m_fAnimTime);
    DrawCreditText();
    return 1;
}

void SceneCredit::DrawCreditText() {
    // The step is 1 / 50, so over the 50 band rows it adds up to 1.
    if (m_pGf2D) m_Page.Draw(*m_pGf2D, m_TextRect, m_Scroll.GetOffset(), kBandRows, kBandStep);
}
