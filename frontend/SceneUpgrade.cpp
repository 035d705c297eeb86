/*
 * Runs the shop where the player spends money on submarine upgrades before the next mission.
 * Control events arrive in OnEvent, which either updates the hover, opens one of two dialogs,
 * buys, or starts the fade-out; the state functions only advance timers and watch for the end of a
 * fade. Item events and the draw functions share the hover and linger flags, which decide whether
 * a description or the prompt is shown. Load has to fill the sprite collections before the three
 * Build functions run, since these look up sprites and layout layers by name. Prices, levels and
 * money are read from the player data each time, so a purchase shows without further bookkeeping.
 */
#include "frontend/SceneUpgrade.h"

#include "engine/app/GameRun.h"
#include "engine/core/Angles.h"
#include "frontend/MenuControls.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuSound.h"
#include "gui/Dialog.h"
#include "gui/GuiEvents.h"
#include "gui/SpriteDialog.h"
#include "gui/StaticText.h"

#include <string>

namespace {

constexpr int kAlignRightMiddle = 14;
constexpr int kAlignLeftTop = 5;
constexpr int kAlignLeftMiddle = 13;
constexpr int kAlignLeftTopNarrow = 1;
const Vector2 kLevelLabelSize(20, 20);

// The shop's prompt while no item is shown, one line each.
constexpr const char* kPrompt[] = {"Please Select One", "to Upgrade", "Weapon.."};
constexpr int kPromptX = 47;
constexpr int kPromptY[] = {325, 350, 375};

String Decimal(int v) {
    return String(v, 10);
}

// "BUTTON_WEAPON01" .. "BUTTON_WEAPON12" plus the suffix.
std::string ItemSprite(int number, const char* suffix) {
    // Two digits with a leading zero, then the terminator: 7 becomes "07" and 12 becomes "12". The
    // number must lie within 0 to 99, or the first character is no longer a digit.
    const char digits[3] = {static_cast<char>('0' + number / 10),
                            static_cast<char>('0' + number % 10), 0};
    return std::string("BUTTON_WEAPON") + digits + suffix;
}

} // namespace

// The order must match the Part values: Load puts file i into m_Parts[i], and DrawSubmarine picks
// from m_Parts by Part.
const char* const SceneUpgrade::kPartFiles[kPartCount] = {
    "Data\\Sub01BODY.spr",   "Data\\Sub01Gun01.spr",       "Data\\Sub01Spin.spr",
    "Data\\Sub01Eye01.spr",  "Data\\MARINESPHEREPART.spr", "Data\\LASERPART.spr",
    "Data\\MISSILEPART.spr", "Data\\THUNDERPART.spr",      "Data\\TORPEDOPART.spr",
};

// Indexed by m_nState: 0 is the shop, 1 the fade-out, 2 the fade-in. Load starts at the last
// entry.
const MenuStateTable<SceneUpgrade> SceneUpgrade::kStates = {
    {&SceneUpgrade::Event0, &SceneUpgrade::Event1, &SceneUpgrade::Event2},
    {&SceneUpgrade::Render0, &SceneUpgrade::Render1, &SceneUpgrade::Render2},
};

SceneUpgrade::SceneUpgrade() = default;

SceneUpgrade::~SceneUpgrade() = default;

// The result points into the game run, so purchases change the campaign's own data. It is null
// without a run, and each caller checks for that.
PlayerData* SceneUpgrade::Player() const {
    GameRun* run = GetGameRun();
    return run ? &run->m_PlayerData : nullptr;
}

int SceneUpgrade::GetPrice(int index) const {
    const PlayerData* data = Player();
    return data ? UpgradePrice(*data, index) : 0;
}

void SceneUpgrade::BuyUpgrade(int index) {
    // The leading :: selects the free function; inside the class the plain name would find this
    // member instead. No money or level is checked here, because OnItemEvent does so before it
    // opens the question.
    if (PlayerData* data = Player()) ::BuyUpgrade(*data, index);
}

// --- Life cycle -------------------------------------------------------------------------------

