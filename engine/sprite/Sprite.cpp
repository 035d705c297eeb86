/*
 * Reads a set of named actions from a stream and draws or measures one of them by index.
 * LoadFromFile checks the start of the file, then ReadFromStream replaces the old contents and
 * hands each action to AddAction. m_Actions owns the actions in the order added, with
 * m_ActionNames in step, while m_NameIndex holds plain pointers to them sorted by upper-case name
 * for binary search. A change to one of the three must be made in the others.
 */
#include "engine/sprite/Sprite.h"

#include "engine/io/FileReader.h"
#include "engine/io/RecordReader.h"
#include "engine/sprite/SpriteFile.h"
#include "engine/sprite/SpriteLists.h"
#include "engine/sprite/SpriteRounding.h"

#include <algorithm>

namespace {

const char kSpriteMagic[] = "QUORVEX_SPRITE";

} // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::Clear() {
    m_Name.Empty();
    m_NameIndex.clear();
    m_Actions.clear();
    m_ActionNames.clear();
    m_RefusedNames.clear();
}

int Sprite::SetImageCache(ImageCache* cache) {
    return sprite::SetCacheOnce(m_pImageCache, cache, m_Actions);
}

int Sprite::LoadFromFile(const String& path) {
    FileReader file(path, sprite::kFilePreload);
    // A refused file returns before Clear runs, so the actions loaded earlier stay.
    if (!sprite::OpenSpriteFile(file, path, kSpriteMagic, "Sprite::LoadFromFile:")) return 0;
    return ReadFromStream(file);
}

int Sprite::ReadFromStream(InStream& in) {
    RecordReader r(in);
    // r matches the RecordReader overload exactly, so this does not call itself.
    return ReadFromStream(r);
}

int Sprite::ReadFromStream(RecordReader& in) {
    Clear(); // the cache stays
    ReadString(in, m_Name);
    const uint32_t count = in.ReadU32();
    for (uint32_t i = 0; i < count; ++i) {
        String name;
        ReadString(in, name);
        // The count comes from the stream, so the loop ends where the data does. An action whose
        // name was whole is still added when its own data ends early.
        if (in.IsExhausted()) break;
        auto action = std::make_unique<SpriteAction>();
        if (m_pImageCache) action->SetImageCache(m_pImageCache);
        action->ReadFromStream(in);
        AddAction(name, std::move(action));
    }
    return 1;
}

std::vector<Sprite::NameRecord>::const_iterator Sprite::LowerBound(const String& upper) const {
    return std::lower_bound(m_NameIndex.begin(), m_NameIndex.end(), upper,
                            [](const NameRecord& r, const String& n) { return r.name < n; });
}

int Sprite::AddAction(const String& name, std::unique_ptr<SpriteAction> action) {
    const String upper = name.GetUpper();
    const auto at = LowerBound(upper);
    // The first of two names that differ only in case wins, and the later action takes no index:
    // Walk, WALK, Run gives Walk index 0 and Run index 1.
    if (at != m_NameIndex.end() && at->name == upper) {
        m_RefusedNames.push_back(upper);
        return 0;
    }
    // The pointer is taken before the move below empties action. It stays valid when m_Actions
    // grows, as only the unique_ptrs move.
    m_NameIndex.insert(at, NameRecord{upper, action.get()});
    m_ActionNames.push_back(upper);
    m_Actions.push_back(std::move(action));
    return 1;
}

SpriteAction* Sprite::GetAction(int index) const {
    if (index < 0 || index >= GetActionCount()) return nullptr;
    return m_Actions[static_cast<size_t>(index)].get();
}

SpriteAction* Sprite::FindAction(const String& name) const {
    const String upper = name.GetUpper();
    const auto at = LowerBound(upper);
    return at != m_NameIndex.end() && at->name == upper ? at->action : nullptr;
}

String Sprite::GetActionName(int index) const {
    if (index < 0 || index >= GetActionCount()) return String();
    return m_ActionNames[static_cast<size_t>(index)];
}

int Sprite::Render(Gf2D& gf, int index, const Vector2& position, float t) const {
    if (const SpriteAction* action = GetAction(index)) action->Render(gf, position, t);
    return 1;
}

int Sprite::GetBounds(Rect& r, int index, const Vector2& position, float t) const {
    Rect b;
    if (const SpriteAction* action = GetAction(index)) action->GetBounds(b, t);
    // Each edge is converted once, after the position is added, so fractions of the position
    // count.
    r.left = sprite::TruncToPixel(static_cast<float>(b.left) + position.x);
    r.top = sprite::TruncToPixel(static_cast<float>(b.top) + position.y);
    r.right = sprite::TruncToPixel(static_cast<float>(b.right) + position.x);
    r.bottom = sprite::TruncToPixel(static_cast<float>(b.bottom) + position.y);
    return 1;
}
