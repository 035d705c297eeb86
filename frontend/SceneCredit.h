// The credits ("SCENE_CREDIT"), from the main menu: the animated background of sprite 0 of
// "data\Credit.gan" and the credits of "Data\Credits.txt" rising through the window of layer 0
// of its action "RECT", over and over, until Return is held or the left button pressed; then the
// main menu, which finds the keys and the mouse records cleared.
#pragma once

#include "engine/app/Scene.h"
#include "engine/core/Rect.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/ScrollingTextPage.h"

class Framework;
class Gf2D;
class SpriteAction;

class SceneCredit : public Scene {
public:
    static constexpr const char* kCollectionFile = "data\\Credit.gan";
    static constexpr const char* kTextFile = "Data\\Credits.txt";
    static constexpr const char* kFontFile = "Data\\Font2.qvf"; // glyphs inside the file
    static constexpr const char* kNextScene = "SCENE_MAIN_MENU";
    static constexpr int kSprite = 0;            // by index
    static constexpr float kScrollSpeed = 40.0f; // rows per second
    static constexpr int kBandRows = 50;
    static constexpr float kBandStep = 0.02f;

    SceneCredit();
    ~SceneCredit() override;

    // Clocks 0, the collection, the window, the menu music when the switch is on, the page. 1.
    int Load() override;
    // Stops the music, clears the keys and the left-button and move records, frees the page and
    // the collection. 1.
    int Unload() override;
    // The clocks; Return held or a left press leaves; the scroll, restarting past the page. 1.
    int ProcessScene(float dt, int paused) override;
    // Black, the background, the text window. 1.
    int Render() override;

    void BuildCreditText();
    void DrawCreditText();

    const Rect& GetTextRect() const { return m_TextRect; }
    const PageScroll& GetScroll() const { return m_Scroll; }
    const ScrollingTextPage& GetPage() const { return m_Page; }

private:
    Framework* GetFramework() const;

    float m_fAnimTime = 0;
    ScrollingTextPage m_Page;
    Gf2D* m_pGf2D = nullptr;
    Rect m_TextRect;
    PageScroll m_Scroll;
    SpriteCollection m_CreditCollection;
    const SpriteAction* m_pBackground = nullptr;
};
