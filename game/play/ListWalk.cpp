#include "game/play/ListWalk.h"

ListWalk::ListWalk(ListWalks& open) : m_Open(open), m_pOuter(open.m_pInnermost) {
    open.m_pInnermost = this;
}

ListWalk::~ListWalk() {
    // Walks close in the reverse order of opening: they live on the stack of nested loops.
    m_Open.m_pInnermost = m_pOuter;
}

void ListWalk::OnRemoved(int at, int count) {
    if (at > m_nIndex || count <= 0) return; // after the walk's place: not its concern
    if (at + count <= m_nIndex) {
        m_nIndex -= count; // before it: the walk's entry moved down with the rest
        return;
    }
    // The walk's own entry went: the entry now at `at` has not been visited yet.
    m_nIndex = at - 1;
    m_bLost = true;
}

void ListWalks::Removed(int at, int count) {
    for (ListWalk* walk = m_pInnermost; walk; walk = walk->m_pOuter) walk->OnRemoved(at, count);
}
