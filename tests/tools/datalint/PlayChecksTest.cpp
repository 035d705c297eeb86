// The play rules of the data checker (--play) on small game folders: each breach of what play
// asks of its rows and backgrounds is reported against its file, and a set that keeps them
// passes.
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
    p.rect = SprRect{x, 0, x + 15, 15};
    return p;
}

SprLayer Centred(SprLayer l) {
    SetOffsets(l, {{-8, -8}}, {0.0f}, false, false);
    return l;
}

// Full-turn frames: 4 pictures over `d` seconds, the last key repeating the first.
SprAction Turn(const std::string& name, float d, bool bRepeat = true) {
    SprLayer l = Centred(AnimatedLayer({Cell(0), Cell(16), Cell(32), Cell(48)}, d / 4, true));
    if (!bRepeat) l.pictures.back() = Cell(16);
    return SingleLayerAction(name, l);
}

SprSprite Row(const std::string& name, std::vector<SprAction> actions) {
    return {name, std::move(actions)};
}

// A background: 12 layers, layer 4 scrolling at `floorSpeed` pixels a second.
SprSprite Background(float floorSpeed, int layers = 12) {
    SprAction a{"0", {}};
    for (int l = 0; l < layers; ++l) {
        SprLayer layer = StillLayer(Cell());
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
        o.bpp = 32;
        dir.Write("Data/Img/Cells.tga",
                  Str(WriteTga(RgbaImage(64, 16, Rgba{40, 180, 200, 255}), o)));
    }
    void Write(const char* gamePath, const SprSprite& s) {
        std::string disk = gamePath;
        for (char& c : disk)
            if (c == '\\') c = '/';
        dir.Write(disk, Str(WriteSpr(s)));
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
    t.Write(
        kPlaySpriteFiles[SPR_HEROBULLET01],
        Row("HEROBULLET01", {Turn("0", 1.6f), Turn("1", 1.6f), Turn("2", 1.6f), Turn("3", 1.6f)}));
    t.Write(kPlaySpriteFiles[SPR_SUB01GUN01], Row("Sub01Gun01", {Turn("0", 3.2f)}));
    t.Write(kPlaySpriteFiles[SPR_LASERPART], Row("LASERPART", {Turn("0", 3.2f)}));
    std::vector<SprAction> items;
    for (int i = 0; i < 15; ++i)
        items.push_back(SingleLayerAction(std::to_string(i), Centred(StillLayer(Cell()))));
    t.Write(kPlaySpriteFiles[SPR_ITEM], Row("Item", items));
    t.Write(GetBackgroundFile(1), Background(-40));
    EXPECT_EQ(t.Run(), "");
}

TEST(PlayChecks, EachBreachOfWhatPlayAsksIsReported) {
    struct Case {
        const char* what;
        std::function<void(PlayFolder&)> write;
        const char* expect;
    };
    const Case cases[] = {
        {"dart actions of two lengths",
         [](PlayFolder& t) {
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
             t.Write(kPlaySpriteFiles[SPR_ENBULLET01],
                     Row("ENBULLET01", {SingleLayerAction("0", StillLayer(Cell()))}));
         },
         "action 0 is not centred on its position (its middle is at 7.5, 7.5)"},
        {"a gun part out of step with the gun",
         [](PlayFolder& t) {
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
             std::vector<SprAction> actions;
             for (int a = 0; a < 9; ++a)
                 actions.push_back(SingleLayerAction(std::to_string(a), StillLayer(Cell())));
             t.Write(kPlaySpriteFiles[GetShipLook(SHIP_BOSS02)->m_nBodyRow],
                     Row("boss02body", actions));
         },
         "action 4 lasts 0 s; play shows it for 0.45 s"},
        {"a boss launcher too short for its missile",
         [](PlayFolder& t) {
             t.Write(kPlaySpriteFiles[GetShipLook(SHIP_BOSS01GUN02)->m_nBodyRow],
                     Row("boss01gun02", {SingleLayerAction("0", StillLayer(Cell()))}));
         },
         "boss01gun02.spr: action 0 lasts 0 s; play shows it for 0.27 s"},
    };
    for (const Case& c : cases) {
        PlayFolder t;
        c.write(t);
        EXPECT_THAT(t.Run(), HasSubstr(c.expect)) << c.what;
    }
}

} // namespace
