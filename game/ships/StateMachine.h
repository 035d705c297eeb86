// The small pieces every behaviour state machine of play is written with: a state number and an
// "entered" flag per machine, and timers that fire once per period. Each class keeps its own
// plain switch over its state; these only name the steps the machines share.
#pragma once

// The entry step of the current state is due (the flag is clear): sets the flag and answers 1,
// once per entry. A state whose entry spans several frames tests the flag itself and sets it
// when its entry phase ends.
inline int EnterState(int& entered) {
    if (entered) return 0;
    entered = 1;
    return 1;
}

// Switches to a state (or back into the same one): its entry step is due on the next run.
inline void GoToState(int& state, int& entered, int next) {
    state = next;
    entered = 0;
}

// A periodic timer: adds dt, and once the timer has reached the period takes one period off and
// answers 1 (never more than one period per call, so a long frame does not fire twice).
inline int Tick(float& timer, float period, float dt) {
    timer += dt;
    if (timer < period) return 0;
    timer -= period;
    return 1;
}
