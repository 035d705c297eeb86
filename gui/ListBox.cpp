/*
 * Couples a list to a scroll bar in one direction: the bar's position decides the list's offset,
 * and the list never moves the bar by itself. Item changes pass through UpdateRange, which derives
 * the bar's range from the rows and then scrolls the list again. Layout depends on the sprites
 * stored by SetSkin, and UpdateRange on the text rectangle set by Layout, so items added earlier
 * get a range from the older rectangle. Both children report to OnEvent, which tells them apart by
 * id.
 */
#include "gui/ListBox.h"

#include "engine/core/Log.h"
#include "engine/sprite/SpriteCollection.h"
#include "gui/ScrollBar.h"
#include "gui/SlideBar.h"
#include "gui/SpriteButton.h"
#include "gui/SpriteFrame.h"
#include "gui/SpriteList.h"

#include <cstdlib>
#include <memory>

namespace {

// The skin collection's sprites by index.
enum SkinIndex {
    kSkinLayout = 0, // also the list's frame
    kSkinTrack = 1,
    kSkinThumb = 2,     // normal, highlight, pressed: 2 to 4
    kSkinUpArrow = 5,   // 5 to 7
    kSkinDownArrow = 8, // 8 to 10
    kSkinListDisabled = 12,
};

// The layers of action 0 of the layout sprite.
enum LayoutLayer { kUpArrowLayer, kDownArrowLayer, kTrackLayer, kTextLayer, kListLayer, kLayers };

// The three looks lie at consecutive indices, so the first one is enough: 5 takes 5, 6 and 7.
void SetButtonSkin(SpriteButton& button, const SpriteCollection& skin, int first) {
    button.SetNormalSprite(skin.GetSprite(first));
    button.SetHighlightSprite(skin.GetSprite(first + 1));
    button.SetPressedSprite(skin.GetSprite(first + 2));
}

Vector2 SizeOf(const Rect& r) {
    return Vector2(static_cast<float>(r.GetWidth()), static_cast<float>(r.GetHeight()));
}

Vector2 Between(const Rect& from, const Rect& to) {
    return Vector2(static_cast<float>(to.left - from.left), static_cast<float>(to.top - from.top));
}

} // namespace

ListBox::ListBox() {
    auto list = std::make_unique<SpriteList>();
    list->m_nID = kListId;
    list->SetPos(Vector2(0, 0));
    list->SetSize(Vector2(100, 50));
    list->SetText("List Box");
    list->SetEnabled(1);
    list->SetHandler(this);
    // Taken before the move, which leaves the unique_ptr empty; the pointer is good for as long as
    // the container keeps the child.
    m_pList = list.get();
    AddChild(std::move(list));

    auto bar = std::make_unique<ScrollBar>();
    bar->m_nID = kScrollBarId;
    bar->SetPos(Vector2(100, 0));
    bar->SetSize(Vector2(20, 50));
    bar->SetEnabled(1);
    bar->SetHandler(this);
    m_pScrollBar = bar.get();
    AddChild(std::move(bar));
}

ListBox::~ListBox() = default;

int ListBox::Process(float fElapsedTime, Input& input, int& bAcceptAction, const Vector2& vOrigin) {
    if (!IsVisible()) return 1;
    WindowContainer::Process(fElapsedTime, input, bAcceptAction, vOrigin);
    // Checked after the children ran, so a step of the bar shows in the same frame, and even when
    // a child accepted the input. Comparing positions avoids replaying the scroll while the bar
    // rests.
    if (m_pScrollBar->GetPosition() != m_nListPosition) FollowScrollBar();
    return 1;
}

int ListBox::BeginRender(Gf2D& gc) {
    // Names Window's version directly, as EndRender does; change the two together so that they
    // stay a matching pair.
    return Window::BeginRender(gc);
}

int ListBox::EndRender(Gf2D& gc) {
    return Window::EndRender(gc);
}

int ListBox::SetAlign(int align) {
    m_pList->SetRowAlign(align);
    return 1;
}

