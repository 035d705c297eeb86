// "Stage3": the woods' caves and bays and the frozen north. B minor, calm but watchful: glass and
// bell arpeggios ringing through the echo, a soft lead that rises to F sharp and settles, light
// brushed drums, and a turn on F sharp back to the start.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

// The lead sings only from beat 16 to 80. The last section and the first leave it out, so across
// the loop's seam it rests for 32 beats while the bell goes on.
Song Stage3() {
    Song song;
    song.name = "Stage3";
    song.bpm = 92.0;
    song.bars = 24;
    song.reverb = {0.9f, 0.4f, 0.035f, 5500.0f};
    // A delay of 1.5 beats is three of the bell's half-beat steps, so the echoes land on later
    // notes of the arpeggio and ring with them.
    song.delayBeats = 1.5;
    song.delay = {0.0, 0.35f, 2400.0f};
    Band band;

    const auto still = Progression("Bm | G | D | A", 0);
    // The F# chord is major, and its A# leads back to B. The lead holds that A# from beat 28, so a
    // minor chord here would clash with it.
    const auto wake = Progression("Bm | G | Em | F#", 16);
    const auto rise = Progression("G | A | F#m | Bm", 32);
    const auto wide = Progression("Em | A | D | G", 48);
    const auto high = Progression("Em | F#m | G | F#sus4 F#", 64);
    const auto back = Progression("Bm | G | Em7 | F#", 80);
    const std::vector<const std::vector<TimedChord>*> all{&still, &wake, &rise,
                                                          &wide,  &high, &back};

    for (const auto* part : all) Add(band.pad.notes, Pads(*part, 50, 69, 4, 0.5f));
    for (const auto* part : {&rise, &wide, &high})
        Add(band.glass.notes, Pads(*part, 69, 86, 3, 0.35f));
    Add(band.bass.notes, Bass(still, "1:4", 26, 0.55f));
    for (const auto* part : {&wake, &rise, &wide, &high, &back})
        Add(band.bass.notes, Bass(*part, "1:1.5 1:0.5 5:1 8:1", 26, 0.65f));
    for (const auto* part : all)
        Add(band.bell.notes, Arpeggio(*part, "0 2 4 5 4 2 1 2", 0.5, 62, 0.42f));
    // Six quarter-beat steps last 1.5 beats, so in a section's first bar the figure starts at 0,
    // 1.5 and 3 and pulls against the beat.
    for (const auto* part : {&rise, &wide})
        Add(band.arp.notes, Arpeggio(*part, "0 1 2 4 2 1", 0.25, 59, 0.28f, 0.7));

    double beat = 16;
    // Sixteen bars from beat 16, ending at 80.
    band.lead.notes =
        Line("F#5:2 B5:1 A5:1 | G5:1.5 F#5:0.5 E5:1 D5:1 | E5:1 G5:1 B5:1.5 A5:0.5 | "
             "A#5:3 r:1 | B5:1 D6:1 B5:1 G5:1 | A5:1.5 C#6:0.5 E6:2 | C#6:1 A5:1 F#5:1 A5:1 | "
             "B5:4 | G5:1 B5:1 E6:1.5 D6:0.5 | C#6:1 A5:1 E5:2 | F#5:1 A5:1 D6:1.5 C#6:0.5 | "
             "B5:2 G5:2 | E5:1 G5:1 B5:1 E6:1 | C#6:2 A5:2 | B5:1 D6:1 G6:1.5 F#6:0.5 | "
             "E6:2 C#6:2 |",
             beat, 4, 0.68f);

    band.shaker.notes = Drums("..o...o...o...o.", 16, 0.25, 60, 20);
    band.kick.notes = Drums("X.......X.......", 16, 0.25, 36, 20);
    // One stroke on the third beat of each bar, half as many as a usual backbeat, keeps the pulse
    // slow.
    band.snare.notes = Drums("........x.......", 16, 0.25, 50, 20);
    band.tom.notes = Drums("X...............", 0, 0.25, 38, 4);
    // Three strokes at 62.5, 63 and 63.5 lead into the section at 64; the next line does the same
    // at 94.5 for the return to the start.
    Add(band.tom.notes, Drums("..........o.x.x.", 60, 0.25, 43));
    Add(band.tom.notes, Drums("..........o.x.X.", 92, 0.25, 41));

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_stage3) {
    manifest.AddFile(
        kPlayMusicFiles[MUS_STAGE1 + 2], datagen::FileKind::Music,
        [] { return MusicWav(Stage3()); }, 100);
}
