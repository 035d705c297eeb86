// "Mission Complete": bright and triumphant, but it also loops under the mission map, so the
// fanfare settles into a light, driving theme rather than staying loud. C major with a
// Mixolydian Bb for a heroic lift; brass stabs, a doubled lead, busy arpeggios and a steady beat.
#include "engine/app/GameRun.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

// Each progression, melody and drum pattern carries its own start beat, so a section that grows or
// shrinks means moving what follows it by hand.
Song MissionComplete() {
    Song song;
    song.name = "Mission Complete";
    song.bpm = 112.0;
    // The sections take 4 + 8 + 8 + 4 + 4 bars of four beats, 112 beats in all, which at this
    // tempo last one minute. Change this count together with them.
    song.bars = 28;
    song.reverb = {0.75f, 0.45f, 0.02f, 7000.0f};
    song.delayBeats = 0.5;
    song.delay = {0.0, 0.25f, 3200.0f};
    Band band;

    const auto fanfare = Progression("C | Bb | F | G", 0);
    const auto themeA = Progression("C | G | Am | F | C | G | F | G", 16);
    const auto themeB = Progression("Am | F | C | G | Am | F | Dm7 | Gsus4 G", 48);
    const auto bridge = Progression("F | G | Em7 | Am", 80);
    const auto outro = Progression("Dm7 | F | Bb | G", 96);

    Add(band.brass.notes, Stabs(fanfare, 55, 76, 4, "X..x..x.X.......", 0.25, 0.9f));
    Add(band.brass.notes, Stabs(bridge, 55, 76, 4, "X.......x...x...", 0.25, 0.75f));
    Add(band.brass.notes, Stabs(outro, 55, 76, 4, "X..x..x.x.......", 0.25, 0.7f));
    for (const auto* part : {&fanfare, &themeA, &themeB, &bridge, &outro})
        Add(band.pad.notes, Pads(*part, 55, 74, 4, 0.45f));

    // The fanfare and the bridge are left out: brass stabs carry the first, and the bell steps in
    // whole beats through the second.
    for (const auto* part : {&themeA, &themeB, &outro})
        Add(band.arp.notes, Arpeggio(*part, "0 1 2 1 3 1 2 1", 0.25, 60, 0.38f, 0.8));
    Add(band.bell.notes, Arpeggio(bridge, "2 4 3 5", 1.0, 67, 0.5f));

    Add(band.bass.notes, Bass(fanfare, "1:1.5 1:0.5 5:1 1:1", 36, 0.75f));
    for (const auto* part : {&themeA, &themeB, &outro})
        Add(band.bass.notes,
            Bass(*part, "1:0.5 1:0.5 8:0.5 1:0.5 5:0.5 1:0.5 8:0.5 5:0.5", 36, 0.7f));
    Add(band.bass.notes, Bass(bridge, "1:1 1:1 5:1 8:1", 36, 0.7f));

    // Line moves beat on past the bars it reads, so the order of the three calls matters: the
    // theme runs from 16 to 80, the bell to 96 and the lead's return to 112, the end of the song.
    double beat = 16;
    std::vector<Note> theme = Line(
        "G4:0.5 C5:0.5 E5:1 G5:1.5 E5:0.5 | D5:1 G5:1 B5:1.5 A5:0.5 | A5:1 E5:1 C6:1.5 B5:0.5 | "
        "A5:2 F5:1 C5:1 | G4:0.5 C5:0.5 E5:1 G5:1.5 E5:0.5 | D5:1 G5:1 B5:1 D6:1 | "
        "C6:1.5 A5:0.5 F5:1 A5:1 | G5:3 r:1 | "
        "E5:1 A5:1 C6:1 B5:0.5 A5:0.5 | A5:1 F5:1 C5:2 | E5:0.5 G5:0.5 C6:1 G5:1 E5:1 | "
        "D5:2 G5:2 | E5:1 A5:1 C6:1 D6:0.5 C6:0.5 | A5:2 F5:1 A5:1 | D6:1 C6:1 A5:1 F5:1 | "
        "G5:2 B5:2 |",
        beat, 4, 0.75f);
    band.lead.notes = theme;
    // Taken from theme and not from the finished lead, so the keys double beats 16 to 80 but stay
    // out of the outro.
    band.keys.notes = Transposed(theme, -12, 0.55f);
    Add(band.bell.notes,
        Line("C6:2 A5:2 | B5:2 D6:2 | E6:2 D6:1 B5:1 | C6:3 r:1 |", beat, 4, 0.6f));
    Add(band.lead.notes, Line("A5:1 F5:1 D5:1 F5:1 | C6:1 A5:1 F5:1 A5:1 | D6:1 Bb5:1 F5:1 D5:1 | "
                              "B5:2 D6:1 G5:1 |",
                              beat, 4, 0.7f));

    band.kick.notes = Drums("X.......x.x.....", 0, 0.25, 36, 4);
    // Sixteen quarter-beat steps make one bar: 4 repeats from beat 0 reach 16, and 24 more reach
    // 112. This has to be an Add, since a second assignment would drop the fanfare's kick.
    Add(band.kick.notes, Drums("X...x...X...x...", 16, 0.25, 36, 24));
    band.snare.notes = Drums("....X.......X...", 16, 0.25, 50, 24);
    band.hat.notes = Drums("o.x.o.x.o.x.o.x.", 16, 0.25, 60, 24);
    band.tom.notes = Drums("........x.x.X.X.", 12, 0.25, 43);
    Add(band.tom.notes, Drums("............x.x.", 76, 0.25, 45));

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_mission_complete) {
    manifest.AddFile(
        kSharedMusicFiles[MUSIC_MISSION_COMPLETE], datagen::FileKind::Music,
        [] { return MusicWav(MissionComplete()); }, 100);
}