void ListBox::SetEnabled(int enabled) {
    m_bEnabled = enabled;
    m_pScrollBar->SetEnabled(enabled);
}

int ListBox::OnEvent(int id, int event, intptr_t a, intptr_t b) {
    const bool scrolled = event == GUIEVENT_SCROLL_UP || event == GUIEVENT_SCROLL_DOWN ||
                          event == GUIEVENT_SCROLL_MOVE;
    if (id == kScrollBarId && scrolled) {
        // This records the position as well, so Process does not scroll a second time for the same
        // step.
        FollowScrollBar();
    } else if (id == kListId && event == GUIEVENT_LIST_SELECT) {
        // Without a parent or handler GetHandler is the list box itself: nobody to tell.
        WindowContainer* handler = GetHandler();
        if (handler && handler != this) handler->OnEvent(m_nID, event, a, b);
    }
    return 1;
}

// Rebuilds the offset from zero instead of applying a difference. Single pixels matter because
// ItemList::ScrollDown undoes a step that goes too far: where 16 pixels are left, one step of 40
// would move nothing, while 40 steps of 1 stop at 16.
void ListBox::FollowScrollBar() {
    m_pList->ResetScroll();
    const int position = m_pScrollBar->GetPosition();
    for (int i = 0; i < position; ++i) m_pList->ScrollDown(1); // stops at the end of the rows
    // Stored even if the rows ended sooner; otherwise Process would see a difference and replay
    // the scroll every frame.
    m_nListPosition = position;
}

// The sprites are not owned here, so they must outlive the list box. Call this before Layout,
// which reads the layout sprite and the thumb's normal sprite.
int ListBox::SetSkin(const SpriteCollection* skin) {
    if (!skin) return 0;
    m_pList->SetNormalSprite(skin->GetSprite(kSkinLayout));
    m_pList->SetDisabledSprite(skin->GetSprite(kSkinListDisabled));
    m_pScrollBar->GetTrack()->SetNormalSprite(skin->GetSprite(kSkinTrack));
    m_pScrollBar->GetTrack()->SetDisabledSprite(skin->GetSprite(kSkinTrack));
    SetButtonSkin(*m_pScrollBar->GetThumb(), *skin, kSkinThumb);
    SetButtonSkin(*m_pScrollBar->GetUpArrow(), *skin, kSkinUpArrow);
    SetButtonSkin(*m_pScrollBar->GetDownArrow(), *skin, kSkinDownArrow);
    m_pLayoutSprite = skin->GetSprite(kSkinLayout);
    return 1;
}

