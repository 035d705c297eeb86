// Walking one of play's lists in order while entries are removed anywhere in it: by the walk's
// own body, by a walk nested inside it, several at once (a boss and its parts), before or after
// the walk's place. The list's remover reports every removal to the walks open on that list, so
// each walk stays on its own entry; when that entry itself is removed, the entry that moved into
// its place is the next one visited (an index that lost its object is visited again), and no
// entry is skipped or visited twice.
//
//     for (ListWalk walk(m_ShipWalks); walk.Index() < m_Ships.GetCount(); walk.Next()) {
//         ... RemoveShip(walk.Index(), 1) ...
//         if (walk.Lost()) continue; // the entry is gone: nothing more for it
//     }
#pragma once

#include "engine/core/Array.h"

class ListWalks;

class ListWalk {
public:
    // Opens a walk at index 0 on the list whose walks these are.
    explicit ListWalk(ListWalks& open);
    ~ListWalk();
    ListWalk(const ListWalk&) = delete;
    ListWalk& operator=(const ListWalk&) = delete;

    // The entry the walk is on (before the first entry, -1, once that one was lost).
    int Index() const { return m_nIndex; }
    // The entry the walk was on has been removed since it came to it.
    bool Lost() const { return m_bLost; }
    // On to the next entry not yet visited.
    void Next() {
        ++m_nIndex;
        m_bLost = false;
    }

private:
    friend class ListWalks;
    void OnRemoved(int at, int count);

    ListWalks& m_Open;
    ListWalk* m_pOuter = nullptr;
    int m_nIndex = 0;
    bool m_bLost = false;
};

// The walks open on one list, innermost first.
class ListWalks {
public:
    ListWalks() = default;
    ListWalks(const ListWalks&) = delete;
    ListWalks& operator=(const ListWalks&) = delete;

    // count entries from index at were taken out of the list, keeping the order of the rest.
    void Removed(int at, int count = 1);
    bool IsWalking() const { return m_pInnermost != nullptr; }

private:
    friend class ListWalk;
    ListWalk* m_pInnermost = nullptr;
};

// Takes out of the list, in one pass that keeps the order of the rest, every entry for which
// gone(entry) holds (gone deletes what the list owns); gone sees each entry once, in order. The
// cost is linear however many entries go. The number taken out.
template <class T, class Gone>
int RemoveWhere(Array<T>& list, Gone gone) {
    const int count = list.GetCount();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (gone(list[i])) continue;
        if (kept != i) list[kept] = list[i];
        ++kept;
    }
    list.RemoveAt(kept, count - kept);
    return count - kept;
}
