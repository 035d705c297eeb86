// The instrument set shared by the music and the effects: every patch follows the art
// direction's sound (warm, soft attacks, no harsh highs).
#pragma once

#include "tools/datagen/synth/Voice.h"

namespace datagen::synth::instruments {

Patch WarmPad();   // slow detuned saws under a low filter: the bed of every piece
Patch GlassPad();  // brighter, airy pad for the high register
Patch PluckBass(); // round plucked bass: filter snaps shut after each attack
Patch SoftArp();   // short, soft square plucks for arpeggios
Patch Bell();      // sine phase-modulated bell, long ring
Patch Keys();      // soft electric-piano-like keys
Patch Lead();      // singing triangle lead with delayed vibrato
Patch Brass();     // broad saw brass for fanfares
Patch SubKick();   // soft low kick: a falling sine
Patch Snare();     // noise and tone, band-passed: a brushed snare
Patch Hat();       // short high-passed noise
Patch Shaker();    // softer, longer noise grain
Patch Tom();       // low, round tom

} // namespace datagen::synth::instruments
