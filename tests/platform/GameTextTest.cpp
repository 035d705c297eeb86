#include "platform/GameText.h"

#include <gtest/gtest.h>

namespace {

using plat::GameBytesFromUtf8;
using plat::GameTextFromClipboard;
using plat::Utf8FromGameBytes;

TEST(GameText, Utf8BecomesGameBytes) {
    struct Case {
        const char* utf8;
        std::string bytes;
    } cases[] = {
        {"Ab ~", "Ab ~"},
        {"\xC3\xA9", ""},           // é: not in the code page
        {"\xE0\xB8\x81", "\xA1"},   // Thai ko kai U+0E01: TIS-620 0xA1
        {"\xE0\xB9\x9B", "\xFB"},   // U+0E5B, the last Thai character
        {"\xE0\xB8\x80", ""},       // U+0E00 is not a character of TIS-620
        {"\xF0\x9F\x98\x80x", "x"}, // emoji dropped
        {"a\x80"
         "b\xE0\xB8",
         "ab"},           // broken sequences dropped
        {"\xE0z", "z"},   // a lead byte without its continuation
        {"\t\n\x7F", ""}, // control characters dropped
    };
    for (const Case& c : cases) EXPECT_EQ(GameBytesFromUtf8(c.utf8), c.bytes) << c.utf8;
}

TEST(GameText, GameBytesBecomeUtf8AndBack) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Utf8FromGameBytes(all);
    // What survives is exactly printable ASCII and the Thai block.
    std::string expected;
    for (int b = 0x20; b <= 0x7E; ++b) expected += static_cast<char>(b);
    for (int b = 0xA1; b <= 0xFB; ++b) expected += static_cast<char>(b);
    EXPECT_EQ(GameBytesFromUtf8(utf8), expected);
    EXPECT_EQ(Utf8FromGameBytes("\xA1"), "\xE0\xB8\x81");
}

TEST(GameText, ClipboardTextIsItsFirstLine) {
    EXPECT_EQ(GameTextFromClipboard("Ace\r\nsecond line"), "Ace");
    EXPECT_EQ(GameTextFromClipboard("one\ntwo"), "one");
    EXPECT_EQ(GameTextFromClipboard("tab\there"), "tabhere");
    EXPECT_EQ(GameTextFromClipboard("\nafter"), "");
}

} // namespace
