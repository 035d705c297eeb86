// The fire cycle of the floor turret and the floor missile launcher: a wait of a fixed interval
// on the fire timer, then a burst of shots 0.2 s apart on the shot timer, again and again.
//
// The cycle lives in one state of the enemy's machine and uses the state's entered flag as its
// phase: the burst is the state's entry phase, run while the flag is clear, over as many frames
// as it takes, and it sets the flag when its last shot is out; the wait runs while the flag is
// set and clears it when the interval has passed. A first visit of the state therefore starts
// with a burst.
#pragma once

class En;

struct LauncherCycle {
    static constexpr float kShotGap = 0.2f;

    float m_fInterval = 0.0f; // seconds of waiting between bursts
    float m_fFireTimer = 0.0f;
    int m_nShots = 0; // shots of the current burst
    float m_fShotTimer = 0.0f;

    // One frame of the wait: the fire timer grows; once it is past the interval the timer and
    // the shot count start again from 0, the flag is cleared and the answer is 1.
    int Wait(int& entered, float dt) {
        m_fFireTimer += dt;
        if (!(m_fFireTimer > m_fInterval)) return 0;
        m_fFireTimer = 0.0f;
        m_nShots = 0;
        entered = 0;
        return 1;
    }

    // One frame of the burst: the shot timer grows; once it is past the gap the answer is 1 (the
    // caller fires one shot: never two in a frame, however long the frame), the timer starts
    // again, and after the count-th shot the flag is set so that the wait resumes.
    int Shot(int& entered, int count, float dt) {
        m_fShotTimer += dt;
        if (!(m_fShotTimer > kShotGap)) return 0;
        m_fShotTimer = 0.0f;
        ++m_nShots;
        if (m_nShots >= count) entered = 1;
        return 1;
    }
};

// A launcher's first entry step: on the floor at the right edge of the screen, facing left and
// riding with the ground (heading 270 at minus the layer speed, no acceleration), with the
// interval drawn as RandomRange(low, high) seconds for its whole life.
void SettleOnFloor(En& en, LauncherCycle& cycle, int low, int high);
