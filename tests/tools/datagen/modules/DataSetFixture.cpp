/*
 * Prepares the data set once per test suite and shares it through static members. A folder holding
 * the stamp file is used as it stands; otherwise the set is generated there, and s_bReady records
 * the outcome for each test's SetUp to check.
 */
#include "tests/tools/datagen/modules/DataSetFixture.h"

#include "tests/support/Headless.h"

#include <cstdlib>
#include <fstream>

namespace datagen {

namespace fs = std::filesystem;

std::unique_ptr<test::ScratchDir> DataSetTest::s_Dir;
std::unique_ptr<Manifest> DataSetTest::s_Manifest;
fs::path DataSetTest::s_Folder;
bool DataSetTest::s_bReady = false;

void DataSetTest::SetUpTestSuite() {
    s_Dir = std::make_unique<test::ScratchDir>("dataset");
    s_Manifest = std::make_unique<Manifest>(DeclareDataSet());
    const char* given = std::getenv("MAROVANE_TEST_DATA_DIR");
    // A variable that is unset or empty selects the scratch folder.
    s_Folder = given && *given ? fs::path(given) : s_Dir->Path() / "first";
    s_bReady = fs::exists(s_Folder / kStampName);
    if (!s_bReady) {
        GenerateOptions o;
        o.out = s_Folder;
        const GenerateResult r = Generate(*s_Manifest, o);
        s_bReady = r.bOk;
        for (const std::string& e : r.errors) ADD_FAILURE() << e;
    }
}

void DataSetTest::TearDownTestSuite() {
    s_Manifest.reset();
    s_Dir.reset();
}

void InDataSetTest::SetUp() {
    DataSetTest::SetUp();
    test::InstallHeadless();
    // Relative paths in the test body resolve against the data set until TearDown resets this
    // object.
    m_Within = std::make_unique<datalint::WorkingFolder>(s_Folder);
    ASSERT_TRUE(m_Within->Entered()) << s_Folder;
}

Bytes ReadFile(const fs::path& p) {
    std::error_code ec;
    Bytes bytes(fs::file_size(p, ec));
    std::ifstream in(p, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

} // namespace datagen