int SceneUpgrade::Load() {
    // Every hover, choice and timer value is reset, so a second visit to the shop does not begin
    // with the previous visit's description or pending scene.
    m_nState = STATE_FADE_IN;
    m_nHoveredItem = 0;
    m_nChosenItem = 0;
    m_fStateTime = 0;
    m_fLingerTime = 0;
    m_bHovering = 0;
    m_bLingering = 0;
    m_Description.Empty();
    m_PendingScene.Empty();
    m_Cursor.m_vMousePos = Vector2(0, 0);

    Framework* fw = GetFramework();
    ImageCache* cache = fw ? &fw->m_ImageCache : nullptr;
    for (SpriteCollection* c :
         {&m_ShopCollection, &m_LayoutCollection, &m_AskCollection, &m_MessageCollection})
        c->SetImageCache(cache);
    // A collection that does not load is logged and stays empty; what it lacks draws nothing.
    m_ShopCollection.LoadFromFile(kShopFile);
    m_pBackground = m_ShopCollection.FindSprite("BG");
    // The shop file is loaded into two collections: this one supplies the layout and the page's
    // buttons, the other the background, the fades and the pop-up.
    m_LayoutCollection.LoadFromFile(kShopFile);
    m_AskCollection.LoadFromFile(kAskFile);
    m_MessageCollection.LoadFromFile(kMessageFile);
    LoadCursor();
    m_TextFont.LoadFromFile(kFontFile);
    m_TextFont.LoadImage(kFontPicture);

    BuildMainPage();
    BuildAskDialog();
    BuildNoMoneyDialog();
    m_Cursor.m_nAction = MenuCursor::kArrow;
    PlayMenuMusic(GetGameRun(), MUSIC_STAGE_DESCRIPTION);
    for (int i = 0; i < kPartCount; ++i) {
        m_Parts[static_cast<size_t>(i)].SetImageCache(cache);
        m_Parts[static_cast<size_t>(i)].LoadFromFile(kPartFiles[i]);
    }
    return 1;
}

void SceneUpgrade::BuildMainPage() {
    m_pMainPage = AddPageDialog(*this, m_AskCollection, ID_MAIN_PAGE, "DIALOG_EMPTY");
    // The label pointers are cleared before the page is tested, so if there is no page they are
    // all null and the draw functions skip them.
    m_pLevelLabels.fill(nullptr);
    m_pMoneyLabel = m_pDescriptionLabel = m_pPriceLabel = m_pMissionLabel = nullptr;
    m_pNextLevelLabel = nullptr;
    if (!m_pMainPage) return;
    Dialog& page = *m_pMainPage;
    const Sprite* layout = m_LayoutCollection.FindSprite("BG_POS");
    AddSpriteButton(page, m_LayoutCollection, ID_MISSION, "BUTTON_MISSION_NORMAL",
                    "BUTTON_MISSION_ON", "BUTTON_MISSION_PRESS", LayoutLayer(layout, "POS", 12));
    AddSpriteButton(page, m_LayoutCollection, ID_EXIT, "BUTTON_EXIT_NORMAL", "BUTTON_EXIT_ON",
                    "BUTTON_EXIT_PRESS", LayoutLayer(layout, "POS", 13));
    // Item i takes layer i of the layout and control id ID_FIRST_ITEM + i, while its sprite names
    // count from 1: i = 0 uses the "BUTTON_WEAPON01" sprites. OnEvent relies on these consecutive
    // ids to get the index back.
    for (int i = 0; i < kUpgradeItemCount; ++i) {
        const int number = i + 1;
        AddSpriteButton(page, m_LayoutCollection, ID_FIRST_ITEM + i,
                        ItemSprite(number, "_NORMAL").c_str(), ItemSprite(number, "_ON").c_str(),
                        ItemSprite(number, "_PRESS").c_str(), LayoutLayer(layout, "POS", i));
        m_pLevelLabels[static_cast<size_t>(i)] =
            AddStaticText(page, ID_FIRST_LEVEL + i, kUpgradeItems[i].levelLabel, kLevelLabelSize,
                          "0", GUIALIGN_CENTER);
    }
    const PlayerData* data = Player();
    m_pMoneyLabel = AddStaticText(page, ID_MONEY, Vector2(410, 442), Vector2(100, 15),
                                  data ? String(static_cast<unsigned>(data->m_nMoney), 10) : "0",
                                  kAlignRightMiddle);
    m_pDescriptionLabel =
        AddStaticText(page, ID_DESCRIPTION, Vector2(47, 325), Vector2(150, 150), "", kAlignLeftTop);
    m_pPriceLabel =
        AddStaticText(page, ID_PRICE, Vector2(117, 432), Vector2(80, 25), "", kAlignRightMiddle);
    // The mission number is written once here; unlike the money and the levels, it is not
    // refreshed while drawing, as nothing in the shop changes it.
    m_pMissionLabel = AddStaticText(page, ID_MISSION_NUMBER, Vector2(105, 301), Vector2(80, 25),
                                    Decimal(data ? data->m_nMission : 0), kAlignLeftMiddle);
    m_pNextLevelLabel = AddStaticText(page, ID_NEXT_LEVEL, Vector2(37, 434), Vector2(100, 30), "",
                                      kAlignLeftTopNarrow);
}

