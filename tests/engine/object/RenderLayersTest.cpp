// Objects collected by layer and drawn in the order added, each with its blend mode.
#include "engine/object/RenderLayers.h"
#include "engine/core/Log.h"
#include "engine/gfx/Gf2D.h"
#include "engine/object/IRender.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Appends its name and the blend mode in force when it is drawn, so one string shows both the
// order and the mode. The string is shared by reference and has to outlive the objects.
struct Drawn : IRender {
    Drawn(std::string n, int layer, int blend, std::string& log) : name(std::move(n)), out(log) {
        m_nLayer = layer;
        m_nBlendMode = blend;
    }
    int Render(Gf2D& gf) override {
        out += name + "/" + std::to_string(gf.GetGC()->m_BlendMode) + " ";
        return 1;
    }
    std::string name;
    std::string& out;
};

TEST(RenderLayers, DrawsEachLayerInTheOrderAdded) {
    auto& sys = test::InstallHeadless();
    test::ScratchDir dir("layers");
    // Created before entering the directory, so the log output of this test lands where it is read
    // back below.
    std::filesystem::create_directory(dir.Path() / "Log");
    dir.Enter();
    plat::WindowSpec spec;
    ASSERT_TRUE(sys.OpenWindow(spec));
    Gf2D gf;
    ASSERT_EQ(gf.Create(0), 1);

    std::string log;
    Drawn a("a", 1, 0, log), b("b", 1, 1, log), c("c", 0, 0, log), d("d", 1, 0, log);
    // Both lie outside the layers 0 to 2 created below. Add still returns 1 for them, but the
    // counts and the drawing leave them out.
    Drawn high("high", 3, 0, log), low("low", -1, 0, log);
    RenderLayers layers;
    EXPECT_EQ(layers.Create(2), 1);
    // A second Create adds to the layers already there: 2 + 1 = 3.
    EXPECT_EQ(layers.Create(1), 1);
    EXPECT_EQ(layers.GetLayerCount(), 3);
    for (IRender* o :
         {static_cast<IRender*>(&a), static_cast<IRender*>(&b), static_cast<IRender*>(&high),
          static_cast<IRender*>(&c), static_cast<IRender*>(&low), static_cast<IRender*>(&d)})
        EXPECT_EQ(layers.Add(o), 1);
    EXPECT_EQ(layers.GetObjectCount(1), 3);
    EXPECT_EQ(layers.GetObjectCount(0), 1);

    // d comes after b and still draws with mode 0, so the mode is set for each object and not left
    // over from the one before.
    layers.Render(gf, 1);
    EXPECT_EQ(log, "a/0 b/1 d/0 ");
    EXPECT_EQ(gf.GetGC()->m_BlendMode, 0) << "blend mode 0 after the layer";
    layers.Render(gf, 5);
    layers.Render(gf, -1);
    EXPECT_EQ(log, "a/0 b/1 d/0 ") << "a layer that does not exist draws nothing";

    std::string text;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path() / "Log"))
        text += dir.Read("Log/" + e.path().filename().string());
    // Equal first and last positions mean at most one match. No match would pass too, which is why
    // the next check asks for the text itself. It names layer 3, the first bad one added.
    EXPECT_EQ(text.find("render layer"), text.rfind("render layer")) << "logged once: " << text;
    EXPECT_NE(text.find("render layer 3"), std::string::npos) << text;

    // Clear empties the layers but keeps them for further adding, while Destroy removes the layers
    // too.
    layers.Clear();
    EXPECT_EQ(layers.GetObjectCount(1), 0);
    EXPECT_EQ(layers.GetLayerCount(), 3);
    layers.Destroy();
    EXPECT_EQ(layers.GetLayerCount(), 0);
}

} // namespace
