// A named sprite: its actions in file order, and an index of the upper-cased action names kept in
// String order for look-up by name. Loaded from a ".spr" file or as a record of a collection.
#pragma once

#include "engine/core/String.h"
#include "engine/sprite/SpriteAction.h"

#include <memory>
#include <vector>

class Sprite {
public:
    Sprite();
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // A ".spr" file: "QUORVEX_SPRITE", version 1, one sprite record. 0, logged, when the file
    // does not open or its header or version is wrong; the sprite is then left as it was.
    int LoadFromFile(const String& path);
    // Reads a sprite record: the name, the action count and each action's name and record. 1.
    int ReadFromStream(InStream& in);
    int ReadFromStream(RecordReader& in);
    int SetImageCache(ImageCache* cache);
    ImageCache* GetImageCache() const { return m_pImageCache; }
    void Clear();

    // Takes the action under its upper-cased name; 0, and the action is discarded, when an
    // action of that name is already there (later actions then take the lower indices).
    int AddAction(const String& name, std::unique_ptr<SpriteAction> action);

    // Null outside 0 to count - 1.
    SpriteAction* GetAction(int index) const;
    int GetActionCount() const { return static_cast<int>(m_Actions.size()); }
    // The action whose upper-cased name equals the upper-cased argument, or null.
    SpriteAction* FindAction(const String& name) const;
    // The upper-cased name of an action in file order ("" outside the list).
    String GetActionName(int index) const;
    String GetName() const { return m_Name; }
    // The upper-cased names of the actions AddAction refused since the last Clear, in file order
    // (for the data checker: a refused duplicate shifts every later action's index).
    const std::vector<String>& GetRefusedActionNames() const { return m_RefusedNames; }

    // The action of the index at t (nothing for an index out of range).
    int Render(Gf2D& gf, int index, const Vector2& position, float t) const;
    // The action's bounds moved by the position, each edge truncated toward zero; an index out
    // of range or an action without bounds counts as (0, 0, 0, 0) moved so. 1.
    int GetBounds(Rect& r, int index, const Vector2& position, float t) const;

private:
    struct NameRecord {
        String name;
        SpriteAction* action;
    };
    // The first index record whose name is not below the upper-cased name.
    std::vector<NameRecord>::const_iterator LowerBound(const String& upper) const;

    String m_Name;
    std::vector<NameRecord> m_NameIndex; // ascending by name
    std::vector<std::unique_ptr<SpriteAction>> m_Actions;
    std::vector<String> m_ActionNames;
    std::vector<String> m_RefusedNames;
    ImageCache* m_pImageCache = nullptr; // not owned
};
