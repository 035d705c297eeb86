// Walking a list while its entries are removed anywhere in it, and the compacting removal.
#include "game/play/ListWalk.h"
#include "game/play/Rewards.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A list of numbers whose remover reports to the open walks, as the play lists do.
struct Numbers {
    Array<int> list;
    ListWalks walks;
    explicit Numbers(int n) {
        for (int i = 0; i < n; ++i) list.Add(i);
    }
    void Remove(int at, int count = 1) {
        list.RemoveAt(at, count);
        walks.Removed(at, count);
    }
    int IndexOf(int v) const {
        for (int i = 0; i < list.GetCount(); ++i)
            if (list[i] == v) return i;
        return -1;
    }
};

TEST(ListWalkTest, EveryEntryLeftIsVisitedOnceWhateverIsRemovedWhere) {
    // At each visited value: which values to remove (the own one, earlier or later ones,
    // several at once).
    struct Case {
        const char* what;
        std::vector<std::vector<int>> removeAt; // per visited value, the values removed
        std::vector<int> visited;
    };
    const Case cases[] = {
        {"nothing", {{}, {}, {}, {}, {}}, {0, 1, 2, 3, 4}},
        {"each its own", {{0}, {1}, {2}, {3}, {4}}, {0, 1, 2, 3, 4}},
        {"an earlier one", {{}, {}, {0}, {}, {}}, {0, 1, 2, 3, 4}},
        {"a later one", {{}, {3}, {}, {}, {}}, {0, 1, 2, 4}},
        {"itself and its followers", {{}, {1, 2, 3}, {}, {}, {}}, {0, 1, 4}},
        {"earlier ones and itself", {{}, {}, {}, {0, 1, 3}, {}}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Numbers n(5);
        std::vector<int> visited;
        for (ListWalk walk(n.walks); walk.Index() < n.list.GetCount(); walk.Next()) {
            const int v = n.list[walk.Index()];
            visited.push_back(v);
            for (int gone : c.removeAt[static_cast<size_t>(v)]) {
                const int at = n.IndexOf(gone);
                if (at >= 0) n.Remove(at);
            }
            if (walk.Lost()) continue;
            EXPECT_EQ(n.list[walk.Index()], v) << "the walk stays on its own entry";
        }
        EXPECT_EQ(visited, c.visited);
        EXPECT_FALSE(n.walks.IsWalking());
    }
}

TEST(ListWalkTest, NestedWalksBothFollowARemovalOfSeveralEntries) {
    Numbers n(8);
    std::vector<int> outer, inner;
    for (ListWalk a(n.walks); a.Index() < n.list.GetCount(); a.Next()) {
        const int v = n.list[a.Index()];
        outer.push_back(v);
        if (v != 4) continue;
        // Inside the visit of 4, a nested walk removes 1..2 (before both) and then 4..6
        // (its own place and the outer walk's) in one go.
        for (ListWalk b(n.walks); b.Index() < n.list.GetCount(); b.Next()) {
            const int w = n.list[b.Index()];
            inner.push_back(w);
            if (w == 3) n.Remove(n.IndexOf(1), 2);
            if (w == 5) n.Remove(n.IndexOf(4), 3);
        }
        EXPECT_TRUE(a.Lost());
    }
    EXPECT_EQ(inner, (std::vector<int>{0, 1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(outer, (std::vector<int>{0, 1, 2, 3, 4, 7}));
    EXPECT_EQ(n.list.GetCount(), 3);
}

TEST(ListWalkTest, RemoveWhereKeepsTheOrderInOnePass) {
    Array<int> list;
    for (int i = 0; i < 10; ++i) list.Add(i);
    std::vector<int> seen;
    const int gone = RemoveWhere(list, [&](int v) {
        seen.push_back(v);
        return v % 3 == 0;
    });
    EXPECT_EQ(gone, 4);
    EXPECT_EQ(seen.size(), 10u);
    ASSERT_EQ(list.GetCount(), 6);
    const int kept[] = {1, 2, 4, 5, 7, 8};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list[i], kept[i]);
    EXPECT_EQ(RemoveWhere(list, [](int) { return true; }), 6);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(RemoveWhere(list, [](int) { return true; }), 0);
}

TEST(RewardsTest, SurvivalDropOddsByLevel) {
    const std::pair<int, int> cases[] = {{-3, 4},  {0, 4},    {1, 4},    {2, 10},  {5, 10},
                                         {6, 14},  {10, 14},  {11, 20},  {15, 20}, {16, 30},
                                         {25, 30}, {26, 100}, {400, 100}};
    for (const auto& [level, odds] : cases) EXPECT_EQ(GetSurvivalDropOdds(level), odds) << level;
}

} // namespace