// Layer 2 of the layout action places the dialog itself, layers 0 and 1 its Yes and No buttons.
// OnItemEvent shows the dialog and CloseDialog hides it again.
void SceneUpgrade::BuildAskDialog() {
    const SpriteAction* layout = ActionOf(m_AskCollection.FindSprite("BG"), 0);
    m_pAskDialog = AddSpriteDialog(*this, m_AskCollection, ID_ASK_DIALOG, "BAKGROUD",
                                   LayerOf(layout, 2), 0, 0);
    if (!m_pAskDialog) return;
    AddSpriteButton(*m_pAskDialog, m_AskCollection, ID_ASK_YES, "YES_NORMAL", "YES_ON", "YES_PRESS",
                    LayerOf(layout, 0));
    AddSpriteButton(*m_pAskDialog, m_AskCollection, ID_ASK_NO, "NO_NORMAL", "NO_ON", "NO_PRESS",
                    LayerOf(layout, 1));
}

void SceneUpgrade::BuildNoMoneyDialog() {
    const Sprite* layout = m_MessageCollection.FindSprite("MONEY_POS");
    m_pNoMoneyDialog = AddSpriteDialog(*this, m_MessageCollection, ID_NO_MONEY_DIALOG, "NOMONEY",
                                       LayoutLayer(layout, "POS", 2), 0, 0);
    if (!m_pNoMoneyDialog) return;
    AddSpriteButton(*m_pNoMoneyDialog, m_MessageCollection, ID_NO_MONEY_OK, "OK_MONEY_NORMAL",
                    "OK_MONEY_ON", "OK_MONEY_PRESS", LayoutLayer(layout, "POS", 0));
}

int SceneUpgrade::Unload() {
    // Deleting the children destroys the page, both dialogs and the labels, so the pointers to
    // them are reset straight after.
    DeleteAllChildren();
    m_pMainPage = nullptr;
    m_pAskDialog = m_pNoMoneyDialog = nullptr;
    m_pLevelLabels.fill(nullptr);
    m_pMoneyLabel = m_pDescriptionLabel = m_pPriceLabel = m_pMissionLabel = nullptr;
    m_pNextLevelLabel = nullptr;
    for (SpriteCollection* c :
         {&m_ShopCollection, &m_LayoutCollection, &m_AskCollection, &m_MessageCollection})
        c->Clear();
    // This pointed to a sprite inside m_ShopCollection, which has just been cleared.
    m_pBackground = nullptr;
    StopMenuMusic(GetGameRun(), MUSIC_STAGE_DESCRIPTION);
    for (Sprite& part : m_Parts) part.Clear();
    UnloadCursor();
    return 1;
}

// --- Frames -----------------------------------------------------------------------------------

