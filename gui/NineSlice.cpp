#include "gui/NineSlice.h"

#include "engine/gfx/Gf2D.h"
#include "engine/sprite/Sprite.h"

namespace {

// A step used when a piece has no usable source rectangle: longer than any box, so the piece is
// drawn once.
constexpr int kOnceStep = 1000;

enum Part { TopLeft, TopRight, BottomLeft, BottomRight, Left, Top, Right, Bottom, Centre };

const SpriteObj* Layer0(const Sprite& sprite, int action) {
    const SpriteAction* a = sprite.GetAction(action);
    return a ? a->GetLayer(0) : nullptr;
}

// The source rectangle of the first picture of layer 0 of the action, or null.
const Rect* SourceRect(const Sprite& sprite, int action) {
    const SpriteObj* layer = Layer0(sprite, action);
    const SpritePicture* picture = layer ? layer->GetPicture(0) : nullptr;
    return picture ? picture->GetRect() : nullptr;
}

// The tiling step of an edge: along x for the top and bottom edges, along y for the sides.
int EdgeStep(const Sprite& sprite, int action, bool alongX) {
    const Rect* r = SourceRect(sprite, action);
    if (!r) return kOnceStep;
    const int step = alongX ? r->right - r->left : r->bottom - r->top;
    return step > 0 ? step : kOnceStep;
}

struct Clip {
    enum Bound { None, Zero, Extent };
    Bound left = None, top = None, right = None, bottom = None;
};

// Draws one part: translate to the anchor, narrow the clip, render at each position.
template <typename Positions>
void DrawPart(Gf2D& gc, const SpriteAction& action, int ax, int ay, const Clip& clip, int w, int h,
              float time, Positions positions) {
    SavedDrawState state(gc);
    gc.Translate(Vector2(static_cast<float>(ax), static_cast<float>(ay)), 1);
    auto bound = [](Clip::Bound b, int extent) { return b == Clip::Zero ? 0 : extent; };
    if (clip.left != Clip::None) gc.ClipLeft(bound(clip.left, w));
    if (clip.top != Clip::None) gc.ClipTop(bound(clip.top, h));
    if (clip.right != Clip::None) gc.ClipRight(bound(clip.right, w));
    if (clip.bottom != Clip::None) gc.ClipBottom(bound(clip.bottom, h));
    positions([&](int x, int y) {
        action.Render(gc, Vector2(static_cast<float>(x), static_cast<float>(y)), time);
    });
}

} // namespace

void FitNineSliceBox(const Sprite& sprite, int& x1, int& y1, int& x2, int& y2) {
    if (const SpriteObj* layer = Layer0(sprite, TopLeft)) {
        if (const Vector2* key = layer->GetOffsetKey(0)) {
            x1 += static_cast<int>(-key->x);
            y1 += static_cast<int>(-key->y);
        }
    }
    if (const SpriteObj* layer = Layer0(sprite, BottomRight)) {
        const Vector2* key = layer->GetOffsetKey(0);
        const SpritePicture* picture = layer->GetPicture(0);
        const Surface* surface = picture ? picture->GetSurface() : nullptr;
        if (key && surface) {
            x2 += static_cast<int>(-static_cast<float>(surface->GetWidth()) - key->x);
            y2 += static_cast<int>(-static_cast<float>(surface->GetHeight()) - key->y);
        }
    }
}

int DrawNineSlice(Gf2D& gc, const Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                  int fit) {
    if (!sprite) return 1;
    if (fit) FitNineSliceBox(*sprite, x1, y1, x2, y2);
    const int w = x2 - x1;
    const int h = y2 - y1;

    SavedDrawState state(gc);
    const auto once = [](auto draw) { draw(0, 0); };
    const auto corner = [&](int part, int ax, int ay, Clip clip) {
        if (const SpriteAction* a = sprite->GetAction(part))
            DrawPart(gc, *a, ax, ay, clip, w, h, time, once);
    };
    using B = Clip::Bound;
    corner(TopLeft, x1, y1, {B::None, B::None, B::Zero, B::Zero});
    corner(TopRight, x2, y1, {B::Zero, B::None, B::None, B::Zero});
    corner(BottomLeft, x1, y2, {B::None, B::Zero, B::Zero, B::None});
    corner(BottomRight, x2, y2, {B::Zero, B::Zero, B::None, B::None});

    // Edges: tiles at k = 0, s, 2s, ... while k is below the side's extent.
    const auto edge = [&](int part, int ax, int ay, Clip clip, bool alongX) {
        const SpriteAction* a = sprite->GetAction(part);
        const int extent = alongX ? w : h;
        if (!a || extent <= 0) return;
        const int step = EdgeStep(*sprite, part, alongX);
        DrawPart(gc, *a, ax, ay, clip, w, h, time, [&](auto draw) {
            for (int k = 0; k < extent; k += step) alongX ? draw(k, 0) : draw(0, k);
        });
    };
    edge(Left, x1, y1, {B::None, B::Zero, B::Zero, B::Extent}, false);
    edge(Top, x1, y1, {B::Zero, B::None, B::Extent, B::Zero}, true);
    edge(Right, x2, y1, {B::Zero, B::Zero, B::None, B::Extent}, false);
    edge(Bottom, x1, y2, {B::Zero, B::Zero, B::Extent, B::None}, true);

    // The centre only with its source rectangle, which gives both steps (always at least 1).
    const SpriteAction* centre = sprite->GetAction(Centre);
    const Rect* r = SourceRect(*sprite, Centre);
    if (centre && r && w > 0 && h > 0) {
        const int sx = r->right - r->left + 1 > 0 ? r->right - r->left + 1 : kOnceStep;
        const int sy = r->bottom - r->top + 1 > 0 ? r->bottom - r->top + 1 : kOnceStep;
        DrawPart(gc, *centre, x1, y1, {B::Zero, B::Zero, B::Extent, B::Extent}, w, h, time,
                 [&](auto draw) {
                     for (int i = 0; i < w; i += sx)
                         for (int j = 0; j < h; j += sy) draw(i, j);
                 });
    }
    return 1;
}
