// "Stage2": the Green Hill waters and their caves. E minor, a steady, curious groove: a bass
// ostinato and bell arpeggios through the echo open it, the lead explores over the beat, climbs
// through C and G, and turns on B7 back to the start.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

// The texture changes by section over a bass figure that stays the same throughout. Bell arpeggios
// mark the opening and the deep section, faster ones the climb, lift and home; the walk has
// neither, which leaves the lead's entry clear.
Song Stage2() {
    Song song;
    song.name = "Stage2";
    song.bpm = 104.0;
    song.bars = 24;
    song.reverb = {0.85f, 0.45f, 0.03f, 6000.0f};
    // At 0.75 beats an echo falls midway between the bell's half-beat notes, filling the gaps
    // instead of covering the next note.
    song.delayBeats = 0.75;
    song.delay = {0.0, 0.35f, 2600.0f};
    Band band;

    const auto open = Progression("Em | Em | C | B7", 0);
    const auto walk = Progression("Em | G | Am | B7", 16);
    const auto climb = Progression("C | G | Am | Em", 32);
    // The suspended fourth, E, holds back the D# of B7 for a bar. The lead follows: it touches E
    // at beat 56 and reaches D# only at 63, so chords and melody have to change together.
    const auto lift = Progression("C | D | Bsus4 | B7", 48);
    const auto deep = Progression("Em | Cmaj7 | Am7 | B7", 64);
    const auto home = Progression("Em | C | Am | B7", 80);
    const std::vector<const std::vector<TimedChord>*> all{&open, &walk, &climb,
                                                          &lift, &deep, &home};

    for (const auto* part : all) Add(band.pad.notes, Pads(*part, 52, 71, 4, 0.5f));
    Add(band.glass.notes, Pads(deep, 71, 88, 3, 0.35f));
    // The lengths in the figure add up to four beats, one bar: 0.75 + 0.25 and six halves.
    for (const auto* part : all)
        Add(band.bass.notes,
            Bass(*part, "1:0.75 1:0.25 5:0.5 8:0.5 1:0.5 5:0.5 7:0.5 5:0.5", 28, 0.7f));
    Add(band.bell.notes, Arpeggio(open, "0 2 4 2", 0.5, 64, 0.5f));
    Add(band.bell.notes, Arpeggio(deep, "4 2 3 1", 0.5, 64, 0.45f));
    for (const auto* part : {&climb, &lift, &home})
        Add(band.arp.notes, Arpeggio(*part, "0 1 2 3 2 1 2 3", 0.25, 59, 0.3f, 0.7));

    double beat = 16;
    band.lead.notes =
        Line("E5:1.5 F#5:0.5 G5:1 B5:1 | D6:2 B5:1 G5:1 | A5:1.5 G5:0.5 F#5:1 E5:1 | "
             "F#5:3 r:1 | E5:1 G5:1 C6:1.5 B5:0.5 | B5:1 A5:1 G5:2 | A5:1 C6:1 E6:1 D6:1 | "
             "B5:4 | C6:1.5 B5:0.5 A5:1 G5:1 | A5:1.5 G5:0.5 F#5:1 D5:1 | E5:1 F#5:1 B5:2 | "
             "A5:1 G5:1 F#5:1 D#5:1 | E5:2 B5:2 | B5:1.5 A5:0.5 G5:1 E5:1 | C6:2 A5:1 E5:1 | "
             "F#5:2 D#5:2 | G5:1 F#5:1 E5:1 B4:1 | C5:1 E5:1 G5:1.5 F#5:0.5 | "
             "E5:1 A5:1 C6:1 B5:1 | B5:3 r:1 |",
             beat, 4, 0.72f);
    // Picks out the lead's notes of the last two sections, beats 64 to 96, so the keys join late
    // and thicken only the end.
    band.keys.notes = Transposed(NotesBetween(band.lead.notes, 64, 96), -12, 0.45f);

    band.shaker.notes = Drums("o.o.o.o.o.o.o.o.", 0, 0.25, 60, 24);
    // The beat waits for the lead: 20 bars from beat 16 end at 96, and until then the shaker and
    // one tom stroke a bar keep time.
    band.kick.notes = Drums("X.....x...X.....", 16, 0.25, 36, 20);
    band.snare.notes = Drums("....x.......x..o", 16, 0.25, 50, 20);
    band.hat.notes = Drums("..x...x...x...x.", 16, 0.25, 60, 20);
    band.tom.notes = Drums("X...............", 0, 0.25, 40, 4);
    Add(band.tom.notes, Drums("........o.x.x.X.", 92, 0.25, 43));

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_stage2) {
    manifest.AddFile(
        kPlayMusicFiles[MUS_STAGE1 + 1], datagen::FileKind::Music,
        [] { return MusicWav(Stage2()); }, 100);
}