int SceneUpgrade::ProcessScene(float dt, int paused) {
    // A pause returns before the clock moves, so fades, background and submarine all stand still
    // with it.
    if (paused) return 1;
    m_fStateTime += dt;
    ProcessControls(dt); // the events may already change the state
    ReadMouse();
    // If a click in ProcessControls called FadeOutTo, this already runs the fade-out's update in
    // the same frame, with the state time at 0.
    return RunStateUpdate(*this, kStates, m_nState, dt);
}

// Keeps the last description up for kLingerSeconds after the pointer leaves an item. Entering
// another item does not cancel the timer, which does no harm: DrawDescription shows the text while
// either flag is set.
int SceneUpgrade::Event0(float dt) {
    if (m_bLingering) {
        m_fLingerTime += dt;
        if (m_fLingerTime >= kLingerSeconds) m_bLingering = 0;
    }
    return 1;
}

// The target was stored by FadeOutTo; handing it over only now lets the fade finish before the
// scene changes.
int SceneUpgrade::Event1(float) {
    if (TimedStateEnds(FindSpriteAction(m_ShopCollection, "FADE_OUT", "0"), m_fStateTime))
        m_NextScene = m_PendingScene;
    return 1;
}

// The clock is not reset here because the background and the submarine's bobbing are driven by it
// too; a reset would make both jump as the shop opens.
int SceneUpgrade::Event2(float) {
    if (TimedStateEnds(FindSpriteAction(m_ShopCollection, "FADE_IN", "0"), m_fStateTime))
        m_nState = STATE_SHOP; // the state time runs on
    return 1;
}

int SceneUpgrade::Render() {
    RunStateRender(*this, kStates, m_nState);
    // The cursor is drawn last, so it stays above the page, the dialogs and the fades.
    DrawCursor(m_fStateTime);
    return 1;
}

int SceneUpgrade::Render0() {
    DrawShopPage();
    return 1;
}

int SceneUpgrade::Render1() {
    DrawShopPage();
    if (Framework* fw = GetFramework())
        DrawScreenAction(fw->m_Gf2D, FindSpriteAction(m_ShopCollection, "FADE_OUT", "0"),
                         m_fStateTime);
    return 1;
}

int SceneUpgrade::Render2() {
    DrawShopPage();
    if (Framework* fw = GetFramework())
        DrawScreenAction(fw->m_Gf2D, FindSpriteAction(m_ShopCollection, "FADE_IN", "0"),
                         m_fStateTime);
    return 1;
}

// Draws back to front: background, controls, submarine, then the prompt or the pop-up. The
// background runs at a third of the clock, so at a state time of 3 s it shows its animation at 1
// s. Without player data the labels keep their earlier text.
void SceneUpgrade::DrawShopPage() {
    Framework* fw = GetFramework();
    if (!fw) return;
    Gf2D& gf = fw->m_Gf2D;
    gf.Clear(COLOR_BLACK);
    DrawScreenSprite(gf, m_pBackground, m_fStateTime / 3);
    DrawControls();
    DrawSubmarine();
    DrawDescription(gf);
    // The figures set here show from the next frame.
    const PlayerData* data = Player();
    if (!data) return;
    for (int i = 0; i < kUpgradeItemCount; ++i)
        if (StaticText* label = m_pLevelLabels[static_cast<size_t>(i)])
            label->SetText(Decimal(data->m_UpgradeLevel[i]));
    if (m_pMoneyLabel) m_pMoneyLabel->SetText(String(static_cast<unsigned>(data->m_nMoney), 10));
}

