// The end of the campaign ("SCENE_ENDING"), after the final mission: the ending picture of
// "data\Ending.gan" between a fade-in and a fade-out while the epilogue of "Data\MV_Ending.txt"
// rises through a window over it, again and again; then the main menu. Everything runs at half
// speed, and no input ends it early.
//
// States: 0 fade-in ("IN" of "FADE_IN") -> 2 picture ("BG" of "BACKGROUND") -> 1 fade-out ("OUT"
// of "FADE_OUT") -> "SCENE_MAIN_MENU". The window is layer 1 of action 0 of the collection's
// first sprite, read from a second load of the file; the text is drawn over the fades.
#pragma once

#include "engine/core/Rect.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuScene.h"
#include "frontend/MenuStates.h"
#include "frontend/ScrollingTextPage.h"

class SpriteDialog;

class SceneEnding : public MenuScene {
public:
    static constexpr const char* kCollectionFile = "data\\Ending.gan";
    static constexpr const char* kTextFile = "Data\\MV_Ending.txt";
    static constexpr const char* kFontFile = "gxt\\data\\NewFont.qvf";
    static constexpr const char* kFontPicture = "gxt\\data\\NewFont_Red_2.gif";
    static constexpr const char* kNextScene = "SCENE_MAIN_MENU";
    static constexpr int kWindowSprite = 0;      // by index
    static constexpr int kWindowLayer = 1;       // of its action 0
    static constexpr float kScrollSpeed = 25.0f; // rows per second of the half-speed clock
    static constexpr int kBandRows = 15;

    enum State { STATE_FADE_IN = 0, STATE_FADE_OUT = 1, STATE_PICTURE = 2 };
    enum Id { ID_PICTURE = 0x10001 };

    SceneEnding();
    ~SceneEnding() override;
    using MenuScene::Render;

    // Starts at the fade-in, loads the collection twice (the picture, the window), builds the
    // picture dialog and the page. 1.
    int Load() override;
    // Stops the music, clears both collections, frees the page, deletes the picture. 1.
    int Unload() override;
    // Half-speed clocks, the (passive) controls, the state's update, the scroll. 1.
    int ProcessScene(float dt, int paused) override;
    // Black, the picture, the state's fade, then the text window over them. 1.
    int Render() override;

    void BuildDialog();
    void BuildEndingText();
    void DrawEndingText();

    int GetState() const { return m_nState; }
    float GetStateTime() const { return m_fStateTime; }
    const Rect& GetTextRect() const { return m_TextRect; }
    const PageScroll& GetScroll() const { return m_Scroll; }
    const ScrollingTextPage& GetPage() const { return m_Page; }

private:
    int Event0(float dt);
    int Event1(float dt);
    int Event2(float dt);
    int Render0();
    int Render1();
    int Render2();
    static const MenuStateTable<SceneEnding> kStates;

    SpriteDialog* m_pPicture = nullptr;
    SpriteCollection m_EndingCollection;
    float m_fStateTime = 0;
    ScrollingTextPage m_Page;
    Gf2D* m_pGf2D = nullptr;
    Rect m_TextRect;
    PageScroll m_Scroll;
    SpriteCollection m_WindowCollection;
    int m_nState = STATE_FADE_IN;
};
