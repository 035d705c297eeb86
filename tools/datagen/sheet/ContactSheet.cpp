/*
 * Builds a picture sheet of sprites, GUI controls, fonts and scenes of play, saved as one or more
 * page files. Each thing to show becomes an item: a size measured in advance and a closure that
 * draws it later. WriteContactSheet gathers the items, Layout gives each a place and cuts the list
 * into pages, and then a canvas per page runs the closures. As drawing comes after gathering, the
 * closures lean on sprites and play art owned by WriteContactSheet, which must stay alive until
 * the last page is saved. The GUI must be up before the first item is made, because labels are
 * measured with its fonts.
 */
#include "tools/datagen/sheet/ContactSheet.h"

#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "engine/sprite/SpriteCollection.h"
#include "game/world/PlayTables.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/Dialog.h"
#include "gui/EditBox.h"
#include "gui/GuiSkin.h"
#include "gui/ItemList.h"
#include "gui/SlideBar.h"
#include "gui/StaticText.h"
#include "tools/datagen/core/GamePath.h"
#include "tools/datagen/sheet/FleetPreview.h"
#include "tools/datagen/sheet/PlayPreview.h"
#include "tools/datagen/sheet/SheetCanvas.h"
#include "tools/datalint/FontChecks.h"
#include "tools/datalint/WorkingFolder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace datagen::sheet {

namespace fs = std::filesystem;

