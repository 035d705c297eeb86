// The story between the campaign's chapters ("SCENE_STORY"): play comes here when the next
// mission is 5, 9, 13, 17 or 21. The chapter's picture from "data\Story.gan" fades in, stays as
// long as its animation while a few lines of the chapter's text fade in below it, fades out, and
// the upgrade shop follows. No input ends it early.
//
// States: 0 fade-in ("IN" of "FADE_IN") -> 2 story ("BG" of the chapter's picture sprite) ->
// 1 fade-out ("OUT" of "FADE_OUT") -> "SCENE_UPGRADE". A mission without a chapter shows no
// picture and no text, and its story state ends at once, so the shop still follows.
#pragma once

#include "engine/gfx/Font.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuScene.h"
#include "frontend/MenuStates.h"

class SpriteDialog;

// One chapter of the story: the mission it comes before, its picture sprite, its lines (the
// first drawn at (40, 380), the others at x 30 from y 400 on, 20 apart).
struct StoryChapter {
    static constexpr int kMaxLines = 5;
    static constexpr int kMaxLineLength = 63;
    int mission;
    const char* sprite;
    int lineCount;
    const char* lines[kMaxLines];
};

inline constexpr int kStoryChapterCount = 5;
extern const StoryChapter kStoryChapters[kStoryChapterCount];
// The chapter told before the mission, or null.
const StoryChapter* FindStoryChapter(int mission);

class SceneStory : public MenuScene {
public:
    static constexpr const char* kCollectionFile = "data\\Story.gan";
    static constexpr const char* kFontFile = "GXT\\Data\\NewFont.qvf";
    static constexpr const char* kFontPicture = "GXT\\Data\\NewFont_Red.gif";
    static constexpr const char* kNextScene = "SCENE_UPGRADE";
    static constexpr float kTextFadeSeconds = 2.0f;

    enum State { STATE_FADE_IN = 0, STATE_FADE_OUT = 1, STATE_STORY = 2 };
    enum Id { ID_PICTURE = 0x10001 };

    SceneStory();
    ~SceneStory() override;
    using MenuScene::Render;

    // Starts at the fade-in, loads the collection and the text font, builds the picture. 1.
    int Load() override;
    // Clears the collection, stops the music, deletes the picture. 1.
    int Unload() override;
    // The state time, the (passive) controls, the state's update. 1.
    int ProcessScene(float dt, int paused) override;
    // Black, the picture, then the fade of the state or the text. 1.
    int Render() override;

    // The chapter's picture dialog, framed by its sprite (none without a chapter).
    void BuildPage();
    // The chapter's lines at the opacity of the state time.
    void DrawStoryText();
    // min(state time / 2 s, 1).
    float GetTextOpacity() const;

    int GetState() const { return m_nState; }
    float GetStateTime() const { return m_fStateTime; }
    // The chapter of the player's next mission, or null.
    const StoryChapter* GetChapter() const;

private:
    int Event0(float dt);
    int Event1(float dt);
    int Event2(float dt);
    int Render0();
    int Render1();
    int Render2();
    static const MenuStateTable<SceneStory> kStates;

    SpriteDialog* m_pPicture = nullptr;
    SpriteCollection m_StoryCollection;
    float m_fStateTime = 0;
    Font m_TextFont;
    int m_nState = STATE_FADE_IN;
};
