#include "tests/program/GameWalk.h"

#include "engine/core/Rect.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/SpriteCollection.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuStates.h"
#include "tests/support/GeneratedSet.h"

#include <fstream>

namespace walk {
namespace fs = std::filesystem;

fs::path GeneratedData(const std::string& file) {
    const fs::path set = test::GeneratedSet();
    return !set.empty() && fs::exists(set / file) ? set : fs::path();
}

void PrepareGameFolder(const fs::path& data, const fs::path& to) {
    test::Mirror(data, to);
    fs::create_directories(to / "profile" / kPlayer);
    const std::string name = kPlayer;
    std::string bytes(4, '\0');
    bytes[0] = static_cast<char>(name.size());
    std::ofstream(to / "profile" / "nplay.dat", std::ios::binary) << bytes << name;
}

namespace {

float Length(const SpriteCollection& c, const char* sprite, const char* action) {
    const SpriteAction* a =
        action ? FindSpriteAction(c, sprite, action) : ActionOf(c.FindSprite(sprite), 0);
    return a ? a->GetDuration() : 0.0f;
}

// The middle of a button placed at `corner` plus its layout layer, sized by its normal sprite.
bool Middle(const Vector2& corner, const SpriteObj* layout, const Sprite* normal, Point& out) {
    Rect place, size;
    if (!LayerBounds(layout, place) || !LayerBounds(LayoutLayer(normal, 0, 0), size)) return false;
    out = Point(static_cast<int>(corner.x) + place.GetLeft() + size.GetWidth() / 2,
                static_cast<int>(corner.y) + place.GetTop() + size.GetHeight() / 2);
    return true;
}

} // namespace

// The collections a walk reads, with their pictures (sizes come from them).
struct Collections {
    Collections() {
        for (SpriteCollection* c : {&logo, &menu, &option}) c->SetImageCache(&cache);
        logo.LoadFromFile("data\\Logo.gan");
        menu.LoadFromFile("data\\mainmenu.gan");
        option.LoadFromFile("data\\Option.gan");
    }
    ~Collections() {
        for (SpriteCollection* c : {&logo, &menu, &option}) c->Clear(); // the pictures go back
    }
    ImageCache cache;
    SpriteCollection logo, menu, option;
};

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
    Vector2 exitDialog;
    Rect optionFrame;
    const Sprite* small = menu.FindSprite("DIALOG_SMALL_POS");
    const Sprite* positions = option.FindSprite("POSITION");
    return Middle(screen, LayoutLayer(menu, "MENU", "POS", 3),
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

} // namespace walk