// There are three cases. With neither flag set, the prompt is drawn and the labels emptied; while
// lingering, the labels are filled but no pop-up appears; while hovering, both are shown. The
// prompt and the description label start at the same place, so only one of them may have text.
void SceneUpgrade::DrawDescription(Gf2D& gf) {
    if (!m_bHovering && !m_bLingering) {
        for (size_t i = 0; i < std::size(kPrompt); ++i)
            m_TextFont.DrawText(gf, kPromptX, kPromptY[i], kPrompt[i], COLOR_WHITE, 0);
        for (StaticText* label : {m_pDescriptionLabel, m_pNextLevelLabel, m_pPriceLabel})
            if (label) label->SetText("");
        return;
    }
    if (m_pDescriptionLabel) m_pDescriptionLabel->SetText(m_Description);
    if (m_pNextLevelLabel) m_pNextLevelLabel->SetText("Next Level:");
    const PlayerData* data = Player();
    // m_nHoveredItem counts from 1, with 0 for no item yet, so the range is checked before 1 is
    // subtracted to index the levels: item 3 reads level 2 of the array.
    if (m_pPriceLabel && data && m_nHoveredItem >= 1 && m_nHoveredItem <= kUpgradeItemCount) {
        const int index = m_nHoveredItem - 1;
        m_pPriceLabel->SetText(data->m_UpgradeLevel[index] >= kMaxUpgradeLevel
                                   ? String("MAXED")
                                   : Decimal(GetPrice(index)));
    }
    if (!m_bHovering) return;
    // The pop-up hangs above and to the left of the pointer, or below it near the top.
    const SpriteAction* popUp = FindSpriteAction(m_ShopCollection, "POP_UP", "0");
    Rect b;
    if (!ActionBounds(popUp, b, m_fStateTime)) return;
    const float w = static_cast<float>(b.GetWidth()), h = static_cast<float>(b.GetHeight());
    const Vector2& mouse = m_Cursor.m_vMousePos;
    // With a pop-up 80 high, a pointer at y 100 puts its top at 20; at y 60 the top would be -20,
    // so it starts at 60 instead.
    const float y = mouse.y - h > 0 ? mouse.y - h : mouse.y;
    popUp->Render(gf, Vector2(mouse.x - w, y), m_fStateTime);
}

void SceneUpgrade::DrawSubmarine() {
    Framework* fw = GetFramework();
    const PlayerData* data = Player();
    if (!fw || !data) return;
    Gf2D& gf = fw->m_Gf2D;
    // The boat bobs 3 pixels up and down. At 250 degrees per second a full swing takes 360 / 250 =
    // 1.44 s, and the first peak offset of +3 comes at 0.36 s.
    const Vector2 base(kSubmarineX, kSubmarineY + 3 * SinDeg(250 * m_fStateTime));
    auto level = [&](int item) { return data->m_UpgradeLevel[item - 1]; };
    struct Step {
        Part part;
        float dx, dy;
        bool atStateTime;
        int item; // drawn only when this item's level is above 0; 0 for always
    };
    // The order is the drawing order, so later parts cover earlier ones. Offsets are relative to
    // the bobbing base, which makes all parts move together. Parts with atStateTime false are held
    // at time 0 of their animation.
    static const Step kSteps[] = {
        {PART_BODY, 0, 0, true, 0},
        {PART_EYE, 24, -1, true, 0},
        {PART_TORPEDO, 0, 15, true, UPG_TORPEDO},
        {PART_MISSILE, 0, -16, true, UPG_HOMINGMISSILE},
        {PART_SPIN, -23, 2, true, 0},
        {PART_GUN, 0, 7, false, 0},
        {PART_LASER, 0, 7, false, UPG_LASER},
        {PART_THUNDER, 0, 7, false, UPG_LIGHTINGLASER},
        {PART_MARINESPHERE, 0, 7, false, UPG_MARINESPHERE},
    };
    for (const Step& s : kSteps) {
        // Item numbers start at 1, and level subtracts 1. Testing for 0 first keeps the parts
        // without an item from reading the array at -1.
        if (s.item && level(s.item) <= 0) continue;
        m_Parts[static_cast<size_t>(s.part)].Render(gf, 0, Vector2(base.x + s.dx, base.y + s.dy),
                                                    s.atStateTime ? m_fStateTime : 0.0f);
    }
}

// --- Events -----------------------------------------------------------------------------------

bool SceneUpgrade::IsOwnControl(int id) {
    // True for the item buttons, whose ids are consecutive, and for the five other buttons; labels
    // and dialogs give false. A new button needs its id added here for OnEvent to report it to
    // NoteControlEvent as the scene's own.
    if (id >= ID_FIRST_ITEM && id < ID_FIRST_ITEM + kUpgradeItemCount) return true;
    switch (id) {
    case ID_ASK_YES:
    case ID_ASK_NO:
    case ID_NO_MONEY_OK:
    case ID_MISSION:
    case ID_EXIT:
        return true;
    default:
        return false;
    }
}