namespace {

constexpr int kSheetWidth = 1400;
constexpr int kMargin = 12;
constexpr int kGap = 10;
constexpr int kLabel = 14;     // a label's row: the GUI font's line height and a little air
constexpr int kMaxCellW = 420; // larger pictures are shown shrunk
constexpr int kMaxCellH = 320;
// Must stay above 1, because Moments divides by one less than this.
constexpr int kMaxFrames = 5; // moments shown of an animated action

const Color kBackground(16, 36, 64);
const Color kHeaderBar(32, 64, 104);
const Color kCheckerA(24, 72, 112);
const Color kCheckerB(48, 96, 136);
const Color kLightField(200, 228, 240);

// One thing on the sheet: its size and how to draw it with its top-left at (x, y).
struct Item {
    // Layout trusts this size and does not look at what draw paints, so a draw that goes past it
    // runs into its neighbours.
    int w = 0, h = 0;
    std::function<void(SheetCanvas&, int, int)> draw;
    bool bNewRow = false; // starts a row of its own (section headers)
    // Layout pushes x to the sheet's edge after such an item, so the next one wraps to a new row
    // whatever its width.
    bool bFullRow = false;
};

Font* LabelFont() {
    return GetGuiFont(GUIFONT_WHITE);
}

// Without a font a width of 6 pixels a character is assumed, so "BG12" counts as 24 and items can
// still be laid out.
int TextWidth(Font* font, const std::string& text) {
    return font ? font->GetTextWidth(String(text.c_str())) : 6 * static_cast<int>(text.size());
}

Item Header(const std::string& text) {
    Item item;
    item.w = kSheetWidth - 2 * kMargin;
    item.h = kLabel + 6;
    item.bNewRow = item.bFullRow = true;
    // The width is copied into the closure by itself, since the local item is gone by the time the
    // closure runs.
    item.draw = [text, w = item.w](SheetCanvas& c, int x, int y) {
        c.Fill(x, y, w, kLabel + 4, kHeaderBar);
        // The same text one pixel further right and down goes first, so that the label drawn over
        // it gets a shadow.
        c.Text(GetGuiFont(GUIFONT_BLACK), x + 5, y + 3, text);
        c.Text(LabelFont(), x + 4, y + 2, text);
    };
    return item;
}

// The union of an action's bounds at the given moments; false when it has none.
bool BoundsOver(const SpriteAction& action, const std::vector<float>& times, Rect& out) {
    // The first rectangle found is taken whole. Uniting it with whatever out held before could
    // stretch the result towards a place the action never touches. When no moment has bounds, out
    // is left as it was.
    bool any = false;
    for (float t : times) {
        Rect r;
        if (!action.GetBounds(r, t)) continue;
        if (!any) {
            out = r;
            any = true;
        } else {
            out.Set(std::min(out.GetLeft(), r.GetLeft()), std::min(out.GetTop(), r.GetTop()),
                    std::max(out.GetRight(), r.GetRight()),
                    std::max(out.GetBottom(), r.GetBottom()));
        }
    }
    return any;
}

// The moments an action is shown at: the start, and for an animated action moments across its
// length up to its end.
std::vector<float> Moments(const SpriteAction& action) {
    const float d = action.GetDuration();
    // An action without length gets the single moment 0, which also keeps the frame count at one.
    if (d <= 0.0f) return {0.0f};
    std::vector<float> t;
    // A length of 2 s gives 0, 0.5, 1, 1.5 and 2. Multiplying before dividing lets the last moment
    // land on the length itself.
    for (int i = 0; i < kMaxFrames; ++i) t.push_back(d * static_cast<float>(i) / (kMaxFrames - 1));
    return t;
}

// One action: a frame per moment, on a checker background, shrunk when large, with its label.
Item ActionItem(const std::string& label, const SpriteAction* action) {
    Item item;
    // A null action still gets one moment, so that it takes up one cell and shows as missing.
    const std::vector<float> times = action ? Moments(*action) : std::vector<float>{0.0f};
    Rect bounds;
    // The bounds are united over all the moments, so the frames share one cell size and one offset
    // and movement shows as a shift from frame to frame. A null action counts as having no bounds.
    const bool bHasBounds = action && BoundsOver(*action, times, bounds);
    const int bw = bHasBounds ? bounds.GetWidth() : 16, bh = bHasBounds ? bounds.GetHeight() : 16;
    // Finds the smallest whole divisor that brings both sides within the limits. A 900 x 500
    // picture fails at 2, since 450 is wider than 420, and passes at 3 as 300 x 166. The division
    // drops remainders, so a few pixels at the right and bottom edges may be cut.
    int factor = 1;
    while (bw / factor > kMaxCellW || bh / factor > kMaxCellH) ++factor;
    // At least 4 pixels each way, so that a very thin picture still leaves a visible cell.
    const int cw = std::max(bw / factor, 4), ch = std::max(bh / factor, 4);
    const int room = kSheetWidth - 2 * kMargin;
    // Frames stand 2 pixels apart, so n of them take n * (cw + 2) - 2, which is why 2 is added to
    // the room. With cells 300 wide, 1378 / 302 allows 4 frames, and the fifth moment, the
    // action's end, is left out.
    const int frames = std::max(1, std::min(static_cast<int>(times.size()), (room + 2) / (cw + 2)));
    std::string text = label;
    if (frames > 1) {
        char length[32];
        std::snprintf(length, sizeof length, " (%.2f s)", action->GetDuration());
        text += length;
    }
    if (factor > 1) text += " 1/" + std::to_string(factor);
    // A label can be wider than its frames, and the item must then be as wide as the label or the
    // next item would cover it.
    item.w = std::max(frames * (cw + 2) - 2, TextWidth(LabelFont(), text));
    item.h = kLabel + ch;
    // Everything is captured by value, but for the action that means just the pointer: the sprite
    // holding it must outlive the item.
    item.draw = [=](SheetCanvas& c, int x, int y) {
        c.Text(LabelFont(), x, y, text);
        const int top = y + kLabel;
        for (int i = 0; i < frames; ++i) {
            const int fx = x + i * (cw + 2);
            c.Checker(fx, top, cw, ch, kCheckerA, kCheckerB);
            // A null action has no bounds and so ends here, before the Render calls below could
            // use it.
            if (!bHasBounds) {
                c.Fill(fx + 4, top + 4, cw - 8, ch - 8, Color(248, 0, 0)); // nothing to draw
                continue;
            }
            // Moves the top-left of the united bounds to the cell's corner: bounds that start at
            // -20 are drawn from 20.
            const Vector2 at(static_cast<float>(-bounds.GetLeft()),
                             static_cast<float>(-bounds.GetTop()));
            if (factor == 1) {
                Gf2D& gf = c.Device();
                SavedDrawState state(gf);
                // The cell's corner becomes the origin first, so the clip edges and the offset
                // below are counted from the cell and not from the sheet.
                gf.Translate(Vector2(static_cast<float>(fx), static_cast<float>(top)), 1);
                gf.ClipLeft(0), gf.ClipTop(0), gf.ClipRight(cw), gf.ClipBottom(ch);
                action->Render(gf, at, times[static_cast<std::size_t>(i)]);
            } else {
                // A large action is drawn at full size on a device of its own and then shrunk. The
                // checker squares are made factor times larger there, so they come out at 8 pixels
                // on the sheet.
                Gf2D big;
                // If the device cannot be made, the frame keeps the bare checker drawn above and
                // the other frames go on.
                if (!MakeDevice(big, cw * factor, ch * factor)) continue;
                DrawChecker(big, 0, 0, cw * factor, ch * factor, kCheckerA, kCheckerB, 8 * factor);
                action->Render(big, at, times[static_cast<std::size_t>(i)]);
                c.PutShrunk(big, factor, fx, top);
            }
        }
    };
    return item;
}

// A sprite: its actions side by side under its name when they fit in a row, else each action
// as an item of its own, labelled with the sprite's name.
void AddSprite(std::vector<Item>& items, const Sprite& sprite) {
    const std::string name = sprite.GetName().GetBuffer();
    // A sprite without actions still gets an item, a red cell with a label, so that it is not
    // missed on the sheet.
    if (sprite.GetActionCount() == 0) {
        items.push_back(ActionItem(name + ": no actions", nullptr));
        return;
    }
    // The cells are built first to learn their total width. If they do not fit, they are dropped
    // and built again below with the sprite's name in each label.
    std::vector<Item> cells;
    int width = 0, height = 0;
    for (int a = 0; a < sprite.GetActionCount(); ++a) {
        cells.push_back(ActionItem(std::string("\"") + sprite.GetActionName(a).GetBuffer() + "\"",
                                   sprite.GetAction(a)));
        // The gap is counted before each cell but the first: three cells of 100 make 320.
        width += cells.back().w + (a ? kGap : 0);
        height = std::max(height, cells.back().h);
    }
    width = std::max(width, TextWidth(LabelFont(), name));
    if (width > kSheetWidth - 2 * kMargin) {
        for (int a = 0; a < sprite.GetActionCount(); ++a)
            items.push_back(ActionItem(name + " \"" + sprite.GetActionName(a).GetBuffer() + "\"",
                                       sprite.GetAction(a)));
        return;
    }
    Item item;
    item.w = width;
    item.h = kLabel + height;
    // The closure keeps copies of the cells, and each cell's own closure draws it below the name's
    // row.
    item.draw = [name, cells](SheetCanvas& c, int x, int y) {
        c.Fill(x, y + kLabel - 3, std::max(1, TextWidth(LabelFont(), name)), 1,
               Color(216, 176, 88));
        c.Text(GetGuiFont(GUIFONT_SKY), x, y - 1, name);
        int cx = x;
        for (const Item& cell : cells) {
            cell.draw(c, cx, y + kLabel);
            cx += cell.w + kGap;
        }
    };
    items.push_back(std::move(item));
}

// Controls shown in the looks a pointer gives them (the sheet has no pointer).
class ShownButton : public Button {
public:
    // SkinShowcase casts its loop index 0 to 2 to this type and takes the button texts in the same
    // order, so the order matters.
    enum Look { Normal, Hovered, Pressed };
    explicit ShownButton(Look look) {
        // A pressed button counts as hovered too, since the pointer has to be over it.
        m_bMouseOver = look != Normal;
        m_Press.pressed = m_Press.shown = look == Pressed;
    }
};

class ShownCheckBox : public CheckBox {
public:
    ShownCheckBox(int checked, int held) {
        m_bChecked = checked;
        m_Press.pressed = m_Press.shown = held;
    }
};

template <typename T>
T* Place(WindowContainer& parent, std::unique_ptr<T> control, int x, int y, int w, int h,
         const char* text = "", int enabled = 1) {
    // Taken before the move, which leaves control empty. The returned pointer does not own the
    // control; the parent does from here on.
    T* raw = control.get();
    raw->SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
    raw->SetSize(Vector2(static_cast<float>(w), static_cast<float>(h)));
    raw->SetText(text);
    raw->SetEnabled(enabled);
    parent.AddChild(std::move(control));
    return raw;
}

// The skin put together by the framework's own controls: a dialog with buttons in each look,
// check boxes, edit boxes, lists and slide bars, enabled and disabled.
Item SkinShowcase() {
    Item item;
    item.w = 660;
    item.h = 190;
    item.draw = [](SheetCanvas& c, int x, int y) {
        // The dialog and its controls exist just for this one draw and go when the closure
        // returns. The controls are placed relative to the dialog's corner.
        Dialog dialog;
        dialog.SetPos(Vector2(static_cast<float>(x), static_cast<float>(y)));
        dialog.SetSize(Vector2(660, 190));
        auto text = std::make_unique<StaticText>();
        text->SetFonts(GUIFONT_SKY, GUIFONT_RED, GUIFONT_RED);
        text->SetAlign(GUIALIGN_LEFT | GUIALIGN_TOP | GUIALIGN_BOTTOM);
        Place(dialog, std::move(text), 14, 8, 200, 16, "Options");
        const char* names[] = {"Normal", "Hovered", "Pressed"};
        for (int i = 0; i < 3; ++i)
            Place(dialog, std::make_unique<ShownButton>(static_cast<ShownButton::Look>(i)),
                  16 + i * 100, 36, 90, 24, names[i]);
        Place(dialog, std::make_unique<ShownButton>(ShownButton::Normal), 316, 36, 90, 24,
              "Disabled", 0);
        // In order: unchecked, checked, checked and held down, checked and disabled.
        for (int i = 0; i < 4; ++i)
            Place(dialog, std::make_unique<ShownCheckBox>(i >= 1, i == 2), 16 + i * 30, 74, 17, 17,
                  "", i < 3);
        EditBox* edit =
            Place(dialog, std::make_unique<EditBox>(), 16, 104, 200, 22, "Captain Nemo");
        edit->SetFocus(1);
        // Positions 8 to 12 cover "Nemo", the last four characters of the text.
        edit->SetSelection(8, 12);
        Place(dialog, std::make_unique<EditBox>(), 16, 134, 200, 22, "Disabled edit box", 0);
        auto list = std::make_unique<ItemList>();
        for (const char* row : {"Aqualica Ocean", "Magma Cave", "Frozen Cave", "Mirror Cave",
                                "Froze Bay", "Chaos Empire's Base"})
            list->AddRow(row);
        *list->GetSelectionPtr() = 2;
        Place(dialog, std::move(list), 236, 74, 180, 100);
        auto off = std::make_unique<ItemList>();
        off->AddRow("Disabled list");
        Place(dialog, std::move(off), 430, 84, 100, 90, "", 0);
        Place(dialog, std::make_unique<SlideBar>(), 430, 36, 210, 14);
        Place(dialog, std::make_unique<SlideBar>(), 430, 56, 210, 14, "", 0);
        Place(dialog, std::make_unique<Dialog>(), 548, 84, 92, 90);
        dialog.Draw(c.Device());
    };
    return item;
}

// A sample line of a font on a background it reads on.
Item FontItem(const datalint::FontUse& use) {
    // Shared because std::function needs a closure that can be copied; the copies then use the
    // same loaded font, which lives as long as the item.
    auto font = std::make_shared<Font>();
    font->LoadFromFile(String(use.file.c_str()));
    if (!use.picture.empty()) font->LoadImage(String(use.picture.c_str()));
    const std::string label = use.file + (use.picture.empty() ? "" : " with " + use.picture);
    const std::string sample = "Marovane 0123456789 $4500 - the quick brown fox jumps over the "
                               "lazy dog. (Mission 12!)";
    const Surface& image = font->GetImage();
    // Brightness is taken from the first pixel found that is not black, weighted 3, 6 and 1 in
    // ten: (200, 100, 50) gives 125. The break leaves the inner loop, and a value below 255 then
    // ends the outer one.
    int lum = 255;
    for (int yy = 0; yy < image.GetHeight() && lum == 255; ++yy)
        for (int xx = 0; xx < image.GetWidth(); ++xx) {
            const Color p = image.GetPixel(xx, yy);
            if (p.GetR() || p.GetG() || p.GetB()) {
                lum = (p.GetR() * 3 + p.GetG() * 6 + p.GetB()) / 10;
                break;
            }
        }
    // Thai where the font has it (TIS-620): plain, over a tall consonant, tone over an upper
    // vowel, sara am.
    const std::string thai = font->GetW(0xA1) > 0
                                 ? "   \xC0\xD2\xC9\xD2\xE4\xB7\xC2 \xA1\xD5\xE8 \xBB\xD5\xE8 "
                                   "\xB9\xE9\xD3 \xA1\xE8\xD3 \xBB\xD1\xE9\xB9"
                                 : "";
    const std::string lineText = sample + thai;
    // Keeps the row at least one pixel high when the font reports no height.
    const int line = std::max(font->GetH(0), 1);
    Item item;
    item.w = kSheetWidth - 2 * kMargin;
    item.h = kLabel + line + 8;
    item.bNewRow = true;
    item.draw = [=](SheetCanvas& c, int x, int y) {
        c.Text(LabelFont(), x, y, label);
        // The band ends 6 pixels beyond the text on each side but stops at the item's width, and
        // it is light for letters darker than 96.
        c.Fill(x, y + kLabel, std::min(item.w, font->GetTextWidth(String(lineText.c_str())) + 12),
               line + 6, lum < 96 ? kLightField : kHeaderBar);
        c.Text(font.get(), x + 6, y + kLabel + 3, lineText);
    };
    return item;
}

// The mission map's texts as the map draws them: the rim font up-left and down-right, the font
// on top.
Item MapTitleItem() {
    // Each face and its rim load the same font file with different pictures, so both copies of a
    // text have the same letter widths and stay aligned.
    auto title = std::make_shared<Font>(), titleRim = std::make_shared<Font>();
    auto place = std::make_shared<Font>(), placeRim = std::make_shared<Font>();
    title->LoadFromFile("GXT\\Data\\Mission_Text.qvf");
    title->LoadImage("GXT\\Data\\Mission_Text(70).gif");
    titleRim->LoadFromFile("GXT\\Data\\Mission_Text.qvf");
    titleRim->LoadImage("GXT\\Data\\Mission_Text(70)_White.gif");
    place->LoadFromFile("GXT\\Data\\Mission_Text(35)_New.qvf");
    place->LoadImage("GXT\\Data\\Mission_Text(35)_New_Black.gif");
    placeRim->LoadFromFile("GXT\\Data\\Mission_Text(35)_New.qvf");
    placeRim->LoadImage("GXT\\Data\\Mission_Text(35)_New_White.gif");
    Item item;
    item.w = 640;
    item.h = kLabel + 110;
    item.bNewRow = true;
    item.draw = [=](SheetCanvas& c, int x, int y) {
        c.Text(LabelFont(), x, y, "Mission map texts at their fixed places (x 250 and 125 of 640)");
        const int top = y + kLabel;
        c.Fill(x, top, 640, 110, Color(200, 172, 128));
        auto rimmed = [&](Font& f, Font& rim, int tx, int ty, const char* s) {
            rim.DrawText(c.Device(), x + tx - 1, top + ty - 1, s);
            rim.DrawText(c.Device(), x + tx + 1, top + ty + 1, s);
            f.DrawText(c.Device(), x + tx, top + ty, s);
        };
        rimmed(*title, *titleRim, 250, 10, "Mission 1");
        rimmed(*place, *placeRim, 125, 55, "Federation's Under Water Base");
        // Two pixels wide at 319 and 320, drawn over the texts to show how far they sit from the
        // centre.
        c.Fill(x + 319, top, 2, 110, Color(248, 0, 0)); // the screen's middle
    };
    return item;
}

// A 640 x 480 picture of play drawn by `draw`, shown shrunk by `factor`.
Item PlayItem(const std::string& label, int factor, std::function<void(Gf2D&)> draw) {
    Item item;
    // At factor 2 a picture is 320 wide and four fit in a row; at factor 1 two do.
    item.w = 640 / factor;
    item.h = kLabel + 480 / factor;
    item.draw = [=](SheetCanvas& c, int x, int y) {
        c.Text(LabelFont(), x, y, label);
        // The full-size screen is made when the item is drawn and freed right after, so the many
        // scenes do not hold memory together. If it cannot be made, just the label appears.
        Gf2D screen;
        if (!MakeDevice(screen, 640, 480)) return;
        draw(screen);
        c.PutShrunk(screen, factor, x, y + kLabel);
    };
    return item;
}

// A page of the sheet: its height and its first and last items.
struct Page {
    int height = 0;
    // The end is one past the page's last item, so a page's items run from first to end - 1.
    std::size_t first = 0, end = 0;
};
constexpr int kPageHeight = 10000; // well inside the graphics device's largest picture

// Places the items row by row, starting a new page where a row would pass the page's height.
std::vector<Page> Layout(const std::vector<Item>& items, std::vector<std::pair<int, int>>& at) {
    // There is one page from the start, so an empty list still gives a page, 24 pixels high. The
    // positions must come in empty, as they are matched to the items by index.
    std::vector<Page> pages(1);
    int x = kMargin, y = kMargin, rowH = 0;
    std::size_t rowStart = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.bNewRow || x + item.w > kSheetWidth - kMargin) {
            // Nothing is added while x is still at the margin, so the first row starts at the top
            // without a blank row above it.
            if (x > kMargin) y += rowH + kGap;
            x = kMargin;
            rowH = 0;
            rowStart = i;
        }
        // A row that already starts its page stays there, even when it is too tall, since moving
        // it would just leave an empty page behind. Such a page grows beyond the limit.
        if (y + item.h > kPageHeight && rowStart > pages.back().first) {
            // The row moves to a new page, with the items already placed in it.
            pages.back().height = y - kGap + kMargin;
            pages.back().end = rowStart;
            pages.push_back({0, rowStart, 0});
            // With the row at y 9900 and an item 200 high, the page ends at 9902 and the shift is
            // 9888, which brings the row's earlier items to y 12. The row's height is kept, as
            // those items still count towards it.
            const int shift = y - kMargin;
            for (std::size_t k = rowStart; k < i; ++k) at[k].second -= shift;
            y = kMargin;
        }
        at.emplace_back(x, y);
        rowH = std::max(rowH, item.h);
        x += item.w + kGap * 2;
        // Leaves no room to the right, so the next item fails the width test and wraps.
        if (item.bFullRow) x = kSheetWidth;
    }
    pages.back().height = y + rowH + kMargin;
    pages.back().end = items.size();
    return pages;
}

