// The generated data set the dataset tests look at: the folder the build's gamedata test wrote
// (named by MAROVANE_TEST_DATA_DIR), or, when the tests run on their own, one generated here.
#pragma once

#include "tools/datagen/core/Generator.h"
#include "tools/datagen/core/Module.h"

#include "tests/support/ScratchDir.h"
#include "tools/datalint/WorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace datagen {

class DataSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override { ASSERT_TRUE(s_bReady) << "no data set in " << s_Folder; }
    static std::filesystem::path First(const std::string& rel) { return s_Folder / rel; }

    static std::unique_ptr<test::ScratchDir> s_Dir;
    static std::unique_ptr<Manifest> s_Manifest;
    static std::filesystem::path s_Folder;
    static bool s_bReady;
};

// A test that loads the data set the game's way: the headless back end installed, and the data
// set's folder as the working folder, as the game runs in its game folder.
class InDataSetTest : public DataSetTest {
protected:
    void SetUp() override;
    void TearDown() override { m_Within.reset(); }

private:
    std::unique_ptr<datalint::WorkingFolder> m_Within;
};

Bytes ReadFile(const std::filesystem::path& p);

} // namespace datagen
