/*
 * Shows one chapter of story text over its picture and then moves on to the shop. A static table
 * ties chapters to mission numbers, and GetChapter looks the current mission up again wherever a
 * chapter is needed, so no chapter pointer is stored. ProcessScene advances one clock,
 * m_fStateTime, and runs the update of the current state; Render draws from the same clock, so the
 * picture, the fades and the text opacity stay in step. Load must fill the collection before
 * BuildPage, which searches it by sprite name.
 */
#include "frontend/SceneStory.h"

#include "engine/app/GameRun.h"
#include "engine/core/Log.h"
#include "frontend/MenuControls.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "frontend/ScrollingTextPage.h"
#include "gui/SpriteDialog.h"

#include <algorithm>

// The story of the campaign, one chapter before each fifth of it. Lines of at most 63 characters.
const StoryChapter kStoryChapters[kStoryChapterCount] = {
    {5,
     "BG_STORY1",
     4,
     {"Chapter One: The Trench Listens",
      "Four patrols lost on the reef have taught the machines a name:",
      "the yellow boat. Their listening shells now sweep the lanes",
      "for her sound, and a hunting fleet gathers in the deep."}},
    {9,
     "BG_STORY2",
     4,
     {"Chapter Two: The Burning Vents",
      "The fleet's guns are forged in a cave of living volcanic vents,",
      "its ledges held by crawlers and floor batteries. Break the",
      "guard, and the forges below will go cold for good."}},
    {13,
     "BG_STORY3",
     5,
     {"Chapter Three: The Cold North", "The forges are silent. The wake of the supply boats leads",
      "north, under a roof of ice where the water bites like iron.",
      "Few machines patrol these dark lanes, but the ones that do",
      "lie still in the ice and wait for a hull that strays too near."}},
    {17,
     "BG_STORY4",
     4,
     {"Chapter Four: The Iron Citadel",
      "Beyond the ice the trench opens, and in it the citadel where",
      "the master of the machines plans the drowning of the last",
      "towns. Strike before its great engines finish the work."}},
    {21,
     "BG_STORY5",
     5,
     {"Chapter Five: The Leviathan", "The citadel has fallen, its halls flooded and dark. But in",
      "its ruins lay a ship larger than any harbour of the old coast,",
      "its reactors already waking. If it rises, the tide rises with",
      "it. One last dive, pilot: find it, and send it to the bottom."}},
};

// Only an exact mission number matches: 9 gives the second entry, 10 gives null. The pointer leads
// into the constant table, so it stays valid and callers must not free it.
const StoryChapter* FindStoryChapter(int mission) {
    for (const StoryChapter& c : kStoryChapters)
        if (c.mission == mission) return &c;
    return nullptr;
}

namespace {

// Where the lines are drawn: the first a little to the right, as a heading.
const Point kFirstLine(40, 380);
constexpr int kLineX = 30;
constexpr int kSecondLineY = 400;
constexpr int kLineGap = 20;

} // namespace

// Both rows are indexed by m_nState, so their order must follow the State values: entry 1 is the
// fade-out and entry 2 the story, although the story plays first.
const MenuStateTable<SceneStory> SceneStory::kStates = {
    {&SceneStory::Event0, &SceneStory::Event1, &SceneStory::Event2},
    {&SceneStory::Render0, &SceneStory::Render1, &SceneStory::Render2},
};

SceneStory::SceneStory() = default;

SceneStory::~SceneStory() = default;

// Null has two causes, no game run or a mission without a chapter, and callers treat both alike.
const StoryChapter* SceneStory::GetChapter() const {
    const GameRun* run = GetGameRun();
    return run ? FindStoryChapter(run->m_PlayerData.m_nMission) : nullptr;
}

