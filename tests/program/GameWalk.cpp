/*
 * Finds where a walk must click and how long it must wait, by loading the sprite collections and
 * adding layout rectangles to button sizes. ReadMenuLayout and ReadPageLayout each build their own
 * Collections and pass corners and layers to Middle, which yields one screen point. The collection
 * paths are relative, so a folder filled by PrepareGameFolder has to be the working folder before
 * either reader runs. The results are plain numbers and stay valid after the collections are gone.
 */
#include "tests/program/GameWalk.h"

#include "engine/core/Rect.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuStates.h"
#include "gui/Window.h"
#include "tests/support/GeneratedSet.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace walk {
namespace fs = std::filesystem;

// Returns the root of the set, not the path of the file. The empty check comes first because an
// empty root joined with the file would give a relative path, looked up in the working folder.
fs::path GeneratedData(const std::string& file) {
    const fs::path set = test::GeneratedSet();
    return !set.empty() && fs::exists(set / file) ? set : fs::path();
}

void PrepareGameFolder(const fs::path& data, const fs::path& to) {
    test::Mirror(data, to);
    // This also creates "profile" itself, which the stream below needs: opening a file for writing
    // creates no folders.
    fs::create_directories(to / "profile" / kPlayer);
    const std::string name = kPlayer;
    // The name is stored as a four-byte length, low byte first, then its letters without a
    // terminator: "Tester" gives 6, 0, 0, 0 and six letters. Only the low byte is filled in, so
    // kPlayer must stay short.
    std::string bytes(4, '\0');
    bytes[0] = static_cast<char>(name.size());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a caller can read it.
    std::ofstream(to / "profile" / "nplay.dat", std::ios::binary) << bytes << name;
}

Point MiddleOf(const Window& w) {
    // Half the size is a point in the window's own coordinates; LocalToGlobal turns it into a
    // screen point, and the casts below drop the fraction.
    const Vector2 p = w.LocalToGlobal(w.GetSize() * 0.5f);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // Copying from an empty file sets the fail bit of s, not of in, so an empty file gives an
    // empty string and stays distinct from one that could not be opened.
    return in ? s.str() : std::string("(none)");
}

namespace {

// A null action name picks the sprite's first action by index. An action that is not found counts
// as 0 seconds.
float Length(const SpriteCollection& c, const char* sprite, const char* action) {
    const SpriteAction* a =
        action ? FindSpriteAction(c, sprite, action) : ActionOf(c.FindSprite(sprite), 0);
    return a ? a->GetDuration() : 0.0f;
}

// The middle of a button placed at `corner` plus its layout layer, sized by its normal sprite.
bool Middle(const Vector2& corner, const SpriteObj* layout, const Sprite* normal, Point& out) {
    Rect place, size;
    // On failure out keeps its old value. The size comes from the button's own sprite because the
    // layout layer supplies only the position.
    if (!LayerBounds(layout, place) || !LayerBounds(LayoutLayer(normal, 0, 0), size)) return false;
    // With a corner at (100, 50), a layer at (20, 10) and a sprite of 80 by 30, the point is (100
    // + 20 + 40, 50 + 10 + 15) = (160, 75).
    out = Point(static_cast<int>(corner.x) + place.GetLeft() + size.GetWidth() / 2,
                static_cast<int>(corner.y) + place.GetTop() + size.GetHeight() / 2);
    return true;
}

// The collections a walk reads, with their pictures (sizes come from them).
struct Collections {
    Collections() {
        for (const auto& [c, file] : Files()) {
            c->SetImageCache(&cache);
            c->LoadFromFile(file);
        }
    }
    ~Collections() {
        // This runs before the members are destroyed, while the cache still exists to take the
        // pictures.
        for (const auto& [c, file] : Files()) c->Clear(); // the pictures go back
    }
    // The constructor and destructor both go through this list, so a new collection needs a member
    // and a row here to be loaded and cleared.
    std::vector<std::pair<SpriteCollection*, const char*>> Files() {
        return {{&logo, "data\\Logo.gan"},
                {&menu, "data\\mainmenu.gan"},
                {&option, "data\\Option.gan"},
                {&mode, "data\\PlayMode.gan"},
                {&resume, "data\\Continue.gan"},
                {&help, "data\\Help.gan"},
                {&high, "data\\high.gan"},
                {&confirm, "data\\Confirm.gan"},
                {&profiles, "data\\SelectProfile.gan"},
                {&shop, "data\\UpGrade.gan"},
                {&pause, "data\\Pause.gan"}};
    }
    // Declared before the collections so that it is destroyed after them; keep this order.
    ImageCache cache;
    SpriteCollection logo, menu, option, mode, resume, help, high, confirm, profiles, shop, pause;
};

// The top-left corner of a layout layer.
Vector2 Corner(const SpriteObj* layer) {
    Rect r;
    LayerBounds(layer, r);
    return Vector2(static_cast<float>(r.GetLeft()), static_cast<float>(r.GetTop()));
}

} // namespace

