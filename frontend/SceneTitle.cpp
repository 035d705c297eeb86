#include "frontend/SceneTitle.h"

#include "engine/app/Framework.h"
#include "engine/app/GameRun.h"
#include "engine/app/ProfileFolders.h"
#include "engine/gfx/Font.h"
#include "engine/sprite/Sprite.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "frontend/MenuStates.h"
#include "frontend/SoundSwitchFile.h"

namespace {

const Color kMarked(255, 0, 0);
const Color kAfterMarked(200, 0, 25);

} // namespace

SceneTitle::SceneTitle() = default;

SceneTitle::~SceneTitle() = default;

Framework* SceneTitle::GetFramework() const {
    return dynamic_cast<Framework*>(GetOwner());
}

int SceneTitle::Load() {
    m_fAnimTime = 0;
    m_bFinished = 0;
    m_nCurrentAction = 0;
    Framework* fw = GetFramework();
    m_pGf2D = fw ? &fw->m_Gf2D : nullptr;
    if (!m_pTitleSprite) {
        m_pTitleSprite = std::make_unique<Sprite>();
        if (fw) m_pTitleSprite->SetImageCache(&fw->m_ImageCache);
        m_pTitleSprite->LoadFromFile(kSpriteFile); // a failure is logged; no actions then
    }
    // Without the layer the window is all zero: a page one pixel wide.
    LayerBounds(LayoutLayer(m_pTitleSprite.get(), 0, kTextWindowLayer), m_TextRect);
    m_Scroll.Start(m_TextRect);
    BuildTitlePage();
    if (fw) fw->m_bSoundOn = ReadSoundSwitch();
    PlayMenuMusic(GameRunOf(*this), MUSIC_OPENING);
    return 1;
}

int SceneTitle::Unload() {
    if (m_pTitleSprite) {
        m_pTitleSprite->Clear();
        m_pTitleSprite.reset();
    }
    StopMenuMusic(GameRunOf(*this), MUSIC_OPENING);
    m_Page.Release();
    return 1;
}

void SceneTitle::BuildTitlePage() {
    Font font;
    LoadPageFont(font, kFontFile, kFontPicture);
    m_Page.Build(kTextFile, m_TextRect.GetWidth(), font, nullptr, {kMarked, kAfterMarked});
}

int SceneTitle::ProcessScene(float dt, int) {
    // The title runs at half the real rate.
    const float h = dt * 0.5f;
    m_fAnimTime += h;

    const int actions = m_pTitleSprite ? m_pTitleSprite->GetActionCount() : 0;
    const SpriteAction* current = ActionOf(m_pTitleSprite.get(), m_nCurrentAction);
    const float duration = current ? current->GetDuration() : 0.0f;
    if (m_fAnimTime > duration) {
        if (m_nCurrentAction < actions - 1) {
            ++m_nCurrentAction;
            m_fAnimTime = 0;
        } else {
            m_bFinished = 1;
        }
    }

    if (Framework* fw = GetFramework()) {
        Input& input = fw->m_Input;
        if (input.m_KeyReleased[KEY_PAD_SELECT]) {
            input.m_KeyReleased[KEY_PAD_SELECT] = 0;
            m_bFinished = 1;
        } else if (input.m_LButtonDown.flag) {
            input.m_LButtonDown.flag = 0;
            m_bFinished = 1;
        }
    }

    if (m_Scroll.Advance(h, kScrollSpeed, m_Page.GetHeight()) || m_bFinished) {
        m_Scroll.Restart();
        m_NextScene = HasProfiles() ? "SCENE_MAIN_MENU" : "SCENE_SELECT_PROFILE";
    }
    return 1;
}

bool SceneTitle::HasProfiles() const {
    // The profile list's own rule: without a listed player a won mission would have no folder
    // to be saved in.
    const GameRun* run = GameRunOf(*this);
    return run && IsListedProfile(run->m_PlayerName);
}

int SceneTitle::Render() {
    if (!m_pGf2D) return 1;
    m_pGf2D->Clear(COLOR_BLACK);
    // The sprite is made with one action, so drawing action 0 follows the action being played.
    DrawScreenSprite(*m_pGf2D, m_pTitleSprite.get(), m_fAnimTime);
    DrawTitlePage();
    return 1;
}

void SceneTitle::DrawTitlePage() {
    if (m_pGf2D)
        m_Page.Draw(*m_pGf2D, m_TextRect, m_Scroll.GetOffset(), kBandRows, 1.0f / kBandRows);
}
