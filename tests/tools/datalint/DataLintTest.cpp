// The data checker on small game folders: a clean set passes, and each breach of the data rules
// is reported against its file.
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"
#include "tools/datalint/Lint.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/GifWriter.h"
#include "tools/writers/MaskWriter.h"
#include "tools/writers/SpriteWriter.h"
#include "tools/writers/TgaWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace writers;

// Copies by iterator pair, so zero bytes inside a binary file survive; building the string from a
// char pointer would stop at the first of them.
std::string Str(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// The defaults give a keyed picture with key colour 0, which RGB565 holds exactly, so a case that
// passes just a name breaks neither key colour rule.
SprPicture Pic(const std::string& file, uint32_t key = 0, uint32_t keyFlag = 1) {
    SprPicture p;
    p.file = file;
    p.keyColor = key;
    p.keyFlag = keyFlag;
    return p;
}

// The expected texts below contain the action name IDLE, and the duplicate action case relies on
// its upper case.
SprSprite OneLayer(const std::string& name, const SprLayer& l) {
    SprSprite s;
    s.name = name;
    s.actions.push_back(SingleLayerAction("IDLE", l));
    return s;
}

// Holds one scratch game folder per test. The members are public because the case lambdas reach
// them through a plain DataLintTest reference, which protected access would refuse.
class DataLintTest : public testing::Test {
public:
    // GoogleTest runs this before each test, and EachBreachIsReported calls it again after wiping
    // the folder, so whatever a case takes for granted on disk has to be made here.
    void SetUp() override {
        test::InstallHeadless();
        // The folder starts empty and the tests assert that it stays so. It has to exist, since
        // is_empty throws for a path that does not.
        std::filesystem::create_directories(dir.Path() / "Log");
        TgaOptions o;
        // 32 bits give Ship.tga an alpha plane; Flat.tga below is written with the default options
        // and has none. The collision case depends on that difference.
        o.bpp = 32;
        dir.Write("Data/Img/Ship.tga", Str(WriteTga(RgbaImage(16, 8, Rgba{200, 40, 8, 255}), o)));
        dir.Write("Data/Img/Flat.tga", Str(WriteTga(RgbaImage(16, 8, Rgba{200, 40, 8}))));
    }
    // Runs the checker on the folder; the findings as "file: text" lines.
    std::vector<std::string> Run(datalint::Options options = {}) {
        datalint::Lint lint(std::move(options));
        EXPECT_TRUE(datalint::CheckFolder(dir.Path().string(), lint));
        std::vector<std::string> lines;
        for (const auto& f : lint.Findings()) lines.push_back(f.file + ": " + f.text);
        return lines;
    }
    void WriteSprite(const std::string& path, const SprSprite& s) {
        dir.Write(path, Str(WriteSpr(s)));
    }
    test::ScratchDir dir{"datalint"};
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST_F(DataLintTest, ACleanSetPasses) {
    // The picture names differ in case from Ship.tga and Flat.tga on disk, so the set also shows
    // that names resolve whatever their case.
    SprLayer anim =
        AnimatedLayer({Pic("Data\\Img\\SHIP.TGA"), Pic("data\\img\\flat.tga", 0, 0)}, 0.1f, true);
    SetAlphas(anim, {1.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f}, true, true);
    WriteSprite("Data/Ship.spr", OneLayer("Ship", anim));
    GanCollection g;
    // The nullopt is an empty slot of the collection, which must pass without a finding.
    g.sprites = {OneLayer("BUTTON_OK", StillLayer(Pic("Data\\Img\\Ship.tga"))), std::nullopt};
    dir.Write("Data/Menu.gan", Str(WriteGan(g)));
    // The option lists the file for the collision rule. It passes because the keyed picture has an
    // alpha plane and the one without a plane has key flag 0.
    EXPECT_EQ(Joined(Run({{"Data\\Ship.spr"}})), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "Log"));
}

TEST_F(DataLintTest, EachBreachIsReported) {
    struct Case {
        const char* what;
        std::function<void(DataLintTest&)> write;
        const char* expect;
    };
    const Case cases[] = {
        {"magenta key",
         [](DataLintTest& t) {
             t.WriteSprite("a.spr",
                           OneLayer("A", StillLayer(Pic("Data\\Img\\Ship.tga", 0xFF00FF))));
         },
         "a.spr: sprite \"A\" action \"IDLE\" layer 0 picture 0: magenta key colour"},
        {"inexact key",
         [](DataLintTest& t) {
             // A 5-bit channel drops the low three bits: 0x01 >> 3 is 0, so the key would read
             // back as 0x000000.
             t.WriteSprite("a.spr",
                           OneLayer("A", StillLayer(Pic("Data\\Img\\Ship.tga", 0x010000))));
         },
         "key colour 0x010000 is not exact in RGB565"},
        {"no offset key",
         [](DataLintTest& t) {
             SprLayer l = StillLayer(Pic("Data\\Img\\Ship.tga"));
             // Keys and times go together, so the layer lacks an offset without also having lists
             // of different lengths.
             l.offsets.clear();
             l.offsetTimes.clear();
             t.WriteSprite("a.spr", OneLayer("A", l));
         },
         "layer 0: pictures but no offset key"},
        {"count mismatch",
         [](DataLintTest& t) {
             SprLayer l = StillLayer(Pic("Data\\Img\\Ship.tga"));
             l.pictureTimes.push_back(1.0f);
             t.WriteSprite("a.spr", OneLayer("A", l));
         },
         "1 picture keys but 2 times"},
        {"unsorted times",
         [](DataLintTest& t) {
             SprLayer l = StillLayer(Pic("Data\\Img\\Ship.tga"));
             // Key 1 at 0.25 comes before key 0 at 0.5. The first key is also late, but the case
             // looks for the order finding alone.
             SetOffsets(l, {{0, 0}, {1, 1}}, {0.5f, 0.25f}, false, true);
             t.WriteSprite("a.spr", OneLayer("A", l));
         },
         "offset times not ascending at key 1 (0.5 then 0.25)"},
        {"a layer whose offsets start late",
         [](DataLintTest& t) {
             SprLayer l = StillLayer(Pic("Data\\Img\\Ship.tga"));
             SetOffsets(l, {{0, 0}, {4, 0}}, {0.25f, 1.0f}, false, true);
             t.WriteSprite("a.spr", OneLayer("A", l));
         },
         "layer 0: the first offset key is at 0.25 s, not 0 (the layer draws nothing before "
         "it)"},
        {"a layer whose pictures start late",
         [](DataLintTest& t) {
             SprLayer l = StillLayer(Pic("Data\\Img\\Ship.tga"));
             l.pictureTimes = {0.5f};
             t.WriteSprite("a.spr", OneLayer("A", l));
         },
         "layer 0: the first picture starts at 0.5 s, not 0"},
        {"alpha above 1",
         [](DataLintTest& t) {
             SprLayer l = StillLayer(Pic("Data\\Img\\Ship.tga"));
             SetAlphas(l, {1.5f}, {0.0f}, false, false);
             t.WriteSprite("a.spr", OneLayer("A", l));
         },
         "alpha key 0 is 1.5, outside 0 to 1"},
        {"duplicate action",
         [](DataLintTest& t) {
             SprSprite s = OneLayer("A", StillLayer(Pic("Data\\Img\\Ship.tga")));
             s.actions.push_back(s.actions[0]);
             // Idle and IDLE count as one name: the comparison ignores case.
             s.actions[1].name = "Idle";
             t.WriteSprite("a.spr", s);
         },
         "a second action named \"IDLE\" is dropped"},
        {"lower-case sprite name",
         [](DataLintTest& t) {
             GanCollection g;
             // The rule concerns collections: the clean set has a sprite named Ship in a .spr file
             // and passes.
             g.sprites = {OneLayer("Boss1", StillLayer(Pic("Data\\Img\\Ship.tga")))};
             t.dir.Write("c.gan", Str(WriteGan(g)));
         },
         "c.gan: sprite 0 is named \"Boss1\" with lower-case letters"},
        {"rectangle outside",
         [](DataLintTest& t) {
             SprPicture p = Pic("Data\\Img\\Ship.tga");
             // Edges are inclusive. A picture 16 wide has columns 0 to 15, so right edge 16 is one
             // too far, while bottom edge 7 is the last of 8 rows.
             p.rect = SprRect{8, 0, 16, 7};
             t.WriteSprite("a.spr", OneLayer("A", StillLayer(p)));
         },
         "rectangle (8, 0, 16, 7) reaches outside \"Data\\Img\\Ship.tga\" (16 x 8)"},
        {"missing picture",
         [](DataLintTest& t) {
             t.WriteSprite("a.spr", OneLayer("A", StillLayer(Pic("Data\\Img\\None.tga"))));
         },
         "a.spr: picture \"Data\\Img\\None.tga\" does not exist"},
        {"slash in a name",
         [](DataLintTest& t) {
             t.WriteSprite("a.spr", OneLayer("A", StillLayer(Pic("Data/Img/Ship.tga"))));
         },
         "'/' in picture name \"Data/Img/Ship.tga\""},
        {"keyed collision picture without a plane",
         [](DataLintTest& t) {
             // The option data\hit.spr:H in the loop below selects this file and sprite, although
             // the case differs. Flat.tga has no alpha plane, and Pic keys it by default.
             t.WriteSprite("Data/Hit.spr", OneLayer("H", StillLayer(Pic("Data\\Img\\Flat.tga"))));
         },
         "Data\\Hit.spr: sprite \"H\" action \"IDLE\" layer 0 picture 0: keyed collision picture "
         "without an alpha plane never hits"},
        {"truncated file",
         [](DataLintTest& t) {
             std::string b = Str(WriteSpr(OneLayer("A", StillLayer(Pic("Data\\Img\\Ship.tga")))));
             t.dir.Write("a.spr", b.substr(0, b.size() - 3));
         },
         "a.spr: does not read back as written from byte"},
        {"a flag that is not 0 or 1",
         [](DataLintTest& t) {
             std::string b = Str(WriteSpr(OneLayer("A", StillLayer(Pic("Data\\Img\\Ship.tga")))));
             // The place is counted from the end of the file, so it moves if WriteSpr puts
             // anything after it. The length stays right, unlike in the truncated case.
             b[b.size() - 4] = 2; // interpolate alpha
             t.dir.Write("a.spr", b);
         },
         "a field is not as the reader takes it"},
        {"bad header", [](DataLintTest& t) { t.dir.Write("a.spr", "QUORVEX"); },
         "a.spr: does not load as a sprite file"},
        {"names differing by case", [](DataLintTest& t) { t.dir.Write("Data/img/x.txt", "x"); },
         "Data: names that differ only by case: Img, img"},
        {"a font without a line height",
         [](DataLintTest& t) {
             FontSpec spec;
             spec.name = "F";
             spec.lineHeight = 2;
             spec.glyphs['A'] = {2, 2, {1, 1, 1, 1}};
             QvfFont f = PackFont(spec);
             f.h[0] = 0;
             t.dir.Write("Data/Font2.qvf", Str(WriteQvf(f, QvfForm::RunsInFile)));
         },
         "Data\\Font2.qvf: the line height H[0] is 0"},
        {"a mask of another size",
         [](DataLintTest& t) {
             IndexedImage gif;
             gif.width = 4;
             gif.height = 4;
             gif.indices.assign(16, 1);
             gif.palette = {Rgba{0, 0, 0}, Rgba{200, 200, 200}};
             t.dir.Write("Data/Img/Fish.gif", Str(WriteGif(gif)));
             // Four mask values for 2 x 2 against 16 indices for 4 x 4. The checker finds the mask
             // as Fish_A.GIF although its extension is written in lower case.
             t.dir.Write("Data/Img/Fish_A.gif", Str(WriteGifMask(2, 2, {255, 255, 255, 255})));
             t.WriteSprite("a.spr", OneLayer("A", StillLayer(Pic("Data\\Img\\Fish.gif"))));
         },
         "mask \"Data\\Img\\Fish_A.GIF\" is 2 x 2, its picture \"Data\\Img\\Fish.gif\" 4 x 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the root folder too; SetUp makes it again. Without this, files left by one case
        // would be checked in the next.
        std::filesystem::remove_all(dir.Path());
        SetUp();
        c.write(*this);
        const std::string all = Joined(Run({{"data\\hit.spr:H"}}));
        EXPECT_NE(all.find(c.expect), std::string::npos) << all;
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "Log"))
            << "the game's log is left alone";
    }
}

} // namespace
