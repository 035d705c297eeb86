/*
 * Covers the string class from slicing, searching and number conversion to its stored form in a
 * stream. Most tests are tables or short lists of boundary cases: counts below zero or past the
 * end, unusable radixes, null pointers and sources that lie inside the string being changed. The
 * last tests write strings to memory streams and read them back, also from slow, short and damaged
 * input.
 */
#include "engine/core/String.h"

#include "tests/support/MemoryStream.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

std::string S(const String& s) {
    // Takes the length from the string instead of stopping at a zero byte, so a wrong length shows
    // up in the comparisons.
    return std::string(s.GetBuffer(), s.GetLength());
}

TEST(String, SubstringsFollowTheirBoundaryRules) {
    const String abc("abc");
    const String abcdef("abcdef");
    EXPECT_EQ(S(abc.Left(0)), "");
    EXPECT_EQ(S(abc.Right(0)), "");
    // A negative count means the whole string, and so does one that is too large. Only 0 gives an
    // empty result.
    EXPECT_EQ(S(abc.Left(-1)), "abc");
    EXPECT_EQ(S(abc.Left(100)), "abc");
    EXPECT_EQ(S(abc.Left(2)), "ab");
    EXPECT_EQ(S(abc.Right(2)), "bc");
    EXPECT_EQ(S(abc.Right(-3)), "abc");
    EXPECT_EQ(S(abcdef.Mid(2, 3)), "cde");
    // A negative count runs to the end, but a negative start, or one at or past the length, gives
    // an empty string.
    EXPECT_EQ(S(abcdef.Mid(2, -1)), "cdef");
    EXPECT_EQ(S(abcdef.Mid(2, 99)), "cdef");
    EXPECT_EQ(S(abcdef.Mid(7, 1)), "");
    EXPECT_EQ(S(abcdef.Mid(-1, 2)), "");
    EXPECT_EQ(S(abcdef.Mid(6, 2)), "");
}

TEST(String, FindNeedsTheWholeSubstringInRange) {
    const String abc("abc");
    EXPECT_EQ(abc.Find("abc", 0), 0);
    EXPECT_EQ(abc.Find("bc", 0), 1);
    // From index 2 only "c" is left, so "bc" no longer fits.
    EXPECT_EQ(abc.Find("bc", 2), -1);
    EXPECT_EQ(abc.Find("", 0), -1);
    EXPECT_EQ(abc.Find("a", -1), -1);
    // The search starts at index 2, but the position returned is counted from the start of the
    // string.
    EXPECT_EQ(String("aXbXc").Find("X", 2), 3);
}

TEST(String, NumbersFormat) {
    // The arguments are value, radix and least number of digits. Zeros fill up the digits and the
    // sign is not counted, so -5 with 2 digits gives "-05". Radix 40 is out of range and gives an
    // empty text, and INT_MIN is there because its positive counterpart does not fit in an int.
    struct Case {
        String value;
        const char* text;
    } cases[] = {
        {String(-5, 10, 2), "-05"},
        {String(7, 10, 2), "07"},
        {String(5, 40), ""},
        {String(-123, 10), "-123"},
        {String(255, 16), "ff"},
        {String(0, 10), "0"},
        {String(INT_MIN, 10), "-2147483648"},
        {String(0xFFFFFFFFu, 16), "ffffffff"},
        {String(5, 2), "101"},
        {String(35, 36), "z"},
    };
    for (const Case& c : cases) EXPECT_EQ(S(c.value), c.text);
}

TEST(String, BadRadixEmptiesSignedAndKeepsUnsigned) {
    String s("keep");
    // The two setters differ on a bad radix: the unsigned one leaves the old text alone, the
    // signed one clears it.
    s.SetUInt(5u, 1);
    EXPECT_EQ(S(s), "keep");
    s.SetInt(5, 37);
    EXPECT_EQ(S(s), "");
}

