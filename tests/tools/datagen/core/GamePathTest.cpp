/*
 * Checks how a game path is split into parts and how folders spelt in several ways come to one
 * spelling on disk. The spelling tests note all their paths before they ask for a disk path,
 * because a path noted later can still change the spelling chosen.
 */
#include "tools/datagen/core/GamePath.h"

#include <gtest/gtest.h>

namespace datagen {
namespace {

// An empty list means the path was refused. That covers an empty path, an empty part from a
// leading, doubled or trailing separator, the parts . and .., a drive letter and a control
// character; a space within a name is accepted.
TEST(GamePath, SplitsAtBothSeparatorsAndRefusesWhatIsNotAPlainRelativePath) {
    struct Case {
        const char* path;
        std::vector<std::string> parts;
    } cases[] = {
        {"Data\\Music\\Opening.wav", {"Data", "Music", "Opening.wav"}},
        {"gxt/data/NewFont.qvf", {"gxt", "data", "NewFont.qvf"}},
        {"Font2.qvf", {"Font2.qvf"}},
        {"Data\\Sound\\Other\\Mouse Unexcept.wav",
         {"Data", "Sound", "Other", "Mouse Unexcept.wav"}},
        {"", {}},
        {"\\Data\\x", {}},
        {"Data\\\\x", {}},
        {"Data\\", {}},
        {"..\\x", {}},
        {"Data\\.\\x", {}},
        {"C:\\x", {}},
        {"Data\\a\tb", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitGamePath(c.path), c.parts) << c.path;
}

TEST(GamePath, EveryFolderGetsOneSpellingWhateverTheOrderOfDeclaration) {
    const std::vector<std::vector<std::string>> paths = {{"data", "hscore.dat"},
                                                         {"Data", "Music", "Opening.wav"},
                                                         {"gxt", "data", "x.gif"},
                                                         {"GXT", "Data", "GXT.gan"},
                                                         {"DATA", "music", "Main Menu.wav"}};
    // Noting the paths forwards and backwards rules out a choice by first or last come.
    for (bool bReverse : {false, true}) {
        FolderSpelling spelling;
        for (std::size_t i = 0; i < paths.size(); ++i)
            spelling.Note(paths[bReverse ? paths.size() - 1 - i : i], false);
        // The spelling expected is the one that sorts first in ASCII: DATA before Data before
        // data, Music before music. Each folder is settled under its own parent, so the Data below
        // GXT does not become DATA.
        EXPECT_EQ(spelling.DiskPath(paths[0], false), "DATA/hscore.dat");
        EXPECT_EQ(spelling.DiskPath(paths[1], false), "DATA/Music/Opening.wav");
        EXPECT_EQ(spelling.DiskPath(paths[4], false), "DATA/Music/Main Menu.wav");
        EXPECT_EQ(spelling.DiskPath(paths[2], false), "GXT/Data/x.gif");
        EXPECT_EQ(spelling.DiskPath(paths[3], false), "GXT/Data/GXT.gan");
    }
}

TEST(GamePath, AFileNameKeepsItsOwnSpelling) {
    FolderSpelling spelling;
    spelling.Note({"Data", "Font2.qvf"}, false);
    spelling.Note({"Font2.qvf"}, false);
    EXPECT_EQ(spelling.DiskPath({"Font2.qvf"}, false), "Font2.qvf");
    // The folder takes the noted spelling Data although it is asked for as data.
    EXPECT_EQ(spelling.DiskPath({"data", "Font2.qvf"}, false), "Data/Font2.qvf");
}

} // namespace
} // namespace datagen