int SceneStory::Load() {
    m_nState = STATE_FADE_IN;
    m_fStateTime = 0;
    Framework* fw = GetFramework();
    m_StoryCollection.SetImageCache(fw ? &fw->m_ImageCache : nullptr);
    m_StoryCollection.LoadFromFile(kCollectionFile); // a failure is logged; nothing drawn then
    LoadPageFont(m_TextFont, kFontFile, kFontPicture);
    BuildPage();
    // The game's fifth piece of music, meant for the story and the ending, was never made: they
    // play the opening theme rather than nothing.
    PlayMenuMusic(GetGameRun(), MUSIC_OPENING);
    // A missing game run is not logged here, because there would be no mission number to report.
    if (const GameRun* run = GetGameRun(); run && !GetChapter())
        WriteLog(String("No story before mission ") + String(run->m_PlayerData.m_nMission, 10) +
                 ", going on to the shop");
    return 1;
}

// Without a chapter the sprite search is skipped and the frame stays null, as it does when the
// collection lacks the sprite.
void SceneStory::BuildPage() {
    const StoryChapter* chapter = GetChapter();
    Sprite* frame = chapter ? m_StoryCollection.FindSprite(chapter->sprite) : nullptr;
    m_pPicture =
        AddSpriteDialog(*this, ID_PICTURE, frame,
                        LayoutLayer(m_StoryCollection, "DIALOGSTD_POS", "BACKGROUND_POS", 0), 1, 0);
}

int SceneStory::Unload() {
    m_StoryCollection.Clear();
    StopMenuMusic(GetGameRun(), MUSIC_OPENING);
    DeleteAllChildren();
    // DeleteAllChildren has just destroyed the dialog, so the pointer is dropped with it.
    m_pPicture = nullptr;
    return 1;
}

int SceneStory::ProcessScene(float dt, int paused) {
    // The clock advances before the pause check, so drawing moves on during a pause while controls
    // and state changes wait.
    m_fStateTime += dt;
    if (paused) return 1;
    ProcessControls(dt);
    return RunStateUpdate(*this, kStates, m_nState, dt);
}

int SceneStory::Event0(float) {
    if (EndTimedState(FindSpriteAction(m_StoryCollection, "FADE_IN", "IN"), m_fStateTime))
        m_nState = STATE_STORY;
    return 1;
}

int SceneStory::Event2(float) {
    // A mission without a chapter has no picture to wait for: its story ends at once.
    const StoryChapter* chapter = GetChapter();
    const SpriteAction* picture =
        chapter ? FindSpriteAction(m_StoryCollection, chapter->sprite, "BG") : nullptr;
    if (EndTimedState(picture, m_fStateTime)) m_nState = STATE_FADE_OUT;
    return 1;
}

// The state stays at fade-out after the next scene is named; nothing here returns to an earlier
// state.
int SceneStory::Event1(float) {
    if (EndTimedState(FindSpriteAction(m_StoryCollection, "FADE_OUT", "OUT"), m_fStateTime))
        m_NextScene = kNextScene;
    return 1;
}

int SceneStory::Render() {
    return RunStateRender(*this, kStates, m_nState);
}

int SceneStory::Render0() {
    RenderSceneGui(m_StoryCollection.FindSprite("FADE_IN"), m_fStateTime);
    return 1;
}

int SceneStory::Render1() {
    RenderSceneGui(m_StoryCollection.FindSprite("FADE_OUT"), m_fStateTime);
    return 1;
}

int SceneStory::Render2() {
    RenderSceneGui();
    // The text is drawn after the dialogs, so it lies over the picture.
    DrawStoryText();
    return 1;
}

// With a fade of 2 s, a state time of 0.5 s gives 0.25 and 1 s gives 0.5; from 2 s on the result
// is held at 1. There is no lower clamp, so the state time must not be negative.
float SceneStory::GetTextOpacity() const {
    return std::min(m_fStateTime / kTextFadeSeconds, 1.0f);
}

void SceneStory::DrawStoryText() {
    Framework* fw = GetFramework();
    const StoryChapter* chapter = GetChapter();
    if (!fw || !chapter) return;
    const float opacity = GetTextOpacity();
    for (int i = 0; i < chapter->lineCount; ++i) {
        const int x = i == 0 ? kFirstLine.x : kLineX;
        const int y = i == 0 ? kFirstLine.y : kSecondLineY + (i - 1) * kLineGap;
        m_TextFont.DrawText(fw->m_Gf2D, x, y, chapter->lines[i], COLOR_WHITE, 1, opacity);
    }
}
