// Frames chosen by heading: a sprite action whose animation turns a picture through a range of
// headings is drawn at the time that shows a given heading. Bullets and ships share these.
#pragma once

// Maps an angle inside the clockwise arc from start to end (a full turn when they are equal) to
// a time in 0..duration: AngleDiffCW(start, angle) / arc x duration. 1 and the time written
// when the angle lies in the arc; 0 and nothing written otherwise, so callers start at 0.
int TurnTowardAngle(float& time, float angle, float duration, float start, float end);
// The half-turn form: an angle past 180 counts as the angle - 180; the arc is 0..180.
int TurnTowardAngle180(float& time, float angle, float duration);
