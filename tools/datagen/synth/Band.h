// The game's band: one track per instrument with the mix position the art direction gives it
// (level, stereo place, reverb and echo sends). A piece fills the tracks it uses with notes;
// empty tracks are left out of the song.
#pragma once

#include "tools/datagen/core/Bytes.h"
#include "tools/datagen/synth/Song.h"

namespace datagen::synth {

struct Band {
    Track pad, glass, bass, arp, lead, bell, keys, brass, kick, snare, hat, shaker, tom;

    Band();
    // The tracks that have notes, in a fixed order.
    std::vector<Track> Tracks() const;
};

// The song's loop as a 16-bit stereo WAV file at its sample rate.
Bytes MusicWav(const Song& song);

} // namespace datagen::synth
