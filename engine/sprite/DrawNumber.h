// Decimal numbers drawn with a digit sprite, whose actions 0 to 9 show the digits 0 to 9 (the
// heads-up display's score, money and counters).
#pragma once

class Gf2D;
class Sprite;

// Draws value in decimal at (x, y), left-padded with '0' to minDigits characters, each character
// spacing pixels right of the previous one; a '-' draws as digit 0. At alpha exactly 1 each digit
// is its action rendered at time; otherwise the first picture of the action's layer 0, faded by
// alpha. A digit whose action, layer or picture is missing is skipped (its place stays empty).
void DrawNumber(Gf2D& gf, const Sprite* digits, int value, int x, int y, int spacing, int minDigits,
                float time, float alpha);
