// "Stage1": setting out, the music of the first missions and of the Federation's waters.
// G major, bright and driving: a groove of bass and shaker under the pads, then the theme with
// the full beat, its answer in E minor with arpeggios, a bridge with brass stabs, and a
// turnaround on the dominant back to the start.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

// The intro's bass, bell and kick leave room for the lead, which enters with the snare and hat at
// beat 16 and then runs through to the end.
Song Stage1() {
    Song song;
    song.name = "Stage1";
    song.bpm = 116.0;
    // Seven sections of four bars each; their last one starts at beat 96 and ends at 28 * 4 = 112,
    // where the loop closes.
    song.bars = 28;
    song.reverb = {0.75f, 0.45f, 0.02f, 7000.0f};
    song.delayBeats = 0.75;
    song.delay = {0.0, 0.25f, 3000.0f};
    Band band;

    // D/F# is a D chord over F#, so the written bass notes step down G, F#, E before the C.
    const auto intro = Progression("G | D/F# | Em | C", 0);
    const auto themeA = Progression("G | D | C | D", 16);
    const auto themeB = Progression("Em | C | G | D", 32);
    const auto themeC = Progression("Em | C | Am7 | D", 48);
    const auto bridgeA = Progression("C | D | Bm | Em", 64);
    const auto bridgeB = Progression("Am | D | G | G/B", 80);
    const auto turn = Progression("C | D | Em | Dsus4 D", 96);
    // Pointers spare copying the chords, and they hold because the progressions live until the
    // function returns. The order in this list sets no timing: every progression was given its
    // start beat above.
    const std::vector<const std::vector<TimedChord>*> all{&intro,   &themeA,  &themeB, &themeC,
                                                          &bridgeA, &bridgeB, &turn};

    for (const auto* part : all) Add(band.pad.notes, Pads(*part, 55, 74, 4, 0.45f));
    Add(band.bass.notes, Bass(intro, "1:1.5 1:0.5 5:2", 31, 0.7f));
    for (const auto* part : {&themeA, &themeB, &themeC, &bridgeA, &bridgeB, &turn})
        Add(band.bass.notes,
            Bass(*part, "1:0.5 1:0.5 8:0.5 1:0.5 5:0.5 1:0.5 8:0.5 5:0.5", 31, 0.7f));
    // Arpeggios and brass take turns: the bridge has the stabs in place of this figure, and the
    // turnaround brings it back.
    for (const auto* part : {&themeB, &themeC, &turn})
        Add(band.arp.notes, Arpeggio(*part, "0 1 2 1 3 1 2 1", 0.25, 62, 0.34f, 0.8));
    Add(band.bell.notes, Arpeggio(intro, "2 3 4 3", 1.0, 67, 0.45f));
    for (const auto* part : {&bridgeA, &bridgeB})
        Add(band.brass.notes, Stabs(*part, 55, 74, 4, "X.....x.....x...", 0.25, 0.7f));

    double beat = 16;
    // The 24 bars must add up to 96 beats to end with the song at 112. The closing two-beat rest,
    // from 110, clears the way for the tom strokes at 111 and 111.5.
    band.lead.notes = Line(
        "B4:1 D5:1 G5:1.5 F#5:0.5 | A5:1 F#5:1 D5:2 | E5:1 G5:1 C6:1.5 B5:0.5 | A5:3 r:1 | "
        "G5:1 E5:1 B4:1 E5:1 | G5:1.5 A5:0.5 G5:1 E5:1 | D5:1 G5:1 B5:1.5 A5:0.5 | "
        "A5:2 F#5:2 | E5:0.5 G5:0.5 B5:1 A5:1 G5:1 | E5:1 G5:1 C6:2 | C6:1 B5:1 A5:1 G5:1 | "
        "F#5:2 A5:1 D6:1 | E6:1.5 D6:0.5 C6:1 G5:1 | F#5:1.5 G5:0.5 A5:1 D5:1 | "
        "D5:1 F#5:1 B5:1.5 A5:0.5 | G5:3 r:1 | C6:1 B5:1 A5:1 E5:1 | F#5:1 A5:1 D6:1.5 C6:0.5 | "
        "B5:1 G5:1 D5:1 G5:1 | B5:3 r:1 | C6:2 G5:1 E5:1 | D6:2 A5:1 F#5:1 | "
        "E5:1 G5:1 B5:1 E6:1 | D6:2 r:2 |",
        beat, 4, 0.75f);
    // Doubles the whole melody an octave down, so the lead must be complete before this line.
    band.keys.notes = Transposed(band.lead.notes, -12, 0.4f);

    band.shaker.notes = Drums("..o...o...o...o.", 0, 0.25, 60, 28);
    band.kick.notes = Drums("X.......x.x.....", 0, 0.25, 36, 4);
    Add(band.kick.notes, Drums("X...x...X...x...", 16, 0.25, 36, 24));
    band.snare.notes = Drums("....X.......X...", 16, 0.25, 50, 24);
    band.hat.notes = Drums("o.x.o.x.o.x.o.x.", 16, 0.25, 60, 24);
    // Steps 8, 10, 12 and 14 counted from beat 12 fall on 14, 14.5, 15 and 15.5, leading into the
    // theme at 16.
    band.tom.notes = Drums("........x.x.X.X.", 12, 0.25, 43);
    Add(band.tom.notes, Drums("............x.X.", 108, 0.25, 45));

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_stage1) {
    manifest.AddFile(
        kPlayMusicFiles[MUS_STAGE1], datagen::FileKind::Music, [] { return MusicWav(Stage1()); },
        100);
}
