/*
 * Checks the small text notations that music is written in, from single note names up to whole
 * accompaniments. Note names become pitch numbers, melody lines become timed notes, and chord
 * names become a progression. Pads, bass, arpeggio and stabs are then built from such a
 * progression, while drums come from a step pattern alone. Times are in beats throughout, and
 * malformed text must throw rather than yield wrong notes.
 */
#include "tools/datagen/synth/Score.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace datagen::synth {
namespace {

TEST(Score, NamesNotes) {
    // Pitches are MIDI numbers, twelve to an octave with C4 at 60. An accidental may cross the
    // octave: Cb4 is 59, the same as B3, and B#3 is 60. In C-1 the minus belongs to the octave.
    const std::pair<const char*, double> cases[] = {
        {"C4", 60}, {"A4", 69},  {"C#4", 61}, {"Db4", 61}, {"Bb2", 46}, {"B3", 59},
        {"C-1", 0}, {"G9", 127}, {"Cb4", 59}, {"B#3", 60}, {"F#5", 78}};
    for (const auto& [name, pitch] : cases) EXPECT_EQ(PitchOf(name), pitch) << name;
    for (const char* bad : {"H4", "C", "c4", "C4x", ""})
        EXPECT_THROW(PitchOf(bad), std::invalid_argument) << bad;
}

TEST(Score, ReadsAMelodyLineWithRestsChordsAccentsAndBarChecks) {
    double beat = 4;
    // The beat is read as the start and left at the end: 4 + 1.5 + 0.5 + 1 + 1 + 4 = 12. The rest
    // moves time on without a note, and the chord's three notes move it on once, so six notes come
    // out.
    const std::vector<Note> notes = Line("E5:1.5 D5:0.5! r:1 C4+E4+G4:1? | A4:4 |", beat, 4, 0.5f);
    EXPECT_EQ(beat, 12);
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[0].pitch, 76);
    EXPECT_EQ(notes[0].beat, 4);
    EXPECT_EQ(notes[0].beats, 1.5);
    // The mark ! lifts the velocity of 0.5 to 0.65, and ? lowers it to 0.35.
    EXPECT_FLOAT_EQ(notes[1].velocity, 0.65f);
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(notes[i].beat, 7);
        EXPECT_FLOAT_EQ(notes[i].velocity, 0.35f);
    }
    EXPECT_EQ(notes[4].pitch, 67);
    EXPECT_EQ(notes[5].beat, 8);

    // The first line has its bar line after one beat only. The others have no length, a length of
    // zero or below, a length that is no number, or an unknown note.
    for (const char* bad : {"E5:1 | F5:3", "E5", "E5:0", "E5:-1", "E5:x", "Q5:1"}) {
        double b = 0;
        EXPECT_THROW(Line(bad, b), std::invalid_argument) << bad;
    }
}

TEST(Score, KnowsChordsAndSlashBasses) {
    const Chord c = ChordOf("Cmaj7");
    EXPECT_EQ(c.root, 0);
    EXPECT_EQ(c.intervals, (std::vector<int>{0, 4, 7, 11}));
    EXPECT_EQ(ChordOf("Bbm7").root, 10);
    EXPECT_EQ(ChordOf("F#sus4").intervals, (std::vector<int>{0, 5, 7}));
    EXPECT_THROW(ChordOf("Cwhat"), std::invalid_argument);

    // Chords in one bar share its four beats. Am starts at 8, F at 12 and G at 14 with two beats
    // each. C/E keeps the root C and puts E, 4, in the bass.
    const auto p = Progression("Am | F G | C/E", 8);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].beat, 8);
    EXPECT_EQ(p[0].beats, 4);
    EXPECT_EQ(p[1].beats, 2);
    EXPECT_EQ(p[2].beat, 14);
    EXPECT_EQ(p[3].chord.root, 0);
    EXPECT_EQ(p[3].bass, 4);
}

TEST(Score, PadsMoveAsLittleAsTheyCanBetweenChords) {
    const auto p = Progression("C | Am | F | G", 0);
    const std::vector<Note> pads = Pads(p, 52, 76, 3, 0.5f);
    ASSERT_EQ(pads.size(), 12u);
    // The pads come chord by chord with three voices each, so voice v of chord c is at c * 3 + v.
    for (std::size_t c = 1; c < 4; ++c) {
        int moved = 0;
        for (int v = 0; v < 3; ++v)
            moved += std::abs(int(pads[c * 3 + v].pitch - pads[(c - 1) * 3 + v].pitch));
        EXPECT_LE(moved, 6) << "chord " << c; // F to G: each voice a tone up
    }
    for (const Note& n : pads) {
        EXPECT_GE(n.pitch, 52);
        EXPECT_LE(n.pitch, 76);
    }
    // Every tone belongs to its chord.
    for (std::size_t i = 0; i < pads.size(); ++i) {
        const Chord& chord = p[i / 3].chord;
        // Adding 120 keeps the remainder from going negative. E at 64 over the root A, 9, gives
        // 175 % 12 = 7, the fifth.
        const int pc = (int(pads[i].pitch) - chord.root + 120) % 12;
        EXPECT_NE(std::find(chord.intervals.begin(), chord.intervals.end(), pc),
                  chord.intervals.end());
    }
}

TEST(Score, BassArpeggioStabsAndDrumsFollowTheChords) {
    const auto p = Progression("Am | G7", 0);
    // The numbers are chord degrees above the root, the first root at or above 36. For Am they
    // give 45, 48, 52 and 55, the seventh being supplied though the chord has none, and -5 is the
    // fifth an octave down, 40. The figure fills four beats, and its rest adds no note.
    const std::vector<Note> bass = Bass(p, "1:1 3:1 5:0.5 7:0.5 -5:0.5 r:0.5", 36, 0.7f);
    const std::vector<double> expect{45, 48, 52, 55, 40, 43, 47, 50, 53, 38};
    ASSERT_EQ(bass.size(), expect.size());
    for (std::size_t i = 0; i < bass.size(); ++i) EXPECT_EQ(bass[i].pitch, expect[i]) << i;
    EXPECT_EQ(bass[5].beat, 4); // the figure restarts with each chord

    const std::vector<Note> arp = Arpeggio(p, "0 1 2 3", 1.0, 57, 0.5f);
    ASSERT_EQ(arp.size(), 8u);
    EXPECT_EQ(arp[0].pitch, 57); // A3
    EXPECT_EQ(arp[3].pitch, 69); // A3 C4 E4 A4
    EXPECT_EQ(arp[4].pitch, 59); // G7 from A3: B3 first

    const std::vector<Note> stabs = Stabs(p, 55, 72, 3, "X.x.", 1.0, 1.0f);
    ASSERT_EQ(stabs.size(), 12u); // two hits of three voices in each chord's bar
    EXPECT_EQ(stabs[3].beat, 2);

    // The bar sign takes no step, so eight steps of 0.25 make two beats and the second pass starts
    // at 4. Three hits in each pass give six notes.
    const std::vector<Note> drums = Drums("X.x.|o...", 2, 0.25, 36, 2);
    ASSERT_EQ(drums.size(), 6u);
    EXPECT_EQ(drums[1].beat, 2.5);
    EXPECT_EQ(drums[3].beat, 4.0);
    EXPECT_FLOAT_EQ(drums[2].velocity, 0.45f);
    EXPECT_THROW(Drums("x?", 0, 1, 36), std::invalid_argument);
}

} // namespace
} // namespace datagen::synth
