// A resizable frame drawn from a frame sprite of nine actions: 0 top-left, 1 top-right,
// 2 bottom-left, 3 bottom-right corner, 4 left, 5 top, 6 right, 7 bottom edge, 8 centre.
//
// The box (x1, y1)-(x2, y2) is in the current device coordinates. Each corner is drawn at its
// corner of the box and clipped to the quarter-plane outside the box's inner edges, so corner art
// hangs outward from its anchor. Edges repeat their picture along the box side, stepping by the
// width (or height) of their picture's source rectangle less one pixel, so neighbouring tiles
// overlap by one column; the centre tiles the inside without overlap. With fit set the box first
// shrinks so that corner pictures hanging outward from their anchors end flush with the given
// box: the top-left corner by its first offset key, the bottom-right one by its offset key and
// its picture's size.
//
// Missing pieces never stop the drawing: a part whose action is missing is skipped, an edge
// without a source rectangle (or one whose step would be 0) is drawn once, a centre without one
// is skipped, and a side whose extent is 0 or less gets no edge and no centre.
#pragma once

class Gf2D;
class Sprite;

// The fit of a frame: the box shrunk so that the corner pictures, hanging outward from their
// anchors, end flush with it (each term 0 when its action, layer, key or picture is missing).
void FitNineSliceBox(const Sprite& sprite, int& x1, int& y1, int& x2, int& y2);

// Draws nothing for a null sprite. Leaves the device's offset and clip as it found them. 1.
int DrawNineSlice(Gf2D& gc, const Sprite* sprite, int x1, int y1, int x2, int y2, float time,
                  int fit);
