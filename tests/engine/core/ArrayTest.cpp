#include "engine/core/Array.h"

#include "engine/core/String.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

std::vector<int> Items(const Array<int>& a) {
    return {a.begin(), a.end()};
}

Array<int> CountTo(int n) {
    Array<int> a;
    for (int i = 0; i < n; ++i) a.Add(i);
    return a;
}

TEST(Array, GrowsToTwiceCapacityPlusOne) {
    Array<int> a;
    std::vector<int> capacities;
    for (int i = 0; i < 8; ++i) {
        a.Add(i);
        capacities.push_back(a.GetCapacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{1, 3, 3, 7, 7, 7, 7, 15}));
    EXPECT_EQ(a.GetCount(), 8);
}

TEST(Array, RemoveAtShiftsOrCutsTheTail) {
    Array<int> a = CountTo(8);
    a.RemoveAt(5, 10);
    EXPECT_EQ(Items(a), (std::vector<int>{0, 1, 2, 3, 4}));

    Array<int> b = CountTo(8);
    b.RemoveAt(2, 3);
    EXPECT_EQ(Items(b), (std::vector<int>{0, 1, 5, 6, 7}));

    Array<int> c = CountTo(3);
    c.RemoveAt(1, 2); // exactly to the end
    EXPECT_EQ(Items(c), (std::vector<int>{0}));
}

TEST(Array, InsertAtMovesTheRestUp) {
    Array<int> a = CountTo(3);
    a.InsertAt(0, 9);
    a.InsertAt(4, 8);
    a.InsertAt(2, 7);
    EXPECT_EQ(Items(a), (std::vector<int>{9, 0, 7, 1, 2, 8}));
}

TEST(Array, ReserveZeroFillsAndKeepsElements) {
    Array<int> a = CountTo(2);
    a.Reserve(10);
    EXPECT_EQ(a.GetCapacity(), 10);
    EXPECT_EQ(Items(a), (std::vector<int>{0, 1}));
    EXPECT_EQ(a.GetAt(5), 0);
    a.Reserve(4); // never shrinks
    EXPECT_EQ(a.GetCapacity(), 10);
}

TEST(Array, HoldsStringsByValueAndCannotBeCopied) {
    Array<String> names;
    names.Add("b");
    names.InsertAt(0, "a");
    names.RemoveAt(0, 1);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_TRUE(names.GetAt(0) == "b");
    static_assert(!std::is_copy_constructible_v<Array<int>>);
    static_assert(!std::is_copy_assignable_v<Array<int>>);
    Array<String> moved = std::move(names);
    EXPECT_EQ(moved.GetCount(), 1);
    EXPECT_EQ(names.GetCount(), 0);
}

// Adding or inserting one of the array's own elements: the value must be taken before growing
// frees the old block (AddressSanitizer shows the read of freed memory) and before the shift
// moves the element away (a moved-from string is empty).
TEST(Array, TakesItsOwnElementsSafely) {
    const std::string longText(64, 'x'); // beyond any small-string buffer
    struct Case {
        const char* what;
        int count; // 3 fills the block of 3: the next addition grows it
        bool insert;
        int from;
        int at;
    } cases[] = {
        {"add when full", 3, false, 0, 0},       {"add with room", 2, false, 1, 0},
        {"insert when full", 3, true, 2, 0},     {"insert with room", 2, true, 1, 0},
        {"insert before itself", 2, true, 0, 0},
    };
    for (const Case& c : cases) {
        Array<std::string> a;
        a.Reserve(3);
        for (int i = 0; i < c.count; ++i) a.Add(longText + std::to_string(i));
        const std::string expected = a.GetAt(c.from);
        if (c.insert)
            a.InsertAt(c.at, a.GetAt(c.from));
        else
            a.Add(a.GetAt(c.from));
        ASSERT_EQ(a.GetCount(), c.count + 1) << c.what;
        EXPECT_EQ(a.GetAt(c.insert ? c.at : c.count), expected) << c.what;
        EXPECT_EQ(a.GetAt(c.insert ? c.from + 1 : c.from), expected) << c.what;
    }
}

} // namespace