TEST(String, ToIntParsesOrGivesZero) {
    // One bad character spoils the whole text, so "12a" and " 5" give 0 and not a partial number.
    // A digit must be below the radix, which rules out "9" in base 9. 4294967295 wraps in 32 bits
    // to -1.
    struct Case {
        const char* text;
        int radix;
        int value;
    } cases[] = {
        {"-", 10, 0},  {"", 10, 0},    {"Z", 36, 35},   {"z", 36, 35},
        {" 5", 10, 0}, {"12a", 10, 0}, {"ff", 16, 255}, {"-42", 10, -42},
        {"0", 1, 0},   {"9", 9, 0},    {"10", 37, 0},   {"4294967295", 10, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(String(c.text).ToInt(c.radix), c.value) << c.text;
}

TEST(String, OrderingComparesSignedBytesWithPrefixFirst) {
    EXPECT_TRUE(String("ABC") < String("ABCD"));
    EXPECT_FALSE(String("ABCD") < String("ABC"));
    // The first differing byte decides before length does: D is above C, so the longer "ABCD"
    // comes first.
    EXPECT_FALSE(String("ABD") < String("ABCD"));
    EXPECT_TRUE(String("ABCD") < String("ABD"));
    EXPECT_TRUE(String("\xC8z") < String("A")); // byte 200 counts as negative
    EXPECT_FALSE(String("A") < String("A"));
    EXPECT_TRUE(String("") < String("A"));
}

TEST(String, CaseConversionTouchesOnlyAsciiLetters) {
    String s("aZ\xE9-q");
    EXPECT_EQ(S(s.GetUpper()), "AZ\xE9-Q");
    s.MakeLower();
    EXPECT_EQ(S(s), "az\xE9-q");
}

TEST(String, SelfAssignmentAndSelfAppendAreSafe) {
    String s("abc");
    const String& alias = s;
    s = alias;
    EXPECT_EQ(S(s), "abc");
    // Appending may need a larger block, so the source must not be read from the old one after it
    // is freed.
    s += s;
    EXPECT_EQ(S(s), "abcabc");
    s = s.GetBuffer() + 3; // a source inside the string itself
    EXPECT_EQ(S(s), "abc");
    s += s.GetBuffer() + 1;
    EXPECT_EQ(S(s), "abcbc");
}

TEST(String, ConcatenationForms) {
    const String a("ab");
    EXPECT_EQ(S(a + 'c'), "abc");
    EXPECT_EQ(S('c' + a), "cab");
    EXPECT_EQ(S(a + "cd"), "abcd");
    EXPECT_EQ(S("cd" + a), "cdab");
    EXPECT_EQ(S(a + a), "abab");
    // A null pointer counts as empty text, both when constructing and when appending.
    String n(static_cast<const char*>(nullptr));
    EXPECT_TRUE(n.IsEmpty());
    n += static_cast<const char*>(nullptr);
    EXPECT_TRUE(n.IsEmpty());
}

TEST(String, WriteAndReadRoundTrip) {
    test::MemoryOut out;
    WriteString(out, String("Marovane"));
    WriteString(out, String());
    // The stored form is a 4-byte length, lowest byte first, then the characters with no
    // terminator. That is 4 + 8 bytes for the name and 4 zero bytes for the empty string, 16 in
    // all.
    EXPECT_EQ(out.Bytes(), std::string("\x08\0\0\0Marovane\0\0\0\0", 16));

    test::MemoryIn in(out.Bytes());
    String first("old");
    String second("kept");
    ReadString(in, first);
    ReadString(in, second);
    EXPECT_EQ(S(first), "Marovane");
    EXPECT_EQ(S(second), "kept"); // an empty stored string leaves the target as it was
}

TEST(String, ReadsFromStreamsThatDeliverAByteAtATime) {
    // The second argument of the stream limits each read to one byte, so the reader has to keep
    // asking until it has the 4 length bytes and all 5 characters.
    test::MemoryIn in(std::string("\x05\0\0\0"
                                  "Hello",
                                  9),
                      1);
    String target;
    ReadString(in, target);
    EXPECT_EQ(S(target), "Hello");
}

TEST(String, ReadingDamagedLengthsIsBounded) {
    // The claimed length is not trusted: the text ends with the bytes really there or at the first
    // zero byte. If not even the 4 length bytes can be read, the target keeps its old value.
    struct Case {
        std::string bytes;
        const char* expected;
    } cases[] = {
        {std::string("\xFF\xFF\xFF\xFF", 4), ""}, // n + 1 would wrap to 0
        {std::string("\xFF\xFF\xFF\x7F"
                     "abc",
                     7),
         "abc"}, // 2 GiB claimed, 3 bytes there
        {std::string("\x05\0\0\0"
                     "ab",
                     6),
         "ab"}, // short stream
        {std::string("\x05\0\0\0"
                     "a\0cde",
                     9),
         "a"},                                // a zero byte ends the text
        {std::string("\x02\0", 2), "target"}, // too short for the length
        {std::string(), "target"},
    };
    for (const Case& c : cases) {
        test::MemoryIn in(c.bytes);
        // Starts with text in it, so a target left untouched can be told from one that was
        // emptied.
        String target("target");
        ReadString(in, target);
        EXPECT_EQ(S(target), c.expected);
    }
}

} // namespace