// The points are filled in one by one and the first failure stops the rest, so out is complete
// only when this returns true.
bool ReadMenuLayout(MenuLayout& out) {
    Collections all;
    const SpriteCollection& logo = all.logo;
    const SpriteCollection& menu = all.menu;
    const SpriteCollection& option = all.option;
    out.logoSeconds =
        Length(logo, "FADE_IN", "IN") + Length(logo, "LOGO", "0") + Length(logo, "FADE_OUT", "OUT");
    out.menuOpens = Length(menu, "FADE_IN", nullptr) + Length(menu, "FADE_DOWN", nullptr);
    out.menuCloses = Length(menu, "FADE_OUT", nullptr);

    const Vector2 screen(0, 0);
    const Sprite* modes = all.mode.FindSprite("BG_POS");
    // Layer 5 gives the dialog's corner; the button layers 0, 1 and 3 of the same action are
    // offsets from it.
    const Vector2 modeDialog = Corner(LayoutLayer(modes, "POS", 5));
    const Sprite* resume = all.resume.FindSprite("DIALOG");
    const Vector2 resumeDialog = Corner(LastLayer(ActionOf(resume, 1)));
    // Here each button has an action of its own, 0 for continue and 1 for new game, with its place
    // in layer 0.
    const Sprite* resumeAt = all.resume.FindSprite("POSITION");
    // A button of the main page by its layer of "POS" of "MENU".
    const auto page = [&](int layer, const char* normal, Point& at) {
        // The main page's layers are already in screen coordinates, hence the zero corner.
        return Middle(screen, LayoutLayer(menu, "MENU", "POS", layer), menu.FindSprite(normal), at);
    };
    const bool menuButtons = page(5, "BUTTON_PLAY_MODE1_NORMAL", out.play) &&
                             page(0, "BUTTON_HIGH_SCORE_NORMAL", out.highScores) &&
                             page(4, "BUTTON_CREDIT_NORMAL", out.credits) &&
                             page(2, "BUTTON_CHANGE_NORMAL", out.changePlayer) &&
                             Middle(modeDialog, LayoutLayer(modes, "POS", 0),
                                    all.mode.FindSprite("NEWGAME_NORMAL"), out.newGame) &&
                             Middle(modeDialog, LayoutLayer(modes, "POS", 1),
                                    all.mode.FindSprite("SURVIVAL_NORMAL"), out.survival) &&
                             Middle(modeDialog, LayoutLayer(modes, "POS", 3),
                                    all.mode.FindSprite("HELP_NORMAL"), out.help) &&
                             Middle(resumeDialog, LayoutLayer(resumeAt, 0, 0),
                                    all.resume.FindSprite("NORMAL_CONTINUE"), out.resume) &&
                             Middle(resumeDialog, LayoutLayer(resumeAt, 1, 0),
                                    all.resume.FindSprite("NORMAL_NEWGAME"), out.newCampaign);
    Vector2 exitDialog;
    Rect optionFrame;
    const Sprite* small = menu.FindSprite("DIALOG_SMALL_POS");
    const Sprite* positions = option.FindSprite("POSITION");
    // The order of this chain matters: ActionCorner fills exitDialog and LayerBounds fills
    // optionFrame before the Middle calls that use them as corners.
    return menuButtons &&
           Middle(screen, LayoutLayer(menu, "MENU", "POS", 3),
                  menu.FindSprite("BUTTON_EXIT_NORMAL"), out.exit) &&
           Middle(screen, LayoutLayer(menu, "MENU", "POS", 1),
                  menu.FindSprite("BUTTON_OPTION_NORMAL"), out.options) &&
           ActionCorner(ActionOf(small, "DLG_POS"), exitDialog) &&
           Middle(exitDialog, LayoutLayer(small, "POS", 0), menu.FindSprite("BUTTON_YES_NORMAL"),
                  out.yes) &&
           LayerBounds(LayoutLayer(SpriteAt(option, 13), 1, 0), optionFrame) &&
           Middle(Vector2(static_cast<float>(optionFrame.GetLeft()),
                          static_cast<float>(optionFrame.GetTop())),
                  LayoutLayer(positions, "POS", 0), option.FindSprite("NORMAL_ON"), out.soundOn) &&
           Middle(Vector2(static_cast<float>(optionFrame.GetLeft()),
                          static_cast<float>(optionFrame.GetTop())),
                  LayoutLayer(positions, "POS", 1), option.FindSprite("NORMAL_OFF"),
                  out.soundOff) &&
           Middle(Vector2(static_cast<float>(optionFrame.GetLeft()),
                          static_cast<float>(optionFrame.GetTop())),
                  LayoutLayer(positions, "POS", 2), option.FindSprite("NORMAL_BACK"),
                  out.optionBack);
}

