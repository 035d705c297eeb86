// The upgrade shop of the campaign: twelve weapon and hull upgrades, each bought up to level 3
// with the player's money, a picture of the submarine with the weapon parts already bought, and
// the ways on to the mission map or back to the main menu. The shop changes the player's record
// in memory only; the next won mission saves it.
//
// States: 2 fade-in -> 0 shop -> 1 fade-out -> the chosen scene. The controls take input in every
// state. The container's children, the last drawn on top: the main page (the item buttons, the
// two ways out and the labels), the ask dialog, the no-money dialog.
#pragma once

#include "engine/core/String.h"
#include "engine/gfx/Font.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuScene.h"
#include "frontend/MenuStates.h"
#include "frontend/UpgradeItems.h"

#include <array>

class Dialog;
class SpriteDialog;
class StaticText;
struct PlayerData;

class SceneUpgrade : public MenuScene {
public:
    static constexpr const char* kShopFile = "data\\UpGrade.gan";
    static constexpr const char* kAskFile = "data\\AskUpgrade.gan";
    static constexpr const char* kMessageFile = "data\\Confirm.gan";
    static constexpr const char* kFontFile = "GXT\\Data\\NewFont.qvf";
    static constexpr const char* kFontPicture = "GXT\\Data\\NewFont_Sky.gif";

    enum State { STATE_SHOP = 0, STATE_FADE_OUT = 1, STATE_FADE_IN = 2 };

    // Control ids: the page or dialog in the high word, the control in the low word. The level
    // labels of items 2 and 3 share their ids with MISSION and EXIT, so events are told apart by
    // their kind too.
    enum Id {
        ID_MAIN_PAGE = 0x10000,
        ID_FIRST_ITEM = 0x10001, // to 0x1000C
        ID_ASK_DIALOG = 0x20001,
        ID_ASK_YES = 0x20002,
        ID_ASK_NO = 0x20003,
        ID_FIRST_LEVEL = 0x30001, // to 0x3000C
        ID_MISSION = 0x30002,
        ID_EXIT = 0x30003,
        ID_MONEY = 0x3000D,
        ID_DESCRIPTION = 0x40001,
        ID_PRICE = 0x40005,
        ID_MISSION_NUMBER = 0x40006,
        ID_NEXT_LEVEL = 0x40007,
        ID_NO_MONEY_DIALOG = 0x50001,
        ID_NO_MONEY_OK = 0x50002,
    };

    // The nine parts of the submarine picture, in the order they are loaded.
    enum Part {
        PART_BODY,
        PART_GUN,
        PART_SPIN,
        PART_EYE,
        PART_MARINESPHERE,
        PART_LASER,
        PART_MISSILE,
        PART_THUNDER,
        PART_TORPEDO,
        kPartCount
    };
    static const char* const kPartFiles[kPartCount];
    // Where the submarine's base point rests; it bobs 3 pixels about it.
    static constexpr float kSubmarineX = 132, kSubmarineY = 146;
    // How long a description stays after the pointer left its item.
    static constexpr float kLingerSeconds = 1.0f;

    SceneUpgrade();
    ~SceneUpgrade() override;
    using MenuScene::Render;

    // Starts the fade-in, loads the four collections, the cursor and the font, builds the page and
    // both dialogs, starts the briefing music when the switch is on and loads the submarine. 1.
    int Load() override;
    // Deletes the controls, clears the collections, stops the music, frees the parts and the
    // cursor. 1.
    int Unload() override;
    int ProcessScene(float dt, int paused) override;
    // The page, the fade of the state, then the cursor. 1.
    int Render() override;
    // The shop's event table, then the container's own. The container's result.
    int OnEvent(int id, int event, intptr_t a, intptr_t b) override;

    // The price of item `index`'s next level for the current player (0 without one).
    int GetPrice(int index) const;
    // Buys item `index`'s next level for the current player when the money covers it.
    void BuyUpgrade(int index);
    void DrawSubmarine();

    int GetState() const { return m_nState; }
    float GetStateTime() const { return m_fStateTime; }
    const String& GetPendingScene() const { return m_PendingScene; }
    int GetHoveredItem() const { return m_nHoveredItem; }
    int GetChosenItem() const { return m_nChosenItem; }
    bool IsHovering() const { return m_bHovering != 0; }
    bool IsLingering() const { return m_bLingering != 0; }
    const String& GetDescription() const { return m_Description; }
    Dialog* GetMainPage() const { return m_pMainPage; }
    SpriteDialog* GetAskDialog() const { return m_pAskDialog; }
    SpriteDialog* GetNoMoneyDialog() const { return m_pNoMoneyDialog; }
    StaticText* GetLevelLabel(int index) const { return m_pLevelLabels[index]; }
    StaticText* GetMoneyLabel() const { return m_pMoneyLabel; }
    StaticText* GetDescriptionLabel() const { return m_pDescriptionLabel; }
    StaticText* GetPriceLabel() const { return m_pPriceLabel; }
    StaticText* GetMissionLabel() const { return m_pMissionLabel; }
    StaticText* GetNextLevelLabel() const { return m_pNextLevelLabel; }

private:
    int Event0(float dt); // shop
    int Event1(float dt); // fade-out
    int Event2(float dt); // fade-in
    int Render0();
    int Render1();
    int Render2();
    static const MenuStateTable<SceneUpgrade> kStates;

    // The steps every state draws first: background, controls, submarine, description, figures.
    void DrawShopPage();
    void DrawDescription(Gf2D& gf);
    void BuildMainPage();
    void BuildAskDialog();
    void BuildNoMoneyDialog();
    // The dialog hidden and the page enabled again.
    void CloseDialog(SpriteDialog* dialog);
    void FadeOutTo(const char* scene);
    void OnItemEvent(int index, int event);
    PlayerData* Player() const;
    static bool IsOwnControl(int id);

    SpriteCollection m_ShopCollection;
    SpriteCollection m_LayoutCollection;
    SpriteCollection m_AskCollection;
    SpriteCollection m_MessageCollection;
    Sprite* m_pBackground = nullptr;
    String m_PendingScene;
    int m_nChosenItem = 0;  // index 0 to 11
    int m_nHoveredItem = 0; // number 1 to 12, 0 before any
    float m_fStateTime = 0;
    float m_fLingerTime = 0;
    Font m_TextFont;
    int m_bHovering = 0;
    int m_bLingering = 0;
    String m_Description;
    Dialog* m_pMainPage = nullptr;
    SpriteDialog* m_pAskDialog = nullptr;
    SpriteDialog* m_pNoMoneyDialog = nullptr;
    std::array<StaticText*, kUpgradeItemCount> m_pLevelLabels{};
    StaticText* m_pMoneyLabel = nullptr;
    StaticText* m_pDescriptionLabel = nullptr;
    StaticText* m_pPriceLabel = nullptr;
    StaticText* m_pMissionLabel = nullptr;
    StaticText* m_pNextLevelLabel = nullptr;
    int m_nState = STATE_FADE_IN;
    std::array<Sprite, kPartCount> m_Parts;
};