// Undoes what OnItemEvent did when it opened a dialog. The page is enabled even if the dialog is
// null.
void SceneUpgrade::CloseDialog(SpriteDialog* dialog) {
    if (dialog) dialog->SetVisible(0);
    if (m_pMainPage) m_pMainPage->SetEnabled(1);
}

// The clock restarts so that the fade plays from its beginning; the background and the bobbing
// start over with it. m_NextScene stays untouched until Event1 sees the fade end.
void SceneUpgrade::FadeOutTo(const char* scene) {
    m_PendingScene = scene;
    m_fStateTime = 0;
    m_nState = STATE_FADE_OUT;
}

// The index counts from 0, m_nHoveredItem from 1. Moving from index 2 to index 3 may deliver ENTER
// for 3 first, setting m_nHoveredItem to 4; the LEAVE for 2 then compares 4 with 3 and is ignored,
// so the new description stays.
void SceneUpgrade::OnItemEvent(int index, int event) {
    if (event == GUIEVENT_ENTER) {
        m_nHoveredItem = index + 1;
        m_Description = kUpgradeItems[index].description;
        m_bHovering = 1;
        return;
    }
    if (event == GUIEVENT_LEAVE) {
        // Children are processed last to first, so a neighbour's ENTER may come before this
        // LEAVE in the same frame: only the item being left stops the hover.
        if (m_nHoveredItem != index + 1) return;
        m_bLingering = 1;
        m_fLingerTime = 0;
        m_bHovering = 0;
        return;
    }
    if (event != GUIEVENT_BUTTON_CLICK) return;
    const PlayerData* data = Player();
    if (!data) return;
    // This comes before the price is looked at, so a fully upgraded item only gives the refusal
    // sound: no dialog opens and the page stays enabled.
    if (data->m_UpgradeLevel[index] >= kMaxUpgradeLevel) {
        PlayInterfaceSound(GetGameRun(), UISOUND_REFUSED);
        return;
    }
    PlayClick();
    // The choice is kept apart from m_nHoveredItem, which follows the pointer; the later Yes must
    // buy the item that was clicked.
    m_nChosenItem = index;
    if (m_pMainPage) m_pMainPage->SetEnabled(0);
    // Money equal to the price is enough: 500 against a price of 500 opens the question, 499 the
    // no-money message.
    SpriteDialog* dialog = data->m_nMoney >= GetPrice(index) ? m_pAskDialog : m_pNoMoneyDialog;
    if (dialog) dialog->SetVisible(1);
}

// Item ids are handled first and for all event kinds, because hovering matters there; the other
// buttons react to clicks alone. Every event, handled or not, is then passed on to MenuScene.
int SceneUpgrade::OnEvent(int id, int event, intptr_t a, intptr_t b) {
    NoteControlEvent(id, event, IsOwnControl(id));
    if (id >= ID_FIRST_ITEM && id < ID_FIRST_ITEM + kUpgradeItemCount) {
        OnItemEvent(id - ID_FIRST_ITEM, event);
    } else if (event == GUIEVENT_BUTTON_CLICK) {
        // The level labels of items 2 and 3 share MISSION's and EXIT's ids; they never click.
        switch (id) {
        case ID_ASK_YES:
            PlayClick();
            BuyUpgrade(m_nChosenItem);
            CloseDialog(m_pAskDialog);
            break;
        case ID_ASK_NO:
            PlayClick();
            CloseDialog(m_pAskDialog);
            break;
        case ID_NO_MONEY_OK:
            PlayClick();
            CloseDialog(m_pNoMoneyDialog);
            break;
        case ID_MISSION:
            PlayClick();
            FadeOutTo("SCENE_SELECTEDSTATE");
            break;
        case ID_EXIT:
            PlayClick();
            FadeOutTo("SCENE_MAIN_MENU");
            break;
        default:
            break;
        }
    }
    return MenuScene::OnEvent(id, event, a, b);
}
