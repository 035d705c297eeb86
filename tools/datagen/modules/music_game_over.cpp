// "Game Over": the submarine lost. A minor and slow, quiet and sad without despair: pads and a
// bell alone, then a soft lead over the keys that rises once to F and comes to rest on A minor,
// where the loop begins again.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

Song GameOver() {
    Song song;
    song.name = "Game Over";
    song.bpm = 72.0;
    song.bars = 12;
    song.reverb = {0.92f, 0.4f, 0.04f, 5000.0f};
    song.delayBeats = 1.5;
    song.delay = {0.0, 0.3f, 2200.0f};
    Band band;

    const auto alone = Progression("Am | F | C | E", 0);
    const auto memory = Progression("Am | Dm | Fmaj7 | E", 16);
    const auto rest = Progression("F | G | Em7 | Am", 32);

    for (const auto* part : {&alone, &memory, &rest})
        Add(band.pad.notes, Pads(*part, 48, 67, 4, 0.55f));
    Add(band.glass.notes, Pads(rest, 67, 84, 3, 0.3f));
    Add(band.bass.notes, Bass(memory, "1:2 5:2", 33, 0.55f));
    Add(band.bass.notes, Bass(rest, "1:2 5:2", 33, 0.55f));
    Add(band.keys.notes, Arpeggio(memory, "0 2 1 2", 1.0, 57, 0.35f));

    double beat = 0;
    band.bell.notes =
        Line("E5:2 A5:2 | A5:1.5 G5:0.5 F5:2 | E5:1 G5:1 C6:2 | B5:4 |", beat, 4, 0.55f);
    band.lead.notes = Line("C6:2 B5:1 A5:1 | A5:2 F5:2 | E5:1 F5:1 A5:1.5 G5:0.5 | G#5:4 | "
                           "A5:1 C6:1 F6:2 | D6:2 B5:2 | G5:1 B5:1 E6:2 | A5:4 |",
                           beat, 4, 0.62f);
    band.shaker.notes = Drums("........o.......", 16, 0.25, 60, 8);

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_game_over) {
    manifest.AddFile(
        kPlayMusicFiles[MUS_GAMEOVER], datagen::FileKind::Music,
        [] { return MusicWav(GameOver()); }, 100);
}
