/*
 * Checks the order of destruction in Framework: its scenes must go before its image cache, because
 * a scene's sprites may still hold pictures from it. The test writes a small bitmap and a
 * collection that uses it, loads them through the framework's cache, and then destroys the
 * framework.
 */
#include "engine/app/Framework.h"
#include "engine/sprite/SpriteCollection.h"

#include "tests/support/Headless.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/ScratchDir.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/SpriteWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A scene that still holds pictures of the framework's cache when the framework ends.
class PictureScene : public test::RecordingScene {
public:
    using RecordingScene::RecordingScene;
    // Not emptied by the scene itself, so the pictures are released only when the scene is
    // destroyed.
    SpriteCollection sprites;
};

std::string Text(const writers::Bytes& b) {
    return std::string(b.begin(), b.end());
}

TEST(Framework, ScenesHoldingPicturesEndBeforeTheCache) {
    test::ScratchDir dir("framework");
    dir.Enter();
    test::InstallHeadless();
    dir.Write("Data/block.bmp",
              Text(writers::WriteBmp24(writers::RgbaImage(4, 4, {200, 10, 10, 255}))));
    writers::SprPicture picture;
    picture.file = "Data\\block.bmp";
    writers::SprSprite sprite;
    sprite.name = "BLOCK";
    sprite.actions.push_back({"0", {writers::StillLayer(picture)}});
    writers::GanCollection gan;
    gan.sprites.push_back(sprite);
    dir.Write("Data/blocks.gan", Text(writers::WriteGan(gan)));

    // Declared before the framework and the scene, so it outlives both even if an assertion ends
    // the test early.
    test::EventLog log;
    auto fw = std::make_unique<Framework>();
    auto scene = std::make_unique<PictureScene>("HOLDER", log);
    scene->sprites.SetImageCache(&fw->m_ImageCache);
    ASSERT_EQ(scene->sprites.LoadFromFile("Data\\blocks.gan"), 1);
    // Proves that the picture really is in this cache; without it the order of destruction would
    // not be put to the test.
    ASSERT_EQ(fw->m_ImageCache.GetCount(), 1);
    fw->AddScene(std::move(scene));
    fw.reset(); // the scene's pictures go back to a cache that still exists (checked by ASan)
    EXPECT_EQ(log, test::EventLog{"HOLDER.~"});
}

} // namespace