int ListBox::Layout() {
    // Every layer is measured before anything moves, so a short or missing layout (the list
    // collection did not load) leaves the default layout whole.
    const SpriteAction* action = m_pLayoutSprite ? m_pLayoutSprite->GetAction(0) : nullptr;
    Rect b[kLayers];
    for (int i = 0; i < kLayers; ++i) {
        const SpriteObj* layer = action ? action->GetLayer(i) : nullptr;
        if (!layer || !layer->GetBounds(b[i], 0.0f)) {
            WriteLog("ListBox::Layout: the layout sprite lacks layer " + String(i, 10) +
                     " of action 0; the list box keeps its default layout");
            return 0;
        }
    }
    SpriteButton& up = *m_pScrollBar->GetUpArrow();
    SpriteButton& down = *m_pScrollBar->GetDownArrow();
    SpriteButton& thumb = *m_pScrollBar->GetThumb();
    SpriteSlideBar& track = *m_pScrollBar->GetTrack();

    m_pList->SetSize(SizeOf(b[kListLayer]));
    // Drawing is clipped to this size, so a layout has to keep the scroll bar within it for the
    // bar to show.
    Window::SetSize(SizeOf(b[kListLayer]));
    Rect text;
    // Turns the text layer's corner into list coordinates: a list at left 20 and text at left 26
    // give 6.
    text.SetXYWH(std::abs(b[kTextLayer].left - b[kListLayer].left),
                 std::abs(b[kTextLayer].top - b[kListLayer].top), b[kTextLayer].GetWidth(),
                 b[kTextLayer].GetHeight());
    m_pList->SetTextRect(text);
    track.SetSize(SizeOf(b[kTrackLayer]));
    down.SetSize(SizeOf(b[kDownArrowLayer]));
    up.SetSize(SizeOf(b[kUpArrowLayer]));
    // The thumb has no layer in the layout, so its size comes from its own picture; without one it
    // keeps the size it had.
    const Sprite* thumbSprite = thumb.GetNormalSprite();
    const SpriteAction* thumbAction = thumbSprite ? thumbSprite->GetAction(0) : nullptr;
    Rect thumbBounds;
    if (thumbAction && thumbAction->GetBounds(thumbBounds, 0.0f))
        thumb.SetSize(SizeOf(thumbBounds));

    // The up arrow is the bar's origin. With its top at 10 and a down arrow 16 high at top 94, the
    // down arrow goes to y 84 and the bar becomes 0 + 16 + 84 = 100 high.
    up.SetPos(Vector2(0, 0));
    track.SetPos(Between(b[kUpArrowLayer], b[kTrackLayer]));
    down.SetPos(Between(b[kUpArrowLayer], b[kDownArrowLayer]));
    m_pScrollBar->SetPos(Vector2(static_cast<float>(b[kUpArrowLayer].left),
                                 static_cast<float>(b[kUpArrowLayer].top)));
    // The bar reaches from the top of the up arrow to the bottom of the down arrow as they now
    // lie (sizing it first would measure the arrows where they were), and puts the thumb on
    // the track.
    m_pScrollBar->SetSize(Vector2(static_cast<float>(b[kTrackLayer].GetWidth()),
                                  up.GetPos().y + down.GetSize().y + down.GetPos().y));
    return 1;
}

int ListBox::SetPosFromLayout(const SpriteObj* layer) {
    // The leading :: is needed: inside the class the bare name finds this one-argument member and
    // hides the free function.
    return ::SetPosFromLayout(*this, layer);
}

void ListBox::UpdateRange() {
    // Ten rows of 15 over a text rectangle 100 high leave 50 steps, one per pixel; zero or less
    // means that the rows fit.
    const int n =
        m_pList->GetRowCount() * m_pList->GetRowHeight() - m_pList->GetTextRect().GetHeight();
    if (n > 0)
        m_pScrollBar->SetRange(n);
    else if (m_pScrollBar->GetRange() != 0)
        m_pScrollBar->SetRange(0); // the rows fit again: nothing is left to scroll
    m_pScrollBar->GetThumb()->SetVisible(n > 0 ? 1 : 0);
    // Needed even if the bar did not move, since the limit in ScrollDown depends on the row count
    // and an offset from before a removal may lie past the new end.
    FollowScrollBar();
}

void ListBox::AddItem(const String& text, SpriteAction* icon) {
    m_pList->AddItem(text, icon);
    UpdateRange();
}

void ListBox::InsertItem(const String& text, int index, SpriteAction* icon) {
    m_pList->InsertItem(text, index, icon);
    UpdateRange();
}

// The selection is cleared because later rows move up and the old number could name a different
// row. A refused index leaves selection and range as they were.
void ListBox::RemoveItem(int index) {
    if (!m_pList->RemoveItem(index)) {
        WriteLog("ListBox::RemoveItem: no row " + String(index, 10));
        return;
    }
    *m_pList->GetSelectionPtr() = -1;
    UpdateRange();
}

String* ListBox::GetItemText(int index) {
    return m_pList->GetRow(index);
}

int* ListBox::GetSelectionPtr() {
    return m_pList->GetSelectionPtr();
}

// Writes the number without a range check and sends no event; -1 selects nothing.
void ListBox::SetSelection(int index) {
    *m_pList->GetSelectionPtr() = index;
}

void ListBox::SetFonts(int enabled, int disabled, int third) {
    m_pList->SetFonts(enabled, disabled, third);
}
