/*
 * Runs the font checker on small fonts written to a scratch folder and compares the lines it
 * reports. The fonts come from one sample, whose tables may be damaged before it is written, with
 * the glyph picture inside the font file or in a GIF beside it. A callback collects the findings
 * in a vector. The tests cover the check of a single use, of one file in its uses and of the
 * game's whole list; the breaches of a single use come from a table, one row per test.
 */
#include "tools/datalint/FontChecks.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScratchDir.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/GifWriter.h"
#include "tools/writers/MaskWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using writers::QvfForm;

std::string Str(const writers::Bytes& b) {
    return std::string(b.begin(), b.end());
}

// A two-glyph font: 'A' (2 x 2, all ink) and 'B' (1 x 2, top pixel ink).
writers::QvfFont Sample() {
    writers::FontSpec spec;
    spec.name = "Lint";
    spec.lineHeight = 2;
    spec.glyphs['A'] = {2, 2, {1, 1, 1, 1}};
    spec.glyphs['B'] = {1, 2, {1, 0}};
    // The blank adds nothing to the picture, which is 3 x 2: 2 columns for A and 1 for B. The
    // sample has 5 ink pixels, 4 and 1, and the table below counts on both numbers.
    spec.glyphs[' '] = {1, 2, {0, 0}};
    return writers::PackFont(spec);
}

// A picture of the font's size: glyph pixels in `ink`, the rest black.
writers::RgbaImage Picture(const writers::QvfFont& f, writers::Rgba ink) {
    writers::RgbaImage img(f.pictureWidth, f.pictureHeight, {0, 0, 0, 255});
    for (size_t i = 0; i < f.picture.size(); ++i)
        if (f.picture[i]) img.pixels[i] = ink;
    return img;
}

class FontChecks : public testing::Test {
public:
    // FontUse names files relative to the current folder and CheckFont is given no other, so the
    // scratch folder has to be entered before a check runs.
    FontChecks() { dir.Enter(); }

    void Put(const std::string& path, const writers::Bytes& b) { dir.Write(path, Str(b)); }
    void PutGif(const std::string& path, const writers::RgbaImage& img) {
        Put(path, writers::WriteGif(writers::ToIndexed(img)));
    }
    // Each breach as "<file>: <text>".
    static datalint::FontReport Into(std::vector<std::string>& lines) {
        // Captures the vector by reference: it has to outlive the report, and findings from
        // several calls add up in it.
        return [&lines](const std::string& file, const std::string& text) {
            lines.push_back(file + ": " + text);
        };
    }
    std::vector<std::string> Check(const datalint::FontUse& use) {
        std::vector<std::string> breaches;
        datalint::CheckFont(use, Into(breaches));
        return breaches;
    }
    test::ScratchDir dir;
};

TEST_F(FontChecks, TheGameFontsWrittenByTheWriterPass) {
    const writers::QvfFont f = Sample();
    std::set<std::string> written;
    for (const datalint::FontUse& use : datalint::GameFonts()) {
        std::string file = use.file, picture = use.picture;
        for (std::string* p : {&file, &picture})
            for (char& c : *p)
                if (c == '\\') c = '/';
        // The game names some files in two spellings: one file each, found by the resolver.
        if (written.insert(file).second)
            Put(file, writers::WriteQvf(f, picture.empty() ? QvfForm::RunsInFile
                                                           : QvfForm::SeparatePicture));
        if (!picture.empty() && written.insert(picture).second)
            Put(picture, writers::WriteFontGif(f, {255, 255, 255, 255}));
    }
    std::vector<std::string> breaches;
    EXPECT_EQ(datalint::CheckGameFonts(Into(breaches)), 0);
    EXPECT_EQ(breaches, std::vector<std::string>{});
}

TEST_F(FontChecks, AFolderFileIsCheckedInEveryUseTheGameMakesOfIt) {
    writers::QvfFont f = Sample();
    // Damage in the tables shows up once per use, which makes the number of uses visible in the
    // findings.
    f.h[0] = 0;
    Put("GXT/Data/Mission_Text.qvf", writers::WriteQvf(f, QvfForm::SeparatePicture));
    Put("GXT/Data/Mission_Text(70).gif", writers::WriteFontGif(f, {255, 255, 255, 255}));
    std::vector<std::string> lines;
    // The lower-case path still finds the file, and the lines carry the game's spelling. A missing
    // picture does not end the check: the line height is reported after it for the same use.
    datalint::CheckFontFile("gxt\\data\\mission_text.qvf", Into(lines));
    // Two uses: the picture and its outline, which is missing.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "GXT\\Data\\Mission_Text.qvf: with GXT\\Data\\Mission_Text(70).gif: the "
                         "line height H[0] is 0",
                         "GXT\\Data\\Mission_Text.qvf: with GXT\\Data\\Mission_Text(70)_White.gif: "
                         "the glyph picture does not resolve",
                         "GXT\\Data\\Mission_Text.qvf: with GXT\\Data\\Mission_Text(70)_White.gif: "
                         "the line height H[0] is 0"}));

    // A font the game does not load: its tables only, no picture asked for.
    Put("Data/Spare.qvf", writers::WriteQvf(f, QvfForm::SeparatePicture));
    lines.clear();
    datalint::CheckFontFile("Data\\Spare.qvf", Into(lines));
    EXPECT_EQ(lines, std::vector<std::string>{"Data\\Spare.qvf: the line height H[0] is 0"});
}

