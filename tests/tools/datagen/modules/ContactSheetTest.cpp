// The contact sheet of the generated set: drawn through the game's loaders without a complaint
// from them, and kept beside the test data set for a person to look at.
#include "tools/datagen/sheet/ContactSheet.h"
#include "tests/tools/datagen/modules/DataSetFixture.h"

#include "tests/support/Headless.h"

#include <gtest/gtest.h>

namespace datagen {
namespace {

TEST_F(DataSetTest, TheContactSheetShowsTheSetWithoutLoaderComplaints) {
    test::InstallHeadless();
    const std::filesystem::path sheet = s_Folder.parent_path() / "contact-sheet.png";
    std::vector<std::string> problems;
    ASSERT_TRUE(sheet::WriteContactSheet(*s_Manifest, s_Folder, sheet, problems));
    for (const std::string& p : problems) ADD_FAILURE() << p;
    const Bytes png = ReadFile(sheet);
    ASSERT_GT(png.size(), 1000u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

} // namespace
} // namespace datagen
