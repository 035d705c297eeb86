// "Main Menu": the piece heard most (main menu, help, high scores, profiles, credits), so it is
// the most inviting: F major, a singing melody over soft keys, a gentle groove. Three eight-bar
// sections: the theme, its answer an octave higher with the full groove, and a bell variation
// that turns back into the theme.
#include "engine/app/GameRun.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

Song MainMenu() {
    Song song;
    song.name = "Main Menu";
    song.bpm = 96.0;
    song.bars = 24;
    song.reverb = {0.82f, 0.45f, 0.025f, 6000.0f};
    song.delayBeats = 0.75;
    song.delay = {0.0, 0.32f, 2800.0f};
    Band band;

    const auto a = Progression("Fmaj7 | Dm7 | Bbmaj7 | C | Fmaj7 | Am7 | Bbmaj7 | Csus4 C", 0);
    const auto b = Progression("Dm7 | Bbmaj7 | F | C | Dm7 | Bbmaj7 | Gm7 | Csus4 C", 32);
    const auto c = Progression("Bbmaj7 | C | Am7 | Dm7 | Bbmaj7 | C | Gm7 | Csus4 C", 64);

    for (const auto* part : {&a, &b, &c}) Add(band.pad.notes, Pads(*part, 53, 72, 4, 0.6f));
    Add(band.glass.notes, Pads(b, 69, 88, 3, 0.45f));
    Add(band.glass.notes, Pads(c, 69, 88, 3, 0.35f));

    Add(band.arp.notes, Arpeggio(a, "0 1 2 3 4 3 2 1", 0.5, 53, 0.45f));
    Add(band.arp.notes, Arpeggio(b, "0 2 1 3 2 4 3 5", 0.5, 53, 0.5f));
    Add(band.arp.notes, Arpeggio(c, "4 3 2 1 2 3 4 5", 0.5, 53, 0.45f));

    Add(band.bass.notes, Bass(a, "1:1.5 1:0.5 5:1 8:1", 36, 0.7f));
    Add(band.bass.notes, Bass(b, "1:0.75 1:0.75 5:0.5 8:1 5:1", 36, 0.75f));
    Add(band.bass.notes, Bass(c, "1:2 5:1.5 1:0.5", 36, 0.65f));

    double beat = 0;
    band.keys.notes = Line("A4:1 C5:1 F5:1.5 E5:0.5 | D5:1 C5:1 A4:2 | Bb4:1 D5:1 F5:1 A5:1 | "
                           "G5:3 r:1 | A5:1 G5:0.5 F5:0.5 E5:1 C5:1 | E5:1.5 D5:0.5 C5:2 | "
                           "D5:1 F5:1 E5:1 D5:1 | C5:2 r:2 |",
                           beat, 4, 0.7f);
    band.lead.notes = Line("F5:0.5 E5:0.5 D5:1 A5:2 | G5:0.5 F5:0.5 D5:1 F5:2 | "
                           "A5:1 C6:1 A5:1 F5:1 | G5:3 E5:1 | F5:0.5 E5:0.5 D5:1 A5:1.5 C6:0.5 | "
                           "D6:2 C6:1 A5:1 | Bb5:1 A5:1 G5:1 F5:1 | G5:2 E5:1 r:1 |",
                           beat, 4, 0.7f);
    band.bell.notes = Line("D5:1.5 F5:0.5 A5:2 | G5:1.5 E5:0.5 C5:2 | E5:1 G5:1 C6:1 A5:1 | "
                           "A5:3 r:1 | F5:1 D5:1 F5:1 A5:1 | G5:1.5 A5:0.5 G5:1 E5:1 | "
                           "D5:1 F5:1 E5:1 D5:1 | C5:2 G4:1 Bb4:1 |",
                           beat, 4, 0.75f);
    // The keys answer the bell an octave down in the last section.
    Add(band.keys.notes, Transposed(band.bell.notes, -12, 0.5f));

    band.kick.notes = Drums("x.......x.......", 0, 0.25, 36, 8);
    Add(band.kick.notes, Drums("X.......x..x....", 32, 0.25, 36, 8));
    Add(band.kick.notes, Drums("x.......x.......", 64, 0.25, 36, 8));
    band.snare.notes = Drums("....x.......x...", 32, 0.25, 50, 8);
    Add(band.snare.notes, Drums("....o.......o...", 64, 0.25, 50, 8));
    band.hat.notes = Drums("o.x.o.x.o.x.o.x.", 32, 0.25, 60, 8);
    band.shaker.notes = Drums("..o...o...o...o.", 0, 0.25, 60, 8);
    Add(band.shaker.notes, Drums("..o...o...o...o.", 64, 0.25, 60, 8));
    // Small tom runs into each new section.
    for (double end : {32.0, 64.0, 96.0}) {
        Add(band.tom.notes, Drums("x.x.", end - 1.0, 0.25, 45));
        Add(band.tom.notes, Drums("..x.", end - 0.5, 0.25, 41));
    }

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_main_menu) {
    manifest.AddFile(
        kSharedMusicFiles[MUSIC_MAIN_MENU], datagen::FileKind::Music,
        [] { return MusicWav(MainMenu()); }, 100);
}