// "sheet.png", then "sheet-2.png", "sheet-3.png", ... for the pages after the first.
fs::path PageFile(const fs::path& file, std::size_t page) {
    if (page == 0) return file;
    fs::path p = file;
    p.replace_filename(file.stem().string() + "-" + std::to_string(page + 1) +
                       file.extension().string());
    return p;
}

} // namespace

bool WriteContactSheet(const Manifest& manifest, const fs::path& gameFolder, const fs::path& file,
                       std::vector<std::string>& problems, const std::string& filter) {
    // The filter is looked for inside the name, ignoring case, and an empty one accepts
    // everything. For the fixed sections the filter must be part of the section's word, so "fle"
    // picks "fleet".
    auto wanted = [&](const std::string& name) {
        return filter.empty() || FoldCase(name).find(FoldCase(filter)) != std::string::npos;
    };
    // Made absolute before the working folder changes; a relative path would otherwise end up
    // inside the game folder.
    const fs::path out = fs::absolute(file);
    datalint::WorkingFolder enter(gameFolder);
    if (!enter.Entered()) {
        problems.push_back("cannot enter " + gameFolder.string());
        return false;
    }
    // Messages logged from here on are added to the problems, but they do not change the result,
    // which depends on whether the pages were drawn and saved.
    SetLogSink([&](const String& message) { problems.push_back(message.GetBuffer()); });
    InitGui();

    bool ok = false;
    {
        // The block ends before ShutdownGui, so the fonts and sprites in it are gone by then. The
        // cache is declared first and so destroyed last, after the collections and sprites that
        // were given its address.
        ImageCache cache;
        std::vector<std::unique_ptr<SpriteCollection>> collections;
        std::vector<std::unique_ptr<Sprite>> sprites;
        std::vector<Item> items;

        for (const DeclaredFile& f : manifest.FilesOfKind(FileKind::Collection)) {
            if (!wanted(f.path)) continue;
            items.push_back(Header(f.path));
            auto gan = std::make_unique<SpriteCollection>();
            gan->SetImageCache(&cache);
            gan->LoadFromFile(String(f.path.c_str()));
            for (int i = 0; i < gan->GetSpriteCount(); ++i)
                if (const Sprite* s = gan->GetSprite(i)) AddSprite(items, *s);
            // Moving the pointer into the vector leaves the collection itself in place, so the
            // action pointers already stored in the items stay valid.
            collections.push_back(std::move(gan));
        }
        std::set<std::string> backgrounds; // shown composed in the play section instead
        // Missions without a background file are skipped. Names are folded here and in the lookup
        // below, so differences in case do not matter.
        for (int mission = 1; mission <= 21; ++mission)
            if (const char* bg = GetBackgroundFile(mission)) backgrounds.insert(FoldCase(bg));
        for (const DeclaredFile& f : manifest.FilesOfKind(FileKind::Sprite)) {
            if (!wanted(f.path) || backgrounds.count(FoldCase(f.path))) continue;
            items.push_back(Header(f.path));
            auto spr = std::make_unique<Sprite>();
            spr->SetImageCache(&cache);
            spr->LoadFromFile(String(f.path.c_str()));
            AddSprite(items, *spr);
            sprites.push_back(std::move(spr));
        }
        // The closures below capture this pointer by reference, so it has to stay in this scope
        // until the pages are drawn. The mission, screen and boss numbers are captured by value,
        // because the loops have moved on by then.
        std::unique_ptr<PlayArt> play;
        if (wanted("Data\\BG") || wanted("play") || wanted("fleet"))
            play = std::make_unique<PlayArt>();
        // Background 1 serves as the test for all three play sections: without it none of them is
        // added.
        if (play && wanted("Data\\BG") && play->HasBackground(1)) {
            items.push_back(Header("The 21 backgrounds of play as play draws them, band over "
                                   "band (1/2, at 20 s)"));
            for (int mission = 1; mission <= 21; ++mission)
                items.push_back(
                    PlayItem("BG" + std::to_string(mission), 2, [&play, mission](Gf2D& gf) {
                        play->DrawBackground(gf, mission, 20.0f);
                    }));
        }
        if (play && wanted("play") && play->HasBackground(1)) {
            items.push_back(Header("Moments of play: quiet water, fields of shots over a cave "
                                   "and over ice, a bomb"));
            const std::pair<int, int> moments[4] = {{2, 0}, {9, 1}, {13, 1}, {18, 2}};
            for (const auto& [mission, moment] : moments)
                items.push_back(
                    PlayItem("BG" + std::to_string(mission), 1, [&play, mission, moment](Gf2D& gf) {
                        play->DrawMoment(gf, mission, moment);
                    }));
        }
        if (play && wanted("fleet") && play->HasBackground(1)) {
            items.push_back(Header("The fleet as play draws it: the submarine and the enemies "
                                   "facing left and mirrored, the floor kinds with their shadows"));
            for (int screen = 0; screen < kEnemyScreens; ++screen)
                items.push_back(
                    PlayItem("Screen " + std::to_string(screen + 1), 1,
                             [&play, screen](Gf2D& gf) { DrawEnemies(gf, *play, screen); }));
            items.push_back(Header("The bosses with their parts at their mounts, at rest facing "
                                   "left, and mirrored in an attack"));
            // Each boss adds two pictures 640 wide, which just fill a row, so rest and attack
            // stand side by side.
            for (int boss = 0; boss < 11; ++boss)
                for (bool bAttack : {false, true})
                    items.push_back(PlayItem(
                        "Boss " + std::to_string(boss + 1) + (bAttack ? ", mirrored" : ""), 1,
                        [&play, boss, bAttack](Gf2D& gf) { DrawBoss(gf, *play, boss, bAttack); }));
        }
        // A skin without sprites gets no section at all, not even a header.
        if (GetGuiSkin()->GetSpriteCount() > 0 && wanted("skin")) {
            items.push_back(
                Header("The GUI skin put together (GXT\\Data\\GXT.gan and the GUI fonts)"));
            items.push_back(SkinShowcase());
        }
        if (wanted("fonts")) {
            items.push_back(Header("Fonts"));
            for (const datalint::FontUse& use : datalint::GameFonts())
                items.push_back(FontItem(use));
            items.push_back(MapTitleItem());
        }

        std::vector<std::pair<int, int>> at;
        // Places are settled before any canvas is made, because a canvas needs its page's height.
        const std::vector<Page> pages = Layout(items, at);
        // The first page that fails ends the loop; pages saved before it stay on disk.
        ok = true;
        for (std::size_t p = 0; p < pages.size() && ok; ++p) {
            try {
                // The canvas lives for one turn of the loop, so one page at a time is held in
                // memory.
                SheetCanvas canvas(kSheetWidth, pages[p].height);
                canvas.Fill(0, 0, kSheetWidth, pages[p].height, kBackground);
                for (std::size_t i = pages[p].first; i < pages[p].end; ++i)
                    items[i].draw(canvas, at[i].first, at[i].second);
                ok = canvas.Save(PageFile(out, p));
                if (!ok) problems.push_back("cannot write " + PageFile(out, p).string());
            } catch (const std::exception& e) {
                // An exception from making the canvas or from drawing becomes a problem and a
                // false result, so the clean-up below still runs.
                problems.push_back(e.what());
                ok = false;
            }
        }
        // Collections and sprites are cleared while the cache they were given still exists, and
        // the cache goes last.
        for (auto& c : collections) c->Clear();
        for (auto& s : sprites) s->Clear();
        cache.Clear();
    }
    ShutdownGui();
    // The sink refers to this call's problems list, so it must not stay set after the return. It
    // goes after ShutdownGui so that messages from there are still recorded.
    SetLogSink({});
    return ok;
}

} // namespace datagen::sheet
