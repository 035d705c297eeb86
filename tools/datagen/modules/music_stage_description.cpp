// "Stage Description": the calm briefing heard in the upgrade shop while the player reads and
// chooses. A minor at a slow pulse, mysterious but settled: bell arpeggios through the echo, a
// soft lead that enters after the introduction, keys that take the theme up, and a turn on the
// dominant that leads back to the start.
#include "engine/app/GameRun.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Band.h"

namespace {

using namespace datagen::synth;

Song StageDescription() {
    Song song;
    song.name = "Stage Description";
    song.bpm = 80.0;
    song.bars = 20;
    song.reverb = {0.88f, 0.5f, 0.03f, 5000.0f};
    song.delayBeats = 0.75;
    song.delay = {0.0, 0.4f, 2400.0f};
    Band band;

    const auto intro = Progression("Am9 | Fmaj7 | Cmaj7 | G", 0);
    const auto theme = Progression("Am9 | Fmaj7 | Cmaj7 | Em7 | Dm7 | Am7 | Fmaj7 | G", 16);
    const auto lift = Progression("Am9 | Fmaj7 | Cmaj7 | Em7", 48);
    const auto turn = Progression("Dm7 | Fmaj7 | Esus4 | E", 64);

    for (const auto* part : {&intro, &theme, &lift, &turn})
        Add(band.pad.notes, Pads(*part, 52, 71, 4, 0.6f));
    Add(band.glass.notes, Pads(lift, 67, 86, 3, 0.4f));
    Add(band.glass.notes, Pads(turn, 67, 86, 3, 0.35f));

    for (const auto* part : {&intro, &theme, &lift, &turn})
        Add(band.bell.notes, Arpeggio(*part, "0 2 1 3 2 4 3 1", 0.5, 64, 0.4f, 0.6));
    band.bell.gain = 0.7f;

    Add(band.bass.notes, Bass(theme, "1:3 5:1", 36, 0.6f));
    Add(band.bass.notes, Bass(lift, "1:2 5:1 8:1", 36, 0.6f));
    Add(band.bass.notes, Bass(turn, "1:3 -5:1", 36, 0.6f));
    band.bass.patch.amp.release = 0.3f;

    double beat = 16;
    band.lead.notes = Line("E5:1.5 D5:0.5 C5:1 B4:1 | A4:2 C5:1 E5:1 | G5:3 E5:1 | D5:2 B4:2 | "
                           "A4:1 D5:1 F5:1.5 E5:0.5 | E5:2 C5:2 | A4:1 C5:1 F5:1 A5:1 | G5:3 r:1 |",
                           beat, 4, 0.6f);
    band.keys.notes =
        Line("A5:1.5 G5:0.5 E5:1 D5:1 | C5:2 E5:1 A5:1 | B5:2 G5:2 | E5:3 r:1 |", beat, 4, 0.6f);
    Add(band.lead.notes,
        Line("F5:1 E5:1 D5:1 C5:1 | A4:2 C5:2 | B4:3 E5:1 | G#4:2 B4:2 |", beat, 4, 0.55f));

    band.kick.notes = Drums("x...............", 16, 0.25, 36, 16);
    band.kick.gain = 0.45f;
    band.shaker.notes = Drums("....o.......o...", 0, 0.25, 60, 20);
    band.snare.notes = Drums("........o.......", 32, 0.25, 52, 8);
    band.snare.gain = 1.0f;
    Add(band.tom.notes, Drums("x.......", 0, 0.5, 41));

    song.tracks = band.Tracks();
    return song;
}

} // namespace

DATAGEN_MODULE(music_stage_description) {
    manifest.AddFile(
        kSharedMusicFiles[MUSIC_STAGE_DESCRIPTION], datagen::FileKind::Music,
        [] { return MusicWav(StageDescription()); }, 100);
}
