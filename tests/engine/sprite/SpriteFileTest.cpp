// The ".spr" and ".gan" loaders: headers and their messages, action names, stored sprite names,
// absent entries, rectangles, caches, and damaged files that must end in shorter lists.
#include "tests/engine/sprite/SpriteFixture.h"
#include "tools/writers/ByteOut.h"

#include <chrono>

namespace {

using namespace spritetest;
using writers::Bytes;

// Builds sprite and collection bytes with the writers library, reads them into Sprite and
// SpriteCollection, and checks what the objects hold and what the log says. Tests of headers and
// names write files to the scratch folder and go through LoadFromFile; those of pictures, damaged
// counts and cuts hand headerless bytes to ReadFromStream, which starts at the records. The two
// end differently: a bad header returns 0, while records that stop early still return 1 with
// shorter lists. The log grows through a test, so a test that looks for similar text repeatedly
// must remove the log file in between.
class SpriteFileTest : public SpriteFixture {};

// The actions get no layers, and names go in exactly as given, duplicates and mixed case included,
// so that upper-casing and refusal are left to the reader under test.
writers::SprSprite Named(const std::string& name, std::vector<std::string> actions) {
    writers::SprSprite s;
    s.name = name;
    for (auto& a : actions) {
        writers::SprAction act;
        act.name = a;
        s.actions.push_back(act);
    }
    return s;
}

// The length is a separate argument so that it can disagree with the text: 15 can be claimed for
// the 14 characters of QUORVEX_SPRITE. Both numbers are 4-byte words around the magic.
Bytes Header(const std::string& magic, uint32_t length, uint32_t version) {
    Bytes b;
    writers::Put32(b, length);
    writers::PutText(b, magic.c_str());
    writers::Put32(b, version);
    return b;
}

TEST_F(SpriteFileTest, HeaderFailuresAreLoggedAndLeaveTheObjectAsItWas) {
    dir.Write("good.spr", Str(writers::WriteSpr(Named("S", {"IDLE"}))));
    struct Case {
        const char* name;
        Bytes bytes;
        const char* sprMessage;
        const char* ganMessage;
    };
    // A zero word to follow the header, so that a refusal comes from the header's own fields and
    // not from the file ending right behind them.
    const Bytes body = [] {
        Bytes b;
        writers::Put32(b, 0);
        return b;
    }();
    auto with = [&](Bytes h) {
        h.insert(h.end(), body.begin(), body.end());
        return h;
    };
    // Each file goes to both loaders. A sprite header with version 2 passes the sprite loader's
    // magic check and fails on the version, but the collection loader stops at the magic; the
    // collection header with version 2 gives the reverse. Both loaders log a wrong magic under the
    // same SpriteObj text.
    const Case cases[] = {
        {"magic length 15", with(Header("QUORVEX_SPRITE", 15, 1)),
         "Error : Invalid file header in SpriteObj::LoadFromFile:",
         "Error : Invalid file header in SpriteObj::LoadFromFile:"},
        {"wrong magic", with(Header("QUORVEX_SPRITF", 14, 1)),
         "Error : Invalid file header in SpriteObj::LoadFromFile:",
         "Error : Invalid file header in SpriteObj::LoadFromFile:"},
        {"version 2", with(Header("QUORVEX_SPRITE", 14, 2)),
         "Error : Invalid version in Sprite::LoadFromFile:",
         "Error : Invalid file header in SpriteObj::LoadFromFile:"},
        {"collection version 2", with(Header("QUORVEX_SPRITECOLLECTION", 24, 2)),
         "Error : Invalid file header in SpriteObj::LoadFromFile:",
         "Error : Invalid version in SpriteCollection::LoadFromFile:"},
        {"empty file",
         {},
         "Error : Invalid file header in SpriteObj::LoadFromFile:",
         "Error : Invalid file header in SpriteObj::LoadFromFile:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("bad.bin", Str(c.bytes));
        Sprite s;
        // A good load comes first so that there is one action to lose; on an empty sprite the
        // check after the failure would prove nothing.
        ASSERT_EQ(s.LoadFromFile("good.spr"), 1);
        EXPECT_EQ(s.LoadFromFile("bad.bin"), 0);
        EXPECT_EQ(s.GetActionCount(), 1) << "a failed header leaves the sprite as it was";
        EXPECT_NE(Log().find(std::string(c.sprMessage) + "bad.bin "), std::string::npos) << Log();

        SpriteCollection col;
        EXPECT_EQ(col.LoadFromFile("bad.bin"), 0);
        EXPECT_NE(Log().find(std::string(c.ganMessage) + "bad.bin "), std::string::npos) << Log();
        // Every case uses the name bad.bin, so an entry left from an earlier case would satisfy
        // the next search. The file name follows from the fixture's fixed clock.
        std::filesystem::remove(dir.Path() / "Log" / "2006_03_05.txt");
    }

    Sprite s;
    // The path appears in the log as it was passed, backslash and capitals kept.
    EXPECT_EQ(s.LoadFromFile("DATA\\NONE.SPR"), 0);
    SpriteCollection col;
    EXPECT_EQ(col.LoadFromFile("DATA\\NONE.GAN"), 0);
    EXPECT_NE(Log().find("Can't open file in Sprite::LoadFromFile:DATA\\NONE.SPR "),
              std::string::npos);
    EXPECT_NE(Log().find("Can't open file in SpriteCollection::LoadFromFile:DATA\\NONE.GAN "),
              std::string::npos);
}

// Fire, Idle, FIRE, dead become FIRE, IDLE, DEAD: the third collides with the first once
// upper-cased, goes to the refused names, and dead takes index 2 instead of 3.
TEST_F(SpriteFileTest, ActionNamesAreUpperCasedAndADuplicateIsRefused) {
    dir.Write("Data/Ship.spr",
              Str(writers::WriteSpr(Named("Ship", {"Fire", "Idle", "FIRE", "dead"}))));
    Sprite s;
    // The file was written as Data/Ship.spr; opening it with a backslash and other capitals shows
    // that the lookup ignores both differences.
    ASSERT_EQ(s.LoadFromFile("data\\SHIP.SPR"), 1);
    // The sprite's own name keeps its case; only action names are upper-cased.
    EXPECT_EQ(s.GetName(), "Ship");
    ASSERT_EQ(s.GetActionCount(), 3) << "the second FIRE is dropped";
    EXPECT_EQ(s.GetActionName(0), "FIRE");
    EXPECT_EQ(s.GetActionName(1), "IDLE");
    EXPECT_EQ(s.GetActionName(2), "DEAD") << "later actions move down one index";
    EXPECT_EQ(s.GetActionName(3), "");
    ASSERT_EQ(s.GetRefusedActionNames().size(), 1u);
    EXPECT_EQ(s.GetRefusedActionNames()[0], "FIRE");
    EXPECT_EQ(s.FindAction("fire"), s.GetAction(0));
    EXPECT_EQ(s.FindAction("Dead"), s.GetAction(2));
    // A prefix is no match: DEA does not find DEAD.
    EXPECT_EQ(s.FindAction("DEA"), nullptr);
    EXPECT_EQ(s.FindAction(""), nullptr);
    EXPECT_EQ(s.GetAction(-1), nullptr);
    EXPECT_EQ(s.GetAction(3), nullptr);
    // AddAction follows the same rule as the loader: idle collides with IDLE and returns 0, while
    // walk is appended at index 3.
    EXPECT_EQ(s.AddAction("idle", std::make_unique<SpriteAction>()), 0);
    EXPECT_EQ(s.AddAction("walk", std::make_unique<SpriteAction>()), 1);
    EXPECT_EQ(s.FindAction("WALK"), s.GetAction(3));
}

// The name searched for is upper-cased but the stored names are not. Looking for Boss1 therefore
// compares BOSS1 with each slot, passes over the stored Boss1 at 0 and the absent slot 1, and
// stops at 2.
TEST_F(SpriteFileTest, SpritesAreFoundByTheirStoredNameOnly) {
    writers::GanCollection g;
    g.sprites.push_back(Named("Boss1", {}));
    g.sprites.push_back(std::nullopt);
    // The two BOSS1 sprites differ only in their action, A or B, which tells below which of them
    // was found.
    g.sprites.push_back(Named("BOSS1", {"A"}));
    g.sprites.push_back(Named("BOSS1", {"B"}));
    g.sprites.push_back(Named("", {}));
    dir.Write("c.gan", Str(writers::WriteGan(g)));
    SpriteCollection c;
    ASSERT_EQ(c.LoadFromFile("c.gan"), 1);
    ASSERT_EQ(c.GetSpriteCount(), 5);
    EXPECT_EQ(c.GetSprite(1), nullptr) << "an absent sprite keeps its slot";
    EXPECT_EQ(c.GetSprite(5), nullptr);
    EXPECT_EQ(c.GetSprite(-1), nullptr);
    EXPECT_EQ(c.IndexOf("Boss1"), 2) << "the stored Boss1 is never found";
    EXPECT_EQ(c.IndexOf("boss1"), 2) << "the first BOSS1 in file order";
    EXPECT_EQ(c.FindSprite("BOSS1")->GetActionName(0), "A");
    EXPECT_EQ(c.IndexOf("BOSS"), -1);
    // An empty name is an ordinary key and matches the sprite stored without a name, not the
    // absent slot before it.
    EXPECT_EQ(c.IndexOf(""), 4);
    EXPECT_EQ(c.FindSprite("NOPE"), nullptr);
}

TEST_F(SpriteFileTest, PictureRecordsAndAbsentEntries) {
    WritePicture("Data/Img/a.tga", writers::RgbaImage(8, 4));
    writers::SprLayer l;
    l.name = "body";
    // Left 6, top 3, right 1, bottom 0 is reordered on reading to left 1 and right 6. Edges are
    // inclusive, so the width is 6 - 1 + 1 = 6 and the height 3 - 0 + 1 = 4.
    l.pictures.push_back(PicRect("Data\\Img\\A.TGA", 6, 3, 1, 0)); // corners given backwards
    l.pictures.push_back(std::nullopt);
    // Same image in another spelling, with key flag 0 and its own key colour, to show that the
    // surface is shared while these settings stay with each picture.
    writers::SprPicture flag2 = Pic("data\\img\\a.tga", 0, 0x102030);
    flag2.noRectFlag = 2;
    l.pictures.push_back(flag2);
    l.pictureTimes = {0.0f, 0.5f, 1.0f};
    l.offsets = {writers::SprOffset{1.5f, -2.0f}, std::nullopt};
    l.offsetTimes = {0.0f, 1.0f};
    l.alphas = {std::nullopt, 0.25f};
    l.alphaTimes = {0.0f, 2.0f};
    l.loopPictures = true;
    l.interpolateAlpha = true;
    auto sprite = Read(OneAction({std::nullopt, l}));
    const SpriteAction* a = sprite->GetAction(0);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->GetLayerCount(), 2);
    EXPECT_EQ(a->GetLayer(0), nullptr) << "an absent layer keeps its slot";
    const SpriteObj* o = a->GetLayer(1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetName(), "body");
    ASSERT_EQ(o->GetPictureCount(), 3);
    EXPECT_EQ(o->GetPicture(1), nullptr);

    const SpritePicture* p0 = o->GetPicture(0);
    ASSERT_NE(p0->GetRect(), nullptr);
    EXPECT_EQ(p0->GetRect()->left, 1);
    EXPECT_EQ(p0->GetRect()->right, 6);
    EXPECT_EQ(p0->GetWidth(), 6);
    EXPECT_EQ(p0->GetHeight(), 4);
    EXPECT_EQ(p0->GetKeyFlag(), 1);
    const SpritePicture* p2 = o->GetPicture(2);
    EXPECT_EQ(p2->GetRect(), nullptr) << "has-rectangle 2 means the whole image";
    EXPECT_EQ(p2->GetWidth(), 8);
    EXPECT_EQ(p2->GetKeyColor(), Color(0x10, 0x20, 0x30));
    EXPECT_EQ(p0->GetSurface(), p2->GetSurface()) << "one image, shared by upper-cased name";
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(cache.GetName(0), "DATA\\IMG\\A.TGA");

    ASSERT_NE(o->GetOffsetKey(0), nullptr);
    EXPECT_EQ(*o->GetOffsetKey(0), Vector2(1.5f, -2.0f));
    EXPECT_EQ(o->GetOffsetKey(1), nullptr);
    EXPECT_EQ(o->GetAlphaKey(0), nullptr);
    EXPECT_EQ(*o->GetAlphaKey(1), 0.25f);
    EXPECT_EQ(o->GetLoopPictures(), 1);
    EXPECT_EQ(o->GetLoopOffsets(), 0);
    EXPECT_EQ(o->GetInterpolateAlpha(), 1);
    // The three time lists end at 1, 1 and 2 seconds; the duration is the longest, here from the
    // alphas.
    EXPECT_FLOAT_EQ(o->GetDuration(), 2.0f);

    sprite->Clear();
    EXPECT_EQ(cache.GetCount(), 0) << "clearing releases the images";
}

TEST_F(SpriteFileTest, TheCacheIsSetOnceAndHandedDown) {
    Sprite s;
    EXPECT_EQ(s.SetImageCache(nullptr), 0);
    ImageCache other;
    EXPECT_EQ(s.SetImageCache(&cache), 1);
    // A second cache is ignored, yet the call still returns 1, so the result does not tell whether
    // the cache was taken.
    EXPECT_EQ(s.SetImageCache(&other), 1);
    EXPECT_EQ(s.GetImageCache(), &cache) << "the first cache stays";

    // Without a cache every picture logs and holds no image.
    Sprite bare;
    // The bytes are read by hand because the fixture's Read sets a cache before reading.
    writers::Bytes b;
    writers::PutSpriteRecord(b, OneAction({writers::StillLayer(Pic("Data\\x.tga"))}));
    test::MemoryIn in(Str(b));
    bare.ReadFromStream(in);
    const SpritePicture* p = bare.GetAction(0)->GetLayer(0)->GetPicture(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetSurface(), nullptr);
    EXPECT_NE(Log().find("Error : Can't load bmp in SpritePicture::ReadFromStream:Data\\x.tga "),
              std::string::npos);
    // A cache set afterwards reaches the pictures' references while they hold nothing.
    EXPECT_EQ(bare.SetImageCache(&cache), 1);
    // Setting the cache on the sprite passes it down through the action and layer to the picture,
    // though these were read before.
    EXPECT_EQ(bare.GetAction(0)->GetLayer(0)->GetImageCache(), &cache);
    EXPECT_EQ(p->GetImageCache(), &cache);
}

// A damaged count in any list: the list ends where the file does, at once.
TEST_F(SpriteFileTest, DamagedCountsEndWithTheFile) {
    // The check returns void because an ASSERT inside it needs that; a failed one leaves only that
    // check, and the loop goes on to the next case.
    struct Case {
        const char* name;
        std::function<Bytes()> make;
        std::function<void(const SpriteCollection&)> check;
    };
    // No header is written, since ReadFromStream begins at the sprite count.
    auto body = [](uint32_t spriteCount, std::function<void(Bytes&)> rest) {
        Bytes b;
        writers::Put32(b, spriteCount);
        rest(b);
        return b;
    };
    // In the first case the count claims 4294967295 sprites but one zero word follows: it marks
    // one absent sprite, which keeps its slot, so the list ends with length 1.
    const Case cases[] = {
        {"sprites", [&] { return body(0xFFFFFFFF, [](Bytes& b) { writers::Put32(b, 0); }); },
         [](const SpriteCollection& c) { EXPECT_EQ(c.GetSpriteCount(), 1); }},
        {"actions",
         [&] {
             return body(1, [](Bytes& b) {
                 writers::Put32(b, 1);
                 writers::PutString(b, "S");
                 // One whole action follows the huge count, named A with zero layers; the stream
                 // ends there, and no half-read second action may be added.
                 writers::Put32(b, 0xFFFFFFFF);
                 writers::PutString(b, "A");
                 writers::Put32(b, 0);
             });
         },
         [](const SpriteCollection& c) { EXPECT_EQ(c.GetSprite(0)->GetActionCount(), 1); }},
        {"layers and times",
         [&] {
             return body(1, [](Bytes& b) {
                 writers::Put32(b, 1);
                 writers::PutString(b, "S");
                 writers::Put32(b, 1);
                 writers::PutString(b, "A");
                 writers::Put32(b, 0xFFFFFFFF); // layers
                 writers::Put32(b, 1);
                 writers::PutString(b, "L");
                 writers::Put32(b, 0);          // pictures
                 // The stream ends inside the times, so the two values read are kept and the
                 // offset list after them comes out empty.
                 writers::Put32(b, 0xFFFFFFFF); // picture times: two follow, then the end
                 writers::PutFloat(b, 0.0f);
                 writers::PutFloat(b, 0.5f);
             });
         },
         [](const SpriteCollection& c) {
             const SpriteAction* a = c.GetSprite(0)->GetAction(0);
             ASSERT_EQ(a->GetLayerCount(), 1);
             EXPECT_EQ(a->GetLayer(0)->GetPictureTimes().size(), 2u);
             EXPECT_EQ(a->GetLayer(0)->GetOffsetCount(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteCollection col;
        test::MemoryIn in(Str(c.make()));
        // The time limit catches a loop that runs through the claimed count after the stream has
        // ended, even if its final lists are right.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(col.ReadFromStream(in), 1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        c.check(col);
    }
}

// Every cut of a full collection reads without trouble, into lists no longer than the whole.
TEST_F(SpriteFileTest, ATruncatedFileGivesShorterLists) {
    // No files exist for a and b; a picture without an image still counts as an entry, and only
    // entries are compared here.
    writers::SprLayer l = writers::AnimatedLayer({Pic("a"), Pic("b")}, 0.1f, true, "L");
    writers::SetAlphas(l, {1.0f, 0.0f}, {0.0f, 1.0f}, false, true);
    writers::GanCollection g;
    for (int i = 0; i < 3; ++i) {
        writers::SprSprite s = Named("S" + std::to_string(i), {"A", "B"});
        // A present, an absent and another present layer in action A, and none in B, let the cuts
        // fall in different kinds of record.
        s.actions[0].layers = {l, std::nullopt, l};
        g.sprites.push_back(s);
    }
    // The collection header is 4 bytes of length, 24 of magic and 4 of version, 32 in all.
    const std::string whole = Str(writers::WriteGan(g)).substr(32); // after the header
    // Adds up entries at every level into one number, so that a loss anywhere in the tree shows.
    // An absent sprite adds nothing; an absent layer adds only its slot.
    auto countAll = [](const SpriteCollection& c) {
        size_t n = 0;
        for (int i = 0; i < c.GetSpriteCount(); ++i) {
            const Sprite* s = c.GetSprite(i);
            if (!s) continue;
            for (int a = 0; a < s->GetActionCount(); ++a) {
                const SpriteAction* act = s->GetAction(a);
                for (int k = 0; k < act->GetLayerCount(); ++k)
                    if (const SpriteObj* o = act->GetLayer(k))
                        n += o->GetPictureCount() + o->GetPictureTimes().size() +
                             o->GetOffsetCount() + o->GetAlphaCount() + 1;
                n += act->GetLayerCount() + 1;
            }
            n += 1;
        }
        return n;
    };
    SpriteCollection full;
    test::MemoryIn all(whole);
    full.ReadFromStream(all);
    const size_t total = countAll(full);
    // Guards the comparison: if the whole collection read badly, its total would be a meaningless
    // upper limit.
    ASSERT_EQ(full.GetSpriteCount(), 3);
    size_t previous = 0;
    // Cut 0 is an empty stream, which must also return 1. Each step adds one byte, so every
    // boundary between fields and every place inside one is tried.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SpriteCollection c;
        test::MemoryIn in(whole.substr(0, cut));
        ASSERT_EQ(c.ReadFromStream(in), 1);
        const size_t n = countAll(c);
        EXPECT_LE(n, total) << cut;
        // Comparing with the previous cut is stricter than the limit alone: it also fails if one
        // more byte makes the reader drop an entry it had kept.
        EXPECT_GE(n, previous) << "a longer file never reads less: " << cut;
        previous = n;
    }
}

} // namespace
