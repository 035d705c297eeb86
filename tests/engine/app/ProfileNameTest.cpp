// The one rule for player names, which become folder names, and when two names are one profile.
#include "engine/app/ProfileName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "Somchai" in Thai, in the game's code page (TIS-620).
const std::string kThai = "\xCA\xC1\xAA\xD2\xC2";

TEST(ProfileName, AcceptsOnlyOnePlainFolderNameTheListShowsAgain) {
    struct Case {
        std::string name;
        bool valid;
    } cases[] = {
        {"Ace", true},
        {"ace", true},
        {"Captain Nemo", true},
        {"x-1_2", true},
        {"a.b", true},
        {" Ace", true}, // a leading space stays: it is listed, kept and shown as typed
        {"nplay.dat2", true},
        {"\xA1\xA2", true},
        {kThai, true},
        {"Ace" + kThai, true},
        {std::string(64, 'x'), true},
        {std::string(63, 'x') + "\xFB", true},
        // Empty, dots, separators and the characters file systems refuse.
        {"", false},
        {".", false},
        {"..", false},
        {"..\\x", false},
        {"a/b", false},
        {"a\\b", false},
        {"x\\..\\..", false},
        {"C:", false},
        {"q?", false},
        {"star*", false},
        {"<x>", false},
        {"pipe|", false},
        {"quote\"", false},
        // Hidden folders are never listed; trailing spaces and dots are dropped elsewhere.
        {".x", false},
        {".Ace", false},
        {"Ace ", false},
        {"Ace.", false},
        {"Ace...", false},
        // The last-player file shares the folder.
        {"nplay.dat", false},
        {"NPLAY.DAT", false},
        {"nPlay.Dat", false},
        // Control bytes a paste may bring, and bytes without a character in the code page.
        {"tab\there", false},
        {"line\nbreak", false},
        {"cr\r", false},
        {"\x01", false},
        {"esc\x1B[0m", false},
        {"del\x7F", false},
        {"c1\x80", false},
        {"c1\x9F", false},
        {"nbsp\xA0", false},
        {"\xFC", false},
        {"\xFF", false},
        // Lengths in bytes: a Thai character is one byte, so 64 of them are the limit too.
        {std::string(65, 'x'), false},
        {std::string(64, '\xA1'), true},
        {std::string(65, '\xA1'), false},
        {std::string(300, 'x'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidProfileName(String(c.name.c_str())), c.valid) << '"' << c.name << '"';
}

TEST(ProfileName, NamesDifferingOnlyInTheCaseOfLettersAreOneProfile) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Ace", "Ace", true},
        {"Ace", "ace", true},
        {"ACE", "aCe", true},
        {"Captain Nemo", "CAPTAIN NEMO", true},
        {"Ace", "Ace ", false},
        {"Ace", "Acf", false},
        {"Ace", "Ac", false},
        {"x-1", "X-1", true},
        {"[", "{", false}, // neighbours of the letters are not folded
        {"@", "`", false},
        {"\xCA\xC1", "\xCA\xC1", true},
        {"\xCA\xC1", "\xEA\xE1", false}, // Thai has no case; bytes 0x20 apart stay apart
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSameProfileName(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(IsSameProfileName(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

} // namespace