bool ReadPageLayout(PageLayout& out) {
    Collections all;
    const Sprite* nameAt = all.profiles.FindSprite("EDIT_POS");
    // As in the menu's dialogs, one layer of the layout gives the corner and the others are
    // offsets from it. The index of that layer differs from page to page: 5 here, 1 for help, 3
    // for the reset question.
    const Vector2 nameDialog = Corner(LayoutLayer(nameAt, "POS", 5));
    const Sprite* shopAt = all.shop.FindSprite("BG_POS");
    const Sprite* helpAt = all.help.FindSprite("BG_POS");
    const Vector2 helpPage = Corner(LayoutLayer(helpAt, "POS", 1));
    const SpriteCollection& high = all.high;
    const Sprite* highAt = high.FindSprite("BUTTON_POS");
    const Vector2 highPage = Corner(LayoutLayer(highAt, "POS", 5));
    const Sprite* resetAt = all.confirm.FindSprite("RESET_POS");
    const Vector2 resetDialog = Corner(LayoutLayer(resetAt, "POS", 3));
    // Play's pause dialog keeps its place at the origin; its question stands where the layout
    // puts it.
    const Sprite* pauseAt = all.pause.FindSprite("BG_POS");
    const Sprite* questionAt = all.confirm.FindSprite("DLG_POS");
    // Both questions come from the same collection and use layer 3 for the corner and layer 0 for
    // the OK button, but in separate layout sprites, so their corners are read separately.
    const Vector2 question = Corner(LayoutLayer(questionAt, "POS", 3));
    // The shop's button is measured from the screen's origin, while the name, help and score
    // controls need their page's corner added.
    return Middle(nameDialog, LayoutLayer(nameAt, "POS", 3), all.profiles.FindSprite("EDIT"),
                  out.nameField) &&
           Middle(nameDialog, LayoutLayer(nameAt, "POS", 0),
                  all.profiles.FindSprite("BUTTON_YES_NORMAL"), out.nameYes) &&
           Middle(Vector2(0, 0), LayoutLayer(shopAt, "POS", 12),
                  all.shop.FindSprite("BUTTON_MISSION_NORMAL"), out.shopMission) &&
           Middle(helpPage, LayoutLayer(helpAt, "POS", 0), all.help.FindSprite("BACK_NORMAL"),
                  out.helpBack) &&
           Middle(highPage, LayoutLayer(highAt, "POS", 0), high.FindSprite("BUTTON_BACK_NORMAL"),
                  out.scoresBack) &&
           Middle(highPage, LayoutLayer(highAt, "POS", 2), high.FindSprite("BUTTON_MODE1_NORMAL"),
                  out.campaignTab) &&
           Middle(highPage, LayoutLayer(highAt, "POS", 3), high.FindSprite("BUTTON_MODE2_NORMAL"),
                  out.survivalTab) &&
           Middle(highPage, LayoutLayer(highAt, "POS", 4), high.FindSprite("BUTTON_RESET_NORMAL"),
                  out.reset) &&
           Middle(resetDialog, LayoutLayer(resetAt, "POS", 0),
                  all.confirm.FindSprite("OK_RESET_NORMAL"), out.resetOk) &&
           Middle(Vector2(0, 0), LayoutLayer(pauseAt, "POS", 2),
                  all.pause.FindSprite("EXIT_NORMAL"), out.pauseExit) &&
           Middle(question, LayoutLayer(questionAt, "POS", 0), all.confirm.FindSprite("OK_NORMAL"),
                  out.exitOk);
}

} // namespace walk
