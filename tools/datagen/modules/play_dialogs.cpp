// The dialogs shown over play and the small questions of the front end, in the look of the GUI
// skin: "data\GameOver.gan" (the lost game's figures, try again or quit),
// "data\MissionComplete.gan" (the mission's and the campaign's figures, continue), "data\Pause.gan"
// (continue, main menu, exit) and "data\Confirm.gan" (the play scene's "are you sure?" for exit and
// the main menu, the high-score tables' reset question and the shop's "not enough money").
//
// How the scenes use them. Every frame and button sprite draws its action 0 at the control's
// place. The game-over and mission-complete dialogs are full-screen at (0, 0) (placed by layer 0
// of "BACKGROUND_POS" and layer 2 of "BG_POS"); their frames are a veil that dims play and a
// panel on which the play scene writes the figures in its gold font at fixed points, each row's
// label painted beside a dark field that leaves room for them. The pause dialog keeps (0, 0) and
// takes the size of its frame, so its frame is the veil too, with the panel in the middle. The
// small questions are placed by the last layer of their layout action and size themselves to
// their panel. Buttons are placed by the layers of "POS" relative to their dialog. Layout layers
// are parts of one black picture drawn keyed: nothing shows.
#include "game/play/ScenePlay.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FramePainter.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/TgaWriter.h"

#include <string>
#include <vector>

