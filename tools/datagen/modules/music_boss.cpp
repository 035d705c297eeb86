// "Boss": the warning and the boss fight. F minor and fast, urgent: a pounding sixteenth-note
// bass, brass stabs and tom strokes, a lead that keeps climbing, and a suspended C that drives
// back into the start without a rest.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

// Builds the loop on one beat count: 32 bars of 4 beats make 128, and parts placed by absolute
// beat must end there for the loop to close.
Song Boss() {
    Song song;
    song.name = "Boss";
    song.bpm = 144.0;
    song.bars = 32;
    song.reverb = {0.75f, 0.5f, 0.02f, 6000.0f};
    song.delayBeats = 0.5;
    song.delay = {0.0, 0.2f, 2600.0f};
    Band band;

    // Eight sections of four one-bar chords, each starting 16 beats after the last, 0 to 112. All
    // end on C, the dominant, which pulls into the next section or back to the opening Fm.
    const auto alarm = Progression("Fm | Fm | Db | C", 0);
    const auto threat = Progression("Fm | Db | Bbm | C", 16);
    const auto fight = Progression("Fm | Db | Bbm | C", 32);
    const auto blows = Progression("Db | Eb | C | C", 48);
    const auto strain = Progression("Bbm | C | Db | C", 64);
    const auto surge = Progression("Fm | Ab | Db | C", 80);
    const auto press = Progression("Bbm | Db | Eb | C", 96);
    const auto brink = Progression("Db | Bbm | Csus4 | C", 112);
    // Holds pointers to the locals above, so it must not outlive this function.
    const std::vector<const std::vector<TimedChord>*> all{&alarm,  &threat, &fight, &blows,
                                                          &strain, &surge,  &press, &brink};

    for (const auto* part : all) Add(band.pad.notes, Pads(*part, 53, 72, 4, 0.42f));
    for (const auto* part : all)
        Add(band.bass.notes,
            Bass(*part, "1:0.5 1:0.5 8:0.5 1:0.5 1:0.5 8:0.5 1:0.5 5:0.5", 29, 0.78f));
    // Sixteen quarter-beat steps make a bar, so the stabs fall on beats 0, 1.5, 3 and 3.5.
    for (const auto* part : all)
        Add(band.brass.notes, Stabs(*part, 53, 72, 4, "X.....X.....X.X.", 0.25, 0.6f));
    // Only beats 32 to 48 and 80 to 96 get the arpeggio.
    for (const auto* part : {&fight, &surge})
        Add(band.arp.notes, Arpeggio(*part, "0 1 2 3 2 1 0 1", 0.25, 60, 0.3f, 0.7));

    // The lead waits out the alarm section; its 28 bars then run from beat 16 to 128.
    double beat = 16;
    band.lead.notes =
        Line("F5:1 Ab5:1 C6:1.5 Bb5:0.5 | Ab5:1 F5:1 Db5:2 | Db5:1 F5:1 Bb5:1.5 Ab5:0.5 | "
             "G5:2 E5:2 | F5:0.5 G5:0.5 Ab5:1 C6:1 Db6:1 | C6:1 Ab5:1 F5:2 | "
             "Bb5:1 Db6:1 F6:1.5 Eb6:0.5 | E6:3 r:1 | Db6:2 Ab5:2 | Eb6:2 Bb5:2 | "
             "E6:1 C6:1 G5:1 E5:1 | G5:2 C6:2 | Db6:1.5 C6:0.5 Bb5:1 F5:1 | E5:1 G5:1 C6:2 | "
             "Ab5:1 Db6:1 F6:1.5 Eb6:0.5 | E6:4 | F6:1 C6:1 Ab5:1 F5:1 | Eb5:1 Ab5:1 C6:2 | "
             "Db6:1 Ab5:1 F5:1 Db6:1 | C6:3 r:1 | Bb5:1 Db6:1 F6:2 | Ab5:1 Db6:1 F6:2 | "
             "G5:1 Bb5:1 Eb6:2 | E6:2 C6:2 | F6:2 Db6:2 | Db6:1 Bb5:1 F5:2 | F5:1 G5:1 C6:2 | "
             "E5:2 G5:2 |",
             beat, 4, 0.75f);

    band.kick.notes = Drums("X...X...X...X..x", 0, 0.25, 36, 32);
    band.snare.notes = Drums("....X.......X.X.", 16, 0.25, 50, 28);
    band.hat.notes = Drums("x.x.x.x.x.x.x.x.", 0, 0.25, 60, 32);
    band.tom.notes = Drums("X.......X.......", 0, 0.25, 38, 4);
    // The fill takes the bar before strain enters at 64, with strokes from beat 62.
    Add(band.tom.notes, Drums("........x.x.X.X.", 60, 0.25, 43));
    // A longer fill in the last bar, from beat 125 up to the loop point.
    Add(band.tom.notes, Drums("....x.x.x.X.X.X.", 124, 0.25, 41));

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_boss) {
    // The path comes from the game's own table, keeping output and playback in step.
    manifest.AddFile(
        kPlayMusicFiles[MUS_BOSS], datagen::FileKind::Music, [] { return MusicWav(Boss()); }, 100);
}
