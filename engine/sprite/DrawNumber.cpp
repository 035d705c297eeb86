/*
 * Turns the value into text, pads it, and draws it one character at a time with the digit as the
 * action index. For value 42, x 100, spacing 10 and minDigits 5 the text is 00042, drawn at x 100
 * to 140.
 */
#include "engine/sprite/DrawNumber.h"

#include "engine/core/String.h"
#include "engine/sprite/Sprite.h"

void DrawNumber(Gf2D& gf, const Sprite* digits, int value, int x, int y, int spacing, int minDigits,
                float time, float alpha) {
    if (!digits) return;
    String text(value, 10);
    while (minDigits > 1 && text.GetLength() < minDigits) text = '0' + text;

    for (int i = 0; i < text.GetLength(); ++i) {
        const int digit = String(text.GetAt(i)).ToInt(10);
        const Vector2 position(static_cast<float>(x), static_cast<float>(y));
        if (const SpriteAction* action = digits->GetAction(digit)) {
            if (alpha == 1.0f) {
                action->Render(gf, position, time);
            } else if (const SpriteObj* layer = action->GetLayer(0)) {
                if (const SpritePicture* picture = layer->GetPicture(0))
                    picture->Draw(gf, position, 1, alpha);
            }
        }
        // Outside the checks above, so a missing picture still takes up its place.
        x += spacing;
    }
}