namespace {

using datagen::FileKind;
using namespace datagen::draw;

constexpr const char* kVeil = "data\\Dialog\\Veil.tga";
constexpr const char* kSheet = "data\\Dialog\\Dialogs.tga";
constexpr const char* kLayout = "data\\Dialog\\Layout.bmp";

constexpr int kW = 640, kH = 480;
constexpr int kButtonH = 34;

struct Box {
    int x, y, w, h;
};

// A row of figures the play scene writes at (x, y) in its font (13 px bold, 15 high), its label
// painted to the left.
struct FigureRow {
    int y;
    const char* label;
};

// The lost game: the dialog at (0, 0), the panel and its buttons in screen coordinates.
constexpr Box kOverPanel{125, 110, 390, 270};
constexpr int kOverFigureX = 429;
constexpr FigureRow kOverRows[] = {
    {200, "SCORE"}, {224, "ENEMIES DOWN"}, {251, "KILL RATE"}, {274, "DIVE TIME"}};
constexpr Box kOverContinue{145, 318, 150, kButtonH}, kOverExit{345, 318, 150, kButtonH};

// The won mission: the figures of the mission, then of the campaign.
constexpr Box kCompletePanel{110, 60, 420, 372};
constexpr int kCompleteFigureX = 450;
constexpr FigureRow kMissionRows[] = {
    {162, "SCORE"}, {180, "ENEMIES DOWN"}, {203, "KILL RATE"}, {224, "MONEY EARNED"}};
constexpr FigureRow kTotalRows[] = {
    {282, "SCORE"}, {301, "ENEMIES DOWN"}, {324, "KILL RATE"}, {345, "MONEY"}};
constexpr Box kCompleteContinue{245, 384, 150, kButtonH};

// The pause: its panel in the middle of the veil, its buttons in screen coordinates (the dialog
// stays at (0, 0)).
constexpr Box kPausePanel{200, 110, 240, 224};
constexpr int kPauseButtonX = 230, kPauseButtonW = 180;
constexpr int kPauseButtonY[] = {174, 218, 276}; // continue, main menu, exit

// The small questions: at (170, 165), their buttons relative to them.
constexpr Box kQuestion{170, 165, 300, 150};
constexpr Box kQuestionOk{36, 98, 100, kButtonH}, kQuestionCancel{164, 98, 100, kButtonH};
constexpr Box kQuestionAlone{100, 98, 100, kButtonH};

// --- Pictures ---------------------------------------------------------------------------------

// A title in gold lettering with an ink outline, centred over a brass rule.
void Title(Canvas& c, double cx, double base, const std::string& text, double size, Rgb top,
           Rgb bottom) {
    std::unique_ptr<FontFace> face = MenuFace(true);
    const double w = Canvas::TextAdvance(*face, size, text, 1);
    c.NewPath();
    c.TextPath(*face, size, std::round(cx - w / 2), base, text, 1);
    c.Stroke(Paint::Solid(palette::Outline), 4.0, true);
    c.Fill(Paint::Linear(0, base - size * 0.75, 0, base,
                         {{0.0, top}, {0.55, Mix(top, bottom, 0.5f)}, {1.0, bottom}}));
}

void Label(Canvas& c, FontFace& face, double x, double base, const std::string& text,
           Rgb colour = palette::Foam) {
    OutlinedText(c, face, 12, x, base, text, colour, 2.0);
}

// The figures' rows on a panel at (px, py): a label on the left of each, and one dark sunk field
// under the group, from the figure's x to the panel's right margin.
void FigureGroup(Canvas& c, int px, int py, int pw, int figureX, const FigureRow* rows, int n) {
    std::unique_ptr<FontFace> bold = MenuFace(true);
    const int top = rows[0].y - 5 - py, bottom = rows[n - 1].y + 19 - py;
    const int fx = figureX - 8 - px;
    c.Draw(Drawable(PaintFrame(DarkFieldStyle(), pw - 16 - fx, bottom - top)), fx, top);
    for (int i = 0; i < n; ++i) {
        const double base = rows[i].y - py + 11.5;
        Label(c, *bold, 36, base, rows[i].label);
        // A dotted leader from the label to the field.
        const double from = 36 + Canvas::TextAdvance(*bold, 12, rows[i].label) + 8;
        for (double x = from; x < fx - 6; x += 6) {
            c.NewPath();
            c.Rect(x, base - 3, 2, 2);
            c.Fill(Paint::Solid(palette::PanelLight, 0.8));
        }
    }
}

void OverPanel(Canvas& c) {
    const Box& p = kOverPanel;
    PaintPanel(c, p.w, p.h, "");
    Title(c, p.w / 2.0, 44, "GAME OVER", 30, palette::EnemyLight, palette::EnemyDark);
    BrassRule(c, p.w * 0.15, 54, p.w * 0.7, 0);
    std::unique_ptr<FontFace> plain = MenuFace(false);
    CentredText(c, *plain, 12, p.w / 2.0, 74, "The sea has claimed your submarine.",
                palette::SurfaceLight, 2.0);
    FigureGroup(c, p.x, p.y, p.w, kOverFigureX, kOverRows, 4);
}

void CompletePanel(Canvas& c) {
    const Box& p = kCompletePanel;
    PaintPanel(c, p.w, p.h, "");
    Title(c, p.w / 2.0, 42, "MISSION COMPLETE", 28, palette::HullLight, palette::HullShade);
    BrassRule(c, p.w * 0.12, 52, p.w * 0.76, 0);
    std::unique_ptr<FontFace> bold = MenuFace(true);
    Label(c, *bold, 24, kMissionRows[0].y - p.y - 12, "THIS MISSION", palette::BrassLight);
    Label(c, *bold, 24, kTotalRows[0].y - p.y - 12, "CAMPAIGN SO FAR", palette::BrassLight);
    FigureGroup(c, p.x, p.y, p.w, kCompleteFigureX, kMissionRows, 4);
    FigureGroup(c, p.x, p.y, p.w, kCompleteFigureX, kTotalRows, 4);
}

void PausePanel(Canvas& c) {
    const Box& p = kPausePanel;
    PaintPanel(c, p.w, p.h, "");
    Title(c, p.w / 2.0, 44, "PAUSED", 28, palette::HullLight, palette::HullShade);
    BrassRule(c, p.w * 0.15, 52, p.w * 0.7, 0);
    // A groove between the way back into the dive and the ways out of it.
    c.Draw(Drawable(PaintFrame(GrooveStyle(), p.w - 60, 4)), 30, 152);
}

void QuestionPanel(Canvas& c, const std::string& title, const std::string& line1,
                   const std::string& line2) {
    PaintPanel(
        c, kQuestion.w, kQuestion.h, title,
        {{line1, kQuestion.w / 2.0, 66, 12, true}, {line2, kQuestion.w / 2.0, 82, 12, true}});
}

struct Pictures {
    writers::SprPicture over, complete, pause, confirm, reset, noMoney;
    ButtonLooks tryAgain, quit, next, resume, mainMenu, exitGame, ok, cancel;
};

Pictures DeclareSheet(datagen::Manifest& manifest) {
    FrameSheet sheet(kSheet);
    Pictures p;
    p.over = sheet.Add(kOverPanel.w, kOverPanel.h, OverPanel);
    p.complete = sheet.Add(kCompletePanel.w, kCompletePanel.h, CompletePanel);
    p.pause = sheet.Add(kPausePanel.w, kPausePanel.h, PausePanel);
    p.confirm = sheet.Add(kQuestion.w, kQuestion.h, [](Canvas& c) {
        QuestionPanel(c, "ARE YOU SURE?", "The dive in progress will be lost;",
                      "your pilot's record is kept.");
    });
    p.reset = sheet.Add(kQuestion.w, kQuestion.h, [](Canvas& c) {
        QuestionPanel(c, "RESET THE SCORES?", "This table goes back to", "its first records.");
    });
    p.noMoney = sheet.Add(kQuestion.w, kQuestion.h, [](Canvas& c) {
        QuestionPanel(c, "NOT ENOUGH MONEY", "Win more missions to pay", "for this upgrade.");
    });
    p.tryAgain = AddButton(sheet, kOverContinue.w, kButtonH, {"TRY AGAIN", 14, 0});
    p.quit = AddButton(sheet, kOverExit.w, kButtonH, {"QUIT", 14, 0});
    p.next = AddButton(sheet, kCompleteContinue.w, kButtonH, {"CONTINUE", 14, 0});
    p.resume = AddButton(sheet, kPauseButtonW, kButtonH, {"CONTINUE", 14, 0});
    p.mainMenu = AddButton(sheet, kPauseButtonW, kButtonH, {"MAIN MENU", 14, 0});
    p.exitGame = AddButton(sheet, kPauseButtonW, kButtonH, {"EXIT GAME", 14, 0});
    p.ok = AddButton(sheet, kQuestionOk.w, kButtonH, {"OK", 14, 0});
    p.cancel = AddButton(sheet, kQuestionCancel.w, kButtonH, {"CANCEL", 14, 0});
    sheet.Declare(manifest, 2);
    return p;
}

// --- Collections ------------------------------------------------------------------------------

// A full-screen frame: the panel at its place over the veil. An action draws its last layer
// first and its layer 0 on top, so the panel is layer 0: the veil dims play, not the panel.
writers::SprSprite VeiledPanel(const std::string& name, const writers::SprPicture& panel,
                               const Box& at) {
    return {
        name,
        {LayeredAction("0", {PlacedLayer(panel, static_cast<float>(at.x), static_cast<float>(at.y)),
                             PlacedLayer(WholePicture(kVeil, kW, kH, false), 0, 0)})}};
}

writers::SprLayer Place(const LayoutPicture& layout, const Box& b) {
    return layout.Layer(static_cast<float>(b.x), static_cast<float>(b.y), b.w, b.h);
}

writers::SprSprite Positions(const std::string& name, std::vector<writers::SprLayer> layers) {
    return {name, {LayeredAction("POS", std::move(layers))}};
}

void Buttons(writers::GanCollection& gan, const ButtonLooks& looks, const std::string& name) {
    AddButtonSprites(gan, looks, name + "_NORMAL", name + "_ON", name + "_PRESS");
}

datagen::Bytes GameOver(const Pictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    gan.sprites.push_back(VeiledPanel("DIALOG_OVER", p.over, kOverPanel));
    gan.sprites.push_back(Positions("BACKGROUND_POS", {layout.Layer(0, 0, kW, kH)}));
    gan.sprites.push_back(
        Positions("BG_POS", {Place(layout, kOverContinue), Place(layout, kOverExit)}));
    Buttons(gan, p.tryAgain, "CONTINUE");
    Buttons(gan, p.quit, "EXIT");
    return writers::WriteGan(gan);
}

datagen::Bytes MissionComplete(const Pictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    gan.sprites.push_back(VeiledPanel("BG", p.complete, kCompletePanel));
    gan.sprites.push_back(
        Positions("BG_POS", {Place(layout, kCompleteContinue), layout.Layer(0, 0, 1, 1), // not used
                             layout.Layer(0, 0, kW, kH)}));
    Buttons(gan, p.next, "CONTINUE");
    return writers::WriteGan(gan);
}

datagen::Bytes Pause(const Pictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    gan.sprites.push_back(VeiledPanel("BG", p.pause, kPausePanel));
    std::vector<writers::SprLayer> pos;
    for (int y : kPauseButtonY)
        pos.push_back(Place(layout, {kPauseButtonX, y, kPauseButtonW, kButtonH}));
    gan.sprites.push_back(Positions("BG_POS", pos));
    Buttons(gan, p.resume, "CONTINUE");
    Buttons(gan, p.mainMenu, "MAINMENU");
    Buttons(gan, p.exitGame, "EXIT");
    return writers::WriteGan(gan);
}

datagen::Bytes Confirm(const Pictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    const writers::SprLayer unused = layout.Layer(0, 0, 1, 1);
    // A question with its two answers: the frame, its places, the OK and cancel buttons.
    const auto question = [&](const char* frame, const auto& picture, const char* places,
                              const char* ok, const char* cancel) {
        gan.sprites.push_back(StillSprite(frame, picture));
        gan.sprites.push_back(
            Positions(places, {Place(layout, kQuestionOk), Place(layout, kQuestionCancel), unused,
                               Place(layout, kQuestion)}));
        Buttons(gan, p.ok, ok);
        Buttons(gan, p.cancel, cancel);
    };
    // The play scene's two confirmations.
    question("DIALOG", p.confirm, "DLG_POS", "OK", "CANCEL");
    // The high-score tables' reset.
    question("RESET", p.reset, "RESET_POS", "OK_RESET", "CANCEL_RESET");
    // The shop's refusal.
    gan.sprites.push_back(StillSprite("NOMONEY", p.noMoney));
    gan.sprites.push_back(
        Positions("MONEY_POS", {Place(layout, kQuestionAlone), unused, Place(layout, kQuestion)}));
    Buttons(gan, p.ok, "OK_MONEY");
    return writers::WriteGan(gan);
}

} // namespace

DATAGEN_MODULE(play_dialogs) {
    const LayoutPicture layout(kLayout);
    layout.Declare(manifest);
    const Pictures p = DeclareSheet(manifest);
    const char* const* files = kPlayLayoutFiles;
    manifest.AddFile(files[LAYOUT_GAMEOVER], FileKind::Collection,
                     [=] { return GameOver(p, layout); });
    manifest.AddFile(files[LAYOUT_MISSIONCOMPLETE], FileKind::Collection,
                     [=] { return MissionComplete(p, layout); });
    manifest.AddFile(files[LAYOUT_PAUSE], FileKind::Collection, [=] { return Pause(p, layout); });
    manifest.AddFile(files[LAYOUT_CONFIRM], FileKind::Collection,
                     [=] { return Confirm(p, layout); });
    manifest.AddFile(kVeil, FileKind::Picture, [] {
        const Rgb c = palette::Abyss;
        writers::TgaOptions tga;
        tga.bpp = 32;
        tga.rle = true;
        return writers::WriteTga(writers::RgbaImage(kW, kH, {c.r, c.g, c.b, 150}), tga);
    });
}
