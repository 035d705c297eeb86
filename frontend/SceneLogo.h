// The first scene of the program: the logo between a fade-in and a fade-out, then the title.
// "data\Logo.gan" holds the sprites "LOGO", "FADE_IN" and "FADE_OUT"; each state lasts as long
// as its action ("IN" of the fade-in, "0" of the logo, "OUT" of the fade-out), and no input ends
// it early. Without the collection every state ends in its first frame and the screen stays
// black.
#pragma once

#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuStates.h"
#include "gui/GuiScene.h"

class SceneLogo : public GuiScene {
public:
    static constexpr const char* kCollectionFile = "data\\Logo.gan";
    static constexpr const char* kNextScene = "SCENE_TITLE";
    enum State { STATE_FADE_IN = 0, STATE_FADE_OUT = 1, STATE_LOGO = 2 };

    SceneLogo();
    ~SceneLogo() override;

    // Starts at the fade-in and loads the collection with the framework's image cache. 1.
    int OnLoad() override;
    // Clears the collection and deletes every control. 1.
    int OnUnload() override;
    // Advances the state time, processes the (empty) container and runs the state's update. 1.
    int OnProcess(float dt, int paused) override;
    // Black, then the state's pictures. 1.
    int OnRender() override;

    int GetState() const { return m_nState; }
    float GetStateTime() const { return m_fStateTime; }

private:
    // Whether the state timed by the action is over; the state time starts again when it is.
    bool StateOver(const char* sprite, const char* action);
    int Event0(float dt); // fade-in
    int Event1(float dt); // fade-out
    int Event2(float dt); // logo
    int Render0();
    int Render1();
    int Render2();

    static const MenuStateTable<SceneLogo> kStates;

    SpriteCollection m_LogoCollection;
    float m_fStateTime = 0;
    int m_nState = STATE_FADE_IN;
};
