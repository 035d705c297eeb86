// "Opening": the title's music, grand and rising. D minor: it begins in the deep with low pads,
// slow tom strokes and a bell motif, gains a bass and a lead, then arpeggios and drums, reaches
// its peak with brass, and sinks back on the dominant so that the loop begins again from below.
#include "engine/app/GameRun.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

Song Opening() {
    Song song;
    song.name = "Opening";
    song.bpm = 84.0;
    song.bars = 20;
    song.reverb = {0.9f, 0.4f, 0.035f, 6000.0f};
    song.delayBeats = 1.5;
    song.delay = {0.0, 0.3f, 2500.0f};
    Band band;

    const auto deep = Progression("Dm | Bb | F | C", 0);
    const auto rise = Progression("Dm | Bb | F | A", 16);
    const auto climb = Progression("Gm | Bb | F | A", 32);
    const auto peak = Progression("Bb | C | Dm | A", 48);
    const auto sink = Progression("Bb | Gm | Asus4 | A", 64);

    Add(band.pad.notes, Pads(deep, 45, 64, 4, 0.55f));
    for (const auto* part : {&rise, &climb, &peak, &sink})
        Add(band.pad.notes, Pads(*part, 50, 69, 4, 0.6f));
    Add(band.glass.notes, Pads(climb, 69, 86, 3, 0.35f));
    Add(band.glass.notes, Pads(peak, 69, 86, 3, 0.45f));
    Add(band.brass.notes, Stabs(peak, 50, 70, 4, "X.......x...x...", 0.25, 0.8f));

    Add(band.bass.notes, Bass(rise, "1:2 5:1 8:1", 26, 0.7f));
    Add(band.bass.notes, Bass(climb, "1:1.5 1:0.5 5:1 8:1", 26, 0.7f));
    Add(band.bass.notes, Bass(peak, "1:0.5 1:0.5 8:0.5 1:0.5 5:0.5 1:0.5 8:0.5 5:0.5", 26, 0.75f));
    Add(band.bass.notes, Bass(sink, "1:4", 26, 0.6f));

    Add(band.arp.notes, Arpeggio(climb, "0 1 2 3 4 3 2 1", 0.25, 57, 0.35f, 0.8));
    Add(band.arp.notes, Arpeggio(peak, "0 2 4 2 1 3 5 3", 0.25, 57, 0.4f, 0.8));

    double beat = 0;
    band.bell.notes = Line("D5:3 A4:1 | F5:4 | C5:3 A4:1 | E5:4 |", beat, 4, 0.6f);
    beat = 16;
    band.lead.notes = Line("D5:1.5 E5:0.5 F5:1 A5:1 | G5:2 F5:1 D5:1 | C5:1 F5:1 A5:1.5 G5:0.5 | "
                           "E5:3 C#5:1 | D5:1 G5:1 Bb5:1.5 A5:0.5 | F5:2 D5:1 F5:1 | "
                           "A5:1 C6:1 A5:1 F5:1 | E5:2 A5:2 | D6:2 C6:1 Bb5:1 | "
                           "C6:1.5 Bb5:0.5 A5:1 G5:1 | A5:1 D6:1 F6:1.5 E6:0.5 | E6:3 C#6:1 |",
                           beat, 4, 0.75f);
    // The brass doubles the peak an octave down.
    Add(band.brass.notes, Transposed(NotesBetween(band.lead.notes, 48, 1e9), -12, 0.6f));
    Add(band.bell.notes, Line("D6:2 F5:2 | G5:2 Bb5:2 | A5:2 D5:2 | A4:2 C#5:2 |", beat, 4, 0.6f));

    // Slow strokes in the deep; then the beat enters and builds.
    band.tom.notes = Drums("X...............", 0, 0.25, 38, 4);
    Add(band.tom.notes, Drums("..........o.o.x.", 12, 0.25, 43));
    Add(band.tom.notes, Drums("X...............", 16, 0.25, 38, 4));
    Add(band.tom.notes, Drums("........x.x.X.X.", 60, 0.25, 41));
    band.kick.notes = Drums("X.......x.......", 32, 0.25, 36, 4);
    Add(band.kick.notes, Drums("X...x...X...x.x.", 48, 0.25, 36, 4));
    Add(band.kick.notes, Drums("X...............", 64, 0.25, 36));
    band.snare.notes = Drums("....x.......x...", 32, 0.25, 50, 4);
    Add(band.snare.notes, Drums("....X.......X...", 48, 0.25, 50, 4));
    band.hat.notes = Drums("o.x.o.x.o.x.o.x.", 48, 0.25, 60, 4);
    band.shaker.notes = Drums("..o...o...o...o.", 16, 0.25, 60, 16);

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_opening) {
    manifest.AddFile(
        kSharedMusicFiles[MUSIC_OPENING], datagen::FileKind::Music,
        [] { return MusicWav(Opening()); }, 100);
}
