// "Stage4": open-water battles, from the jungle island's field to the Empire's base. F sharp
// minor turning to A major, fast and energetic: four-on-the-floor drums from the start, a
// syncopated theme, a major lift with brass, and a tense climb on C sharp back to the start.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

// Eight sections of 16 beats make 128, which at 128 beats a minute is a loop of exactly one
// minute.
Song Stage4() {
    Song song;
    song.name = "Stage4";
    song.bpm = 128.0;
    song.bars = 32;
    song.reverb = {0.7f, 0.5f, 0.02f, 7000.0f};
    song.delayBeats = 0.75;
    song.delay = {0.0, 0.25f, 3200.0f};
    Band band;

    const auto drive = Progression("F#m | D | A | E", 0);
    // The same chords as the opening, declared again because a progression is tied to its start
    // beat; one object could not serve both places.
    const auto theme = Progression("F#m | D | A | E", 16);
    const auto answer = Progression("D | E | C#m | F#m", 32);
    const auto lift = Progression("D | E | A | A", 48);
    const auto brass = Progression("Bm | C#m | D | E", 64);
    const auto dark = Progression("F#m | D | Bm | C#", 80);
    const auto climb = Progression("D | E | F#m | F#m", 96);
    const auto turn = Progression("D | E | Bm | C#", 112);
    const std::vector<const std::vector<TimedChord>*> all{&drive, &theme, &answer, &lift,
                                                          &brass, &dark,  &climb,  &turn};

    for (const auto* part : all) Add(band.pad.notes, Pads(*part, 54, 73, 4, 0.42f));
    for (const auto* part : all)
        Add(band.bass.notes,
            Bass(*part, "1:0.5 1:0.5 8:0.5 1:0.5 5:0.5 1:0.5 8:0.5 5:0.5", 30, 0.72f));
    // These four sections and the two with stabs do not overlap, so the running notes and the
    // brass never compete. The theme and the climb have neither and leave the lead in front.
    for (const auto* part : {&drive, &answer, &dark, &turn})
        Add(band.arp.notes, Arpeggio(*part, "0 1 2 3 4 3 2 1", 0.25, 61, 0.32f, 0.75));
    for (const auto* part : {&lift, &brass})
        Add(band.brass.notes, Stabs(*part, 57, 76, 4, "X..x..x.X...x...", 0.25, 0.7f));

    double beat = 16;
    // F5 in the bars at beats 92 and 124 is E#, the third of the C# chord under it, and pulls up
    // to F#. Its 28 bars fill beats 16 to 128.
    band.lead.notes =
        Line("C#5:0.5 E5:0.5 F#5:1 A5:1 G#5:0.5 F#5:0.5 | F#5:1 D5:1 A4:2 | "
             "A4:0.5 C#5:0.5 E5:1 A5:1 G#5:1 | G#5:3 r:1 | F#5:1 A5:1 D6:1.5 C#6:0.5 | "
             "B5:1 G#5:1 E5:2 | E5:1 G#5:1 C#6:1 B5:1 | A5:3 r:1 | "
             "F#5:0.5 G#5:0.5 A5:1 D6:1 C#6:1 | B5:1 C#6:1 E6:2 | C#6:1 A5:1 E5:1 A5:1 | A5:4 | "
             "D5:2 F#5:2 | E5:2 G#5:2 | F#5:1 A5:1 D6:2 | B5:2 G#5:2 | "
             "A5:1 C#6:1 F#6:1.5 E6:0.5 | D6:1 A5:1 F#5:2 | D6:1 C#6:1 B5:1 A5:1 | G#5:2 F5:2 | "
             "F#5:1 A5:1 D6:2 | E6:1.5 D6:0.5 C#6:1 B5:1 | C#6:1 A5:1 F#5:1 C#6:1 | C#6:3 r:1 | "
             "B5:1 A5:1 F#5:1 D5:1 | E5:1 G#5:1 B5:1 E6:1 | D6:1 C#6:1 B5:1 F#5:1 | G#5:2 F5:2 |",
             beat, 4, 0.75f);
    // Added to the stabs already in the brass: from 64 to 80 the part plays both its chords and
    // the lead's melody an octave down. It must follow the lead's assignment, or there would be no
    // notes to copy.
    Add(band.brass.notes, Transposed(NotesBetween(band.lead.notes, 64, 80), -12, 0.55f));

    band.kick.notes = Drums("X...x...X...x...", 0, 0.25, 36, 32);
    // Kick and hat run for all 32 bars; snare and shaker start at beat 16, so their count is 28 to
    // end at the same place.
    band.snare.notes = Drums("....X.......X...", 16, 0.25, 50, 28);
    band.hat.notes = Drums("o.x.o.x.o.x.o.x.", 0, 0.25, 60, 32);
    band.shaker.notes = Drums("..o...o...o...o.", 16, 0.25, 60, 28);
    band.tom.notes = Drums("........x.x.X.X.", 12, 0.25, 43);
    // Strokes from 126 to 127.5 push over the seam into beat 0.
    Add(band.tom.notes, Drums("........x.x.X.X.", 124, 0.25, 41));

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_stage4) {
    manifest.AddFile(
        kPlayMusicFiles[MUS_STAGE1 + 3], datagen::FileKind::Music,
        [] { return MusicWav(Stage4()); }, 100);
}
