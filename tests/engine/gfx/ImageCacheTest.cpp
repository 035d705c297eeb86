/*
 * Checks the shared image cache and the handles that use it. The cache keeps one counted entry per
 * exact name, sorted by name; a handle upper-cases its name before loading, so different spellings
 * share a surface. The tests run in an empty scratch directory, because a missing image still gets
 * an entry and counting needs no real files.
 */
#include "engine/gfx/ImageCache.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

namespace {

class ImageCacheTest : public testing::Test {
protected:
    void SetUp() override {
        test::InstallHeadless();
        dir.Enter();
    }
    test::ScratchDir dir{"imagecache"};
    ImageCache cache;
};

TEST_F(ImageCacheTest, CountsReferences) {
    EXPECT_EQ(cache.Load("A.BMP"), 1); // missing: an entry with an empty surface all the same
    EXPECT_EQ(cache.Load("A.BMP"), 1);
    ASSERT_EQ(cache.GetCount(), 1);
    ImageCacheEntry* e = cache.Find("A.BMP");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nRefCount, 2);
    EXPECT_EQ(e->m_Surface.GetWidth(), 0);
    EXPECT_EQ(cache.Release("A.BMP"), 1);
    EXPECT_EQ(cache.Find("A.BMP"), e); // kept
    // The second release matches the second load and takes the count to 0, which removes the
    // entry; a further release finds nothing and returns 0.
    EXPECT_EQ(cache.Release("A.BMP"), 1);
    EXPECT_EQ(cache.Find("A.BMP"), nullptr);
    EXPECT_EQ(cache.Release("A.BMP"), 0);
    EXPECT_EQ(cache.Release("NEVER"), 0);
}

TEST_F(ImageCacheTest, KeepsNamesInStringOrder) {
    for (const char* n : {"B", "A", "AB", "\xE9", "a"}) cache.Load(n);
    ASSERT_EQ(cache.GetCount(), 5);
    // As a signed char 0xE9 is -23, which sorts before 'A' at 65.
    const char* order[] = {"\xE9", "A", "AB", "B", "a"}; // bytes compare as signed values
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cache.GetName(i), order[i]) << i;
    cache.Clear();
    EXPECT_EQ(cache.GetCount(), 0);
}

TEST_F(ImageCacheTest, ImageRefUpperCasesAndShares) {
    ImageRef a(&cache), b(&cache);
    EXPECT_EQ(a.Load("data\\x.bmp"), 1);
    EXPECT_EQ(b.Load("DATA\\X.BMP"), 1);
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(a.GetSurface(), b.GetSurface());
    EXPECT_EQ(a.GetName(), "DATA\\X.BMP");
    EXPECT_EQ(cache.Find("DATA\\X.BMP")->m_nRefCount, 2);
    EXPECT_EQ(a.Load("other.bmp"), 1); // loading again releases the held name first
    EXPECT_EQ(cache.Find("DATA\\X.BMP")->m_nRefCount, 1);
    EXPECT_EQ(b.Release(), 1);
    EXPECT_EQ(cache.Find("DATA\\X.BMP"), nullptr);
    EXPECT_EQ(b.GetSurface(), nullptr);

    // The handle still holds its name here, so its release must cope with finding no entry.
    cache.Clear(); // a late release into a cleared cache is harmless
    EXPECT_EQ(a.Release(), 0);
    EXPECT_EQ(a.IsLoaded(), 0);

    ImageRef none;
    EXPECT_EQ(none.Load("A"), 0);
    cache.Load("x.bmp");
    cache.Load("X.BMP"); // the cache itself compares exactly
    EXPECT_EQ(cache.GetCount(), 2);
}

} // namespace
