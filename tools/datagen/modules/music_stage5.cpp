// "Stage5": the magma and the volcanoes, the final mission and survival. C minor, the fastest
// and hardest of the stages: a pounding bass and broken beat, a lead that climbs to high E flat,
// brass answering it, and a suspended dominant back to the start.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

// Nine sections of four bars give 36 bars, or 144 beats. The first has no lead, snare or hat: toms
// strike every beat beneath bass, kick and arpeggio until the theme enters at 16.
Song Stage5() {
    Song song;
    song.name = "Stage5";
    song.bpm = 138.0;
    song.bars = 36;
    song.reverb = {0.7f, 0.5f, 0.02f, 6500.0f};
    song.delayBeats = 0.75;
    song.delay = {0.0, 0.22f, 2800.0f};
    Band band;

    const auto pound = Progression("Cm | Ab | Bb | G", 0);
    const auto theme = Progression("Cm | Ab | Fm | G", 16);
    const auto climb = Progression("Ab | Bb | Cm | Cm", 32);
    const auto push = Progression("Fm | Gm | Ab | G", 48);
    // F is major here, with an A natural where the Fm sections have Ab. The lead, and the brass
    // that copies it, play that A at beat 78.
    const auto horns = Progression("Cm | Eb | Bb | F", 64);
    const auto heat = Progression("Ab | Bb | G | Cm", 80);
    const auto peak = Progression("Fm | Ab | Bb | G", 96);
    const auto again = Progression("Cm | Ab | Bb | G", 112);
    // Gsus4 keeps C in place of B for a bar. The lead waits as well, with C and Bb at 138 and 139,
    // and reaches B natural at 140 together with the plain G.
    const auto edge = Progression("Ab | Fm | Gsus4 | G", 128);
    const std::vector<const std::vector<TimedChord>*> all{&pound, &theme, &climb, &push, &horns,
                                                          &heat,  &peak,  &again, &edge};

    for (const auto* part : all) Add(band.pad.notes, Pads(*part, 51, 70, 4, 0.42f));
    // The two quarter-beat notes after the first make the gallop; the nine lengths still add up to
    // four beats, so the figure fits each bar.
    for (const auto* part : all)
        Add(band.bass.notes,
            Bass(*part, "1:0.5 1:0.25 1:0.25 8:0.5 1:0.5 5:0.5 1:0.5 8:0.5 5:0.5", 24, 0.75f));
    for (const auto* part : {&pound, &push, &heat, &again})
        Add(band.arp.notes, Arpeggio(*part, "0 2 1 3 2 4 3 1", 0.25, 60, 0.3f, 0.7));
    // The stabs meet the kick at 0, 0.75, 1.5 and 3 in the bar but strike at 2.5 where the kick
    // has 2.
    for (const auto* part : {&horns, &peak, &edge})
        Add(band.brass.notes, Stabs(*part, 55, 75, 4, "X..X..X...X.X...", 0.25, 0.72f));

    double beat = 16;
    band.lead.notes =
        Line("C5:1 Eb5:1 G5:1.5 F5:0.5 | Eb5:1 C5:1 Ab4:2 | F5:1 Ab5:1 C6:1.5 Bb5:0.5 | "
             "B4:2 D5:2 | Eb5:1 Ab5:1 C6:2 | D6:1 Bb5:1 F5:2 | G5:1 C6:1 Eb6:1.5 D6:0.5 | C6:4 | "
             "Ab5:1 F5:1 C5:1 F5:1 | Bb5:1 G5:1 D5:1 G5:1 | C6:1 Ab5:1 Eb5:1 Ab5:1 | B5:2 D6:2 | "
             "G5:2 Eb5:2 | Bb5:2 G5:2 | F5:1 Bb5:1 D6:2 | C6:2 A5:2 | "
             "Ab5:1 C6:1 Eb6:1.5 D6:0.5 | D6:1 Bb5:1 F5:2 | G5:1 B5:1 D6:1 F6:1 | Eb6:3 r:1 | "
             "F5:1 Ab5:1 C6:1 F6:1 | Eb6:1.5 D6:0.5 C6:1 Ab5:1 | Bb5:1 D6:1 F6:1.5 Eb6:0.5 | "
             "D6:2 B5:2 | C6:1 G5:1 Eb5:1 G5:1 | Ab5:1 C6:1 Eb6:2 | D6:1 Bb5:1 F5:1 D6:1 | "
             "B5:3 r:1 | C6:2 Ab5:2 | F5:1 Ab5:1 C6:2 | D6:2 C6:1 Bb5:1 | B5:2 G5:2 |",
             beat, 4, 0.75f);
    // NotesBetween limits the doubling to beats 64 to 80, the horns' own section.
    Add(band.brass.notes, Transposed(NotesBetween(band.lead.notes, 64, 80), -12, 0.6f));

    band.kick.notes = Drums("X..x..x.X...x...", 0, 0.25, 36, 36);
    band.snare.notes = Drums("....X.......X..x", 16, 0.25, 50, 32);
    band.hat.notes = Drums("x.x.x.x.x.x.x.x.", 16, 0.25, 60, 32);
    band.tom.notes = Drums("X...X...X...X...", 0, 0.25, 38, 4);
    Add(band.tom.notes, Drums("........x.x.X.X.", 60, 0.25, 43));
    // The longest fill: six strokes from 141 to 143.5, twice as long as the one before beat 64, to
    // drive the loop round.
    Add(band.tom.notes, Drums("....x.x.x.X.X.X.", 140, 0.25, 41));

    song.tracks = band.Tracks();
    return song;
}

} // namespace

// The lambda composes and renders the song when it is called, not when the file is declared. The
// index counts on from MUS_STAGE1, so the stage files must stay consecutive in the table.
DATAGEN_MODULE(music_stage5) {
    manifest.AddFile(
        kPlayMusicFiles[MUS_STAGE1 + 4], datagen::FileKind::Music,
        [] { return MusicWav(Stage5()); }, 100);
}
