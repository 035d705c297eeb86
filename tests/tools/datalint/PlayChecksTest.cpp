// The play rules of the data checker (--play) on small game folders: each breach of what play
// asks of its rows, its fleet and its backgrounds is reported against its file, and a set that
// keeps them passes.
#include "game/ships/ShipLooks.h"
#include "game/world/PlayTables.h"
#include "game/world/ShipTypes.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"
#include "tools/datalint/Lint.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace writers;
using ::testing::HasSubstr;

std::string Str(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// A 16 x 16 picture of the shared test image at a place.
SprPicture Cell(int x = 0) {
    SprPicture p;
    p.file = "Data\\Img\\Cells.tga";
    p.keyFlag = 0;
    // Both edges are inclusive, so x to x + 15 is 16 pixels. Places 0, 16, 32 and 48 fill the 64
    // pixels of the image.
    p.rect = SprRect{x, 0, x + 15, 15};
    return p;
}

// Half the cell's 16 pixels puts its middle on the position. The middle of 0 to 15 is 7.5, so it
// lands at -0.5, which the checker accepts as centred. The layer is taken by value, so the
// caller's stays as it was.
SprLayer Centred(SprLayer l) {
    SetOffsets(l, {{-8, -8}}, {0.0f}, false, false);
    return l;
}

// Full-turn frames: 4 pictures over `d` seconds, the last key repeating the first.
SprAction Turn(const std::string& name, float d, bool bRepeat = true) {
    // Looping makes AnimatedLayer add a closing key after the last picture. For d = 1.6 the step
    // is 0.4 s, the keys are at 0, 0.4, 0.8, 1.2 and 1.6 s, and the action lasts the full 1.6 s.
    SprLayer l = Centred(AnimatedLayer({Cell(0), Cell(16), Cell(32), Cell(48)}, d / 4, true));
    // The back element is that closing key, so the turn keeps its length and ends on the wrong
    // picture.
    if (!bRepeat) l.pictures.back() = Cell(16);
    return SingleLayerAction(name, l);
}

// Frames by aim: 4 pictures over `d` seconds, played once, the last at `d` repeating the first.
SprAction Aim(const std::string& name, float d) {
    // Not looping, so the closing picture has to be listed. For d = 3.2 the five keys are 0.8 s
    // apart and the last one is at 3.2 s.
    SprLayer l =
        Centred(AnimatedLayer({Cell(0), Cell(16), Cell(32), Cell(48), Cell(0)}, d / 4, false));
    return SingleLayerAction(name, l);
}

// Two pictures `seconds` apart, looping (closed on the first) or played once.
SprAction Anim(const std::string& name, float seconds, bool bLoop) {
    // One step gives two lengths: played once, the action ends at its second picture; looping, the
    // closing key makes it twice as long. A step of 0.15 s played once lasts 0.15 s, a looping
    // step of 0.2 s lasts 0.4 s.
    return SingleLayerAction(name, Centred(AnimatedLayer({Cell(0), Cell(16)}, seconds, bLoop)));
}

// One picture at time 0 gives an action of length 0, which the length rules below report where
// play needs time.
SprAction Still(const std::string& name) {
    return SingleLayerAction(name, Centred(StillLayer(Cell())));
}

// Goes through the game's own tables, so the files follow the rows when these change. The type has
// to have a look, as the pointer is used directly.
const char* ShipFile(int type) {
    return kPlaySpriteFiles[GetShipLook(type)->m_nBodyRow];
}

SprSprite Row(const std::string& name, std::vector<SprAction> actions) {
    return {name, std::move(actions)};
}

// A background: 12 layers, layer 4 scrolling at `floorSpeed` pixels a second.
SprSprite Background(float floorSpeed, int layers = 12) {
    SprAction a{"0", {}};
    for (int l = 0; l < layers; ++l) {
        SprLayer layer = StillLayer(Cell());
        // The offset runs from 0 to floorSpeed * 16 in 16 s: -40 gives -640 pixels, which is -40 a
        // second. With fewer than 5 layers nothing would scroll.
        if (l == 4) SetOffsets(layer, {{0, 0}, {floorSpeed * 16, 0}}, {0.0f, 16.0f}, true, true);
        a.layers.emplace_back(layer);
    }
    return {"BG", {a}};
}

// A scratch game folder with the shared test image, and the checker run on it with --play.
class PlayFolder {
public:
    PlayFolder() {
        test::InstallHeadless();
        TgaOptions o;
        // Gives the image an alpha plane, which the checker asks of ship pictures.
        o.bpp = 32;
        dir.Write("Data/Img/Cells.tga",
                  Str(WriteTga(RgbaImage(64, 16, Rgba{40, 180, 200, 255}), o)));
    }
    void Write(const char* gamePath, const SprSprite& s) {
        // The game tables use backslashes, which are no separators outside Windows.
        std::string disk = gamePath;
        for (char& c : disk)
            if (c == '\\') c = '/';
        dir.Write(disk, Str(WriteSpr(s)));
    }
    // The body of a ship type: one centred still of the image, written at `bpp` bits.
    void WriteStillShip(int type, const RgbaImage& image, int bpp) {
        TgaOptions o;
        o.bpp = bpp;
        // A file of its own leaves the shared Cells.tga as it is. The rectangle from Cell() still
        // applies, so the image has to be at least 16 x 16.
        dir.Write("Data/Img/Still.tga", Str(WriteTga(image, o)));
        SprPicture p = Cell();
        p.file = "Data\\Img\\Still.tga";
        Write(ShipFile(type), Row("BODY", {SingleLayerAction("0", Centred(StillLayer(p)))}));
    }
    std::string Run() {
        datalint::Options options;
        options.play = true;
        datalint::Lint lint(std::move(options));
        EXPECT_TRUE(datalint::CheckFolder(dir.Path().string(), lint));
        std::string all;
        for (const auto& f : lint.Findings()) all += f.file + ": " + f.text + "\n";
        return all;
    }
    test::ScratchDir dir{"playchecks"};
};

TEST(PlayChecks, RowsAndBackgroundsThatKeepTheRulesPass) {
    PlayFolder t;
    // The four actions last the same 1.6 s, since play maps a heading over the length of action 0.
    t.Write(
        kPlaySpriteFiles[SPR_HEROBULLET01],
        Row("HEROBULLET01", {Turn("0", 1.6f), Turn("1", 1.6f), Turn("2", 1.6f), Turn("3", 1.6f)}));
    t.Write(kPlaySpriteFiles[SPR_SUB01GUN01], Row("Sub01Gun01", {Aim("0", 3.2f)}));
    t.Write(kPlaySpriteFiles[SPR_LASERPART], Row("LASERPART", {Turn("0", 3.2f)}));
    // Ships: a loop where the time runs on, one volley long enough, a turning gun, a wheel.
    t.Write(ShipFile(SHIP_EN01), Row("en01body", {Anim("0", 0.2f, true), Anim("1", 0.3f, false)}));
    t.Write(kPlaySpriteFiles[GetShipLook(SHIP_EN01)->m_nExtraRow],
            Row("en01spin", {Anim("0", 0.04f, true)}));
    t.Write(ShipFile(SHIP_BOSS03GUN01), Row("boss03gun01", {Aim("0", 3.2f)}));
    // A wheel needs a length above 0, and this loop gives 0.2 s.
    t.Write(ShipFile(SHIP_BOSS03WHEEL), Row("boss03wheel", {Anim("0", 0.1f, true)}));
    std::vector<SprAction> items;
    for (int i = 0; i < 15; ++i)
        items.push_back(SingleLayerAction(std::to_string(i), Centred(StillLayer(Cell()))));
    t.Write(kPlaySpriteFiles[SPR_ITEM], Row("Item", items));
    t.Write(GetBackgroundFile(1), Background(-40));
    EXPECT_EQ(t.Run(), "");
}

TEST(PlayChecks, EachBreachOfWhatPlayAsksIsReported) {
    // The expected text is a part of the findings, so a row may break other rules as well; several
    // use uncentred stills to test a length rule.
    struct Case {
        const char* what;
        std::function<void(PlayFolder&)> write;
        const char* expect;
    };
    const Case cases[] = {
        {"dart actions of two lengths",
         [](PlayFolder& t) {
             // Action 2 lasts half as long as action 0, so from half a turn on the mapped time
             // would lie past its end.
             t.Write(kPlaySpriteFiles[SPR_HEROBULLET01],
                     Row("HEROBULLET01",
                         {Turn("0", 1.6f), Turn("1", 1.6f), Turn("2", 0.8f), Turn("3", 1.6f)}));
         },
         "Data\\HEROBULLET01.spr: action 2 lasts 0.8 s, but play maps its heading over action "
         "0's 1.6 s"},
        {"a turn without its closing picture",
         [](PlayFolder& t) {
             t.Write(kPlaySpriteFiles[SPR_ENMISSILE01],
                     Row("ENMISSILE01", {Turn("0", 3.2f, false)}));
         },
         "the last picture does not repeat the first"},
        {"a turn of no length",
         [](PlayFolder& t) {
             t.Write(kPlaySpriteFiles[SPR_PINBULLET01],
                     Row("PINBULLET01", {SingleLayerAction("0", Centred(StillLayer(Cell())))}));
         },
         "drawn by heading, but action 0 lasts 0 s"},
        {"a shot off its centre",
         [](PlayFolder& t) {
             // Without Centred the cell's corner sits on the position, and the middle of 0 to 15
             // is 7.5 both ways.
             t.Write(kPlaySpriteFiles[SPR_ENBULLET01],
                     Row("ENBULLET01", {SingleLayerAction("0", StillLayer(Cell()))}));
         },
         "action 0 is not centred on its position (its middle is at 7.5, 7.5)"},
        {"a gun part out of step with the gun",
         [](PlayFolder& t) {
             // The part is compared with the gun's length, so the case needs both files: 2 s
             // against 3.2 s.
             t.Write(kPlaySpriteFiles[SPR_SUB01GUN01], Row("Sub01Gun01", {Turn("0", 3.2f)}));
             t.Write(kPlaySpriteFiles[SPR_THUNDERPART], Row("THUNDERPART", {Turn("0", 2.0f)}));
         },
         "play draws it at the gun's time over 3.2 s"},
        {"a background of too few layers",
         [](PlayFolder& t) { t.Write(GetBackgroundFile(3), Background(-40, 10)); },
         "Data\\BG03.spr: a background needs action 0 with 12 layers"},
        {"a floor that does not move",
         [](PlayFolder& t) { t.Write(GetBackgroundFile(2), Background(0)); },
         "the floor (layer 4) moves at 0 pixels a second"},
        {"a flash too short for its mode",
         [](PlayFolder& t) {
             t.Write(kPlaySpriteFiles[SPR_FLASH],
                     Row("Flash", {SingleLayerAction("0", StillLayer(Cell())),
                                   SingleLayerAction("1", StillLayer(Cell())),
                                   SingleLayerAction("2", StillLayer(Cell()))}));
         },
         "Data\\Flash.spr: action 0 lasts 0 s; play shows it for 1 s"},
        {"a boss attack too short for its volley",
         [](PlayFolder& t) {
             // Nine actions make sure that index 4 exists; its length, not its absence, is then
             // what is reported.
             std::vector<SprAction> actions;
             for (int a = 0; a < 9; ++a)
                 actions.push_back(SingleLayerAction(std::to_string(a), StillLayer(Cell())));
             t.Write(ShipFile(SHIP_BOSS02), Row("boss02body", actions));
         },
         "action 4 lasts 0 s; play shows it for 0.45 s"},
        {"a boss launcher too short for its missile",
         [](PlayFolder& t) {
             t.Write(ShipFile(SHIP_BOSS01GUN02),
                     Row("boss01gun02", {SingleLayerAction("0", StillLayer(Cell()))}));
         },
         "boss01gun02.spr: action 0 lasts 0 s; play shows it for 0.27 s"},
        {"a ship picture without an alpha plane",
         [](PlayFolder& t) {
             t.WriteStillShip(SHIP_EN04, RgbaImage(16, 16, Rgba{40, 180, 200, 255}), 24);
         },
         "en04body.spr: action 0 layer 0 picture 0 has no alpha plane"},
        {"drawn pixels that read back as the key",
         [](PlayFolder& t) {
             // Five opaque black pixels, x 0 to 4 of row 3, are the 5 in the expected text.
             // Writing at 32 bits keeps the alpha plane, so that rule is not broken too.
             RgbaImage dark(16, 16, Rgba{40, 180, 200, 255});
             for (int x = 0; x < 5; ++x) dark.At(x, 3) = Rgba{0, 0, 0, 255};
             t.WriteStillShip(SHIP_EN04, dark, 32);
         },
         "picture 0: 5 drawn pixels read back as the key colour and are never hit"},
        {"a swim that stops on its last picture",
         [](PlayFolder& t) {
             t.Write(ShipFile(SHIP_EN03), Row("en03body", {Anim("0", 0.2f, false)}));
         },
         "en03body.spr: action 0 layer 0 does not loop, but play shows it at a time that runs "
         "on"},
        {"a loop that does not close on its first picture",
         [](PlayFolder& t) {
             SprAction a = Anim("0", 0.2f, true);
             // The keys are at 0, 0.2 and 0.4 s; the last one, which would repeat Cell(0), is
             // given another cell.
             a.layers[0]->pictures.back() = Cell(32);
             t.Write(ShipFile(SHIP_EN13), Row("en13body", {a}));
         },
         "en13body.spr: action 0 layer 0: the loop does not close on its first picture"},
        {"a wind-up that loops",
         [](PlayFolder& t) {
             t.Write(ShipFile(SHIP_EN09),
                     Row("en09body", {Anim("0", 0.2f, true), Anim("1", 0.2f, true)}));
         },
         "en09body.spr: action 1 layer 0 loops, but play waits for the action's length"},
        {"a laser attack shorter than the beams' time",
         [](PlayFolder& t) {
             // Action 1 is played once and lasts its single step of 0.15 s, well short of the 0.49
             // s play needs.
             t.Write(ShipFile(SHIP_BOSS04),
                     Row("boss04body", {Anim("0", 0.2f, true), Anim("1", 0.15f, false),
                                        Anim("2", 0.3f, false), Anim("3", 0.3f, false)}));
         },
         "boss04body.spr: action 1 lasts 0.15 s; play shows it for 0.49 s"},
        {"a body without the actions its class selects",
         [](PlayFolder& t) {
             t.Write(ShipFile(SHIP_BOSS11),
                     Row("boss11body", {Anim("0", 0.2f, true), Still("1"), Still("2")}));
         },
         "boss11body.spr: has 3 actions; its class selects them by index up to action 5"},
        {"a gun that loops its turn",
         [](PlayFolder& t) {
             // Turn is the looping form; a part drawn by aim takes Aim, as in the passing set.
             t.Write(ShipFile(SHIP_BOSS09GUN01), Row("boss09gun01", {Turn("0", 3.2f)}));
         },
         "boss09gun01.spr: action 0 layer 0 loops, but play draws it by aim"},
        {"an arm whose frames stop short of its length",
         [](PlayFolder& t) {
             SprAction a = Aim("0", 1.6f);
             // Two equal offsets move nothing, but the key at 2 s stretches the action past the
             // last picture at 1.6 s.
             SetOffsets(*a.layers[0], {{-8, -8}, {-8, -8}}, {0.0f, 2.0f}, false, false);
             t.Write(ShipFile(SHIP_BOSS03ARM), Row("boss03arm", {a}));
         },
         "boss03arm.spr: action 0 layer 0: the pictures end at 1.6 s of the action's 2 s"},
        {"a part off its mount",
         [](PlayFolder& t) {
             t.Write(ShipFile(SHIP_BOSS07FIN),
                     Row("boss07fin", {SingleLayerAction("0", StillLayer(Cell()))}));
         },
         "boss07fin.spr: action 0 is not centred on its position"},
        {"a wheel of no length",
         [](PlayFolder& t) {
             t.Write(ShipFile(SHIP_BOSS08WHEEL01), Row("boss08wheel01", {Still("0")}));
         },
         "boss08wheel01.spr: a wheel turns by action 0's length, but it lasts 0 s"},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so each case starts from a folder with nothing but the shared
        // image.
        PlayFolder t;
        c.write(t);
        EXPECT_THAT(t.Run(), HasSubstr(c.expect)) << c.what;
    }
}

} // namespace
