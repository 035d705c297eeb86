// The title, after the logo: "data\TITLE.spr" plays at half speed while the page of
// "Data\MV_Title.txt" scrolls up through the window that layer 12 of its action 0 marks. The
// title ends after its last action, when Return is released (holding it does nothing), on a
// left press, or once the page has scrolled out; then the main menu follows when the current
// player is one of the listed profiles, else the profile selection. Entering it reads the sound
// switch ("Data\Sound.dat") and starts the opening music.
#pragma once

#include "engine/app/Scene.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "frontend/ScrollingTextPage.h"

#include <memory>

class Framework;
class Gf2D;
class Sprite;

class SceneTitle : public Scene {
public:
    static constexpr const char* kSpriteFile = "data\\TITLE.spr";
    static constexpr const char* kTextFile = "Data\\MV_Title.txt";
    static constexpr const char* kFontFile = "GXT\\Data\\NewFont.qvf";
    static constexpr const char* kFontPicture = "gxt\\data\\NewFont_Red_2.gif";
    static constexpr int kTextWindowLayer = 12;
    static constexpr float kScrollSpeed = 25.0f; // rows per second of the half-speed clock
    static constexpr int kBandRows = 15;

    SceneTitle();
    ~SceneTitle() override;

    // Restarts the title, loads the sprite, places the text window, builds the page, reads the
    // sound switch and starts the music when it is on. 1.
    int Load() override;
    // Frees the sprite and the page, stops the music. 1.
    int Unload() override;
    // Half-speed clocks, the end conditions, the scroll. 1.
    int ProcessScene(float dt, int paused) override;
    // Black, action 0 of the sprite, the page's window. 1.
    int Render() override;

    // Whether the player may go straight to the main menu: the current player's name is one of
    // the listed profiles (an empty name, or a folder that is gone, is not).
    bool HasProfiles() const;
    void BuildTitlePage();
    void DrawTitlePage();

    const Rect& GetTextRect() const { return m_TextRect; }
    const Point& GetPageOffset() const { return m_Scroll.GetOffset(); }
    const ScrollingTextPage& GetPage() const { return m_Page; }
    int GetCurrentAction() const { return m_nCurrentAction; }
    int IsFinished() const { return m_bFinished; }

private:
    Framework* GetFramework() const;

    float m_fAnimTime = 0;
    ScrollingTextPage m_Page;
    Gf2D* m_pGf2D = nullptr;
    Rect m_TextRect;
    PageScroll m_Scroll;
    int m_bFinished = 0;
    std::unique_ptr<Sprite> m_pTitleSprite;
    int m_nCurrentAction = 0;
};