// One row of the table. A null tables function leaves the sample as it is; files is called without
// a test and has to be set. An empty breaches list means that the font must pass.
struct Damage {
    const char* what;
    std::function<void(writers::QvfFont&)> tables; // applied to the font before writing
    std::function<void(FontChecks&, const writers::QvfFont&)> files; // writes the files
    datalint::FontUse use;
    std::vector<std::string> breaches; // a part of each line expected, in order
};

// GoogleTest finds this through the namespace of Damage when it prints a parameter; without it the
// output would be the raw bytes of the object.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.what;
}

class FontBreaches : public FontChecks, public testing::WithParamInterface<Damage> {};

TEST_P(FontBreaches, AreReported) {
    const Damage& d = GetParam();
    writers::QvfFont f = Sample();
    if (d.tables) d.tables(f);
    d.files(*this, f);
    const std::vector<std::string> got = Check(d.use);
    // ASSERT stops here on a different count; the loop below runs to got.size() and could
    // otherwise index past the end of d.breaches.
    ASSERT_EQ(got.size(), d.breaches.size()) << testing::PrintToString(got);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NE(got[i].find(d.breaches[i]), std::string::npos) << got[i];
        EXPECT_EQ(got[i].rfind(d.use.file, 0), 0u) << "names the font: " << got[i];
    }
}

// An empty picture name asks for runs inside the font file. The third use lists red as a colour
// set first, so ink in red is accepted as well as white.
const datalint::FontUse kStored{"F.qvf", "", {}};
const datalint::FontUse kSeparate{"F.qvf", "F.gif", {}};
const datalint::FontUse kRecoloured{"F.qvf", "F.gif", {COLOR_RED}};

void Stored(FontChecks& t, const writers::QvfFont& f) {
    t.Put("F.qvf", writers::WriteQvf(f, QvfForm::RunsInFile));
}
void TablesOnly(FontChecks& t, const writers::QvfFont& f) {
    t.Put("F.qvf", writers::WriteQvf(f, QvfForm::SeparatePicture));
}
// The tables alone and a GIF of the given ink.
std::function<void(FontChecks&, const writers::QvfFont&)> Separate(writers::Rgba ink) {
    return [ink](FontChecks& t, const writers::QvfFont& f) {
        TablesOnly(t, f);
        t.PutGif("F.gif", Picture(f, ink));
    };
}

// An ink of {4, 2, 4} turns black at 5, 6 and 5 bits: 4 >> 3, 2 >> 2 and 4 >> 3 are all 0. Its
// finding counts the 5 ink pixels of the sample. The last argument makes the test names from the
// descriptions, and GoogleTest refuses duplicate names, so the descriptions have to differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontBreaches,
    testing::Values(
        Damage{"clean stored font", nullptr, Stored, kStored, {}},
        Damage{"clean separate font", nullptr, Separate({255, 255, 255, 255}), kSeparate, {}},
        Damage{"missing file",
               nullptr,
               [](FontChecks&, const writers::QvfFont&) {},
               kStored,
               {"does not resolve"}},
        Damage{
            "missing picture", nullptr, TablesOnly, kSeparate, {"glyph picture does not resolve"}},
        Damage{"no stored picture", nullptr, TablesOnly, kStored, {"holds no glyph picture"}},
        Damage{"runs cut short",
               nullptr,
               [](FontChecks& checks, const writers::QvfFont& f) {
                   writers::Bytes b = writers::WriteQvf(f, QvfForm::RunsInFile);
                   b.pop_back();
                   checks.Put("F.qvf", b);
               },
               kStored,
               {"runs end after"}},
        Damage{"no line height",
               [](writers::QvfFont& f) { f.h[0] = 0; },
               Stored,
               kStored,
               {"line height H[0] is 0"}},
        Damage{"line feed with a rectangle",
               [](writers::QvfFont& f) { f.w[0x0A] = 3; },
               Stored,
               kStored,
               {"code 0x0A is not (0, 0, 0, 0)"}},
        Damage{"negative width",
               [](writers::QvfFont& f) { f.w['Z'] = -2; },
               Stored,
               kStored,
               {"negative glyph width or height: 0x5A (1 code)"}},
        Damage{"tables reach past the picture",
               [](writers::QvfFont& f) {
                   // The picture is 3 wide, so x is 2 and a width of 2 reaches column 3, one past
                   // the last column 2. The height of 1 keeps the rectangle from being empty.
                   f.x['C'] = f.pictureWidth - 1;
                   f.w['C'] = 2;
                   f.h['C'] = 1;
               },
               Separate({255, 255, 255, 255}),
               kSeparate,
               {"outside the 3 x 2 picture: 0x43"}},
        Damage{"glyphs black in 16 bits",
               nullptr,
               Separate({4, 2, 4, 255}),
               kSeparate,
               {"no glyph has a visible pixel", "5 glyph pixels are black in 16 bits"}},
        Damage{"recoloured font in its first colour",
               nullptr,
               Separate({255, 0, 0, 255}),
               kRecoloured,
               {}},
        Damage{"recoloured font in another colour",
               nullptr,
               Separate({250, 250, 250, 255}),
               kRecoloured,
               {"5 glyph pixels are neither white nor a colour set first"}},
        Damage{"mask beside the picture",
               nullptr,
               [](FontChecks& checks, const writers::QvfFont& f) {
                   Separate({255, 255, 255, 255})(checks, f);
                   // The mask has the picture's size and is 255 throughout, so its mere presence
                   // is the breach.
                   checks.Put(writers::MaskFileName("F.gif", ".GIF"),
                              writers::WriteGifMask(f.pictureWidth, f.pictureHeight,
                                                    std::vector<uint8_t>(f.picture.size(), 255)));
               },
               kSeparate,
               {"has a mask"}}),
    [](const auto& row) { return test::CaseName(row.param.what); });

} // namespace
