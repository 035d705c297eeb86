// A gun that sweeps back and forth through a window of aim angles around a direction (the
// bosses' spray guns): the window, and one step of the sweep.
#pragma once

// low = centre - half and high = centre + half; an edge below 0 gains 360, and when low then
// lies above high, high gains 360 (the window runs past 360).
void SetSweepWindow(float& low, float& high, float centre, float half);

// Moves the aim angle a (kept in [0, 360)) through the window: at insideRate while inside, in
// the direction it was going; at outsideRate while outside, toward the nearer edge (down is 1
// while it sweeps toward smaller angles). Rates in degrees per second.
void SweepStep(float& a, int& down, float low, float high, float insideRate, float outsideRate,
               float dt);
