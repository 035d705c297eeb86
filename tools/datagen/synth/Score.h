// Writing music down: notes in beats, a small text notation for melodies and drum lines, chord
// symbols with voice-led voicings, and the usual accompaniment figures (arpeggios, bass lines).
// Malformed notation throws std::invalid_argument naming the token, so a slip in a score stops
// the generator instead of making wrong music.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace datagen::synth {

struct Note {
    double beat = 0.0;   // start, from the start of the piece
    double beats = 1.0;  // length
    double pitch = 60.0; // MIDI number
    float velocity = 0.8f;
};

// "C4" = 60, "A4" = 69, "F#3", "Bb2".
double PitchOf(std::string_view name);

// A melody line from `beat` on: tokens "E5:1.5" (pitch and beats), "r:1" (rest), several pitches
// joined by '+' sound together ("C4+E4+G4:2"); a trailing '!' accents, '?' softens; '|' marks a
// bar line and must fall on a bar boundary. Returns the notes; `beat` ends after the line.
std::vector<Note> Line(std::string_view text, double& beat, int beatsPerBar = 4,
                       float velocity = 0.75f);

struct Chord {
    int root = 0;               // pitch class, 0 = C
    std::vector<int> intervals; // semitones above the root, root included (0)
    std::string symbol;
};

// "Am", "F", "Cmaj7", "G7", "Dm7", "Esus4", "Fadd9", "Bbsus2", "Em9", "C/E" (slash: bass note).
Chord ChordOf(std::string_view symbol);

struct TimedChord {
    double beat;
    double beats;
    Chord chord;
    int bass; // pitch class of the bass note
};

// A progression, bar by bar: "Am | F G | C | G": each bar's chords share it evenly.
std::vector<TimedChord> Progression(std::string_view text, double startBeat, int beatsPerBar = 4);

// Pads: each chord held, voiced within [low, high] with the smallest movement from the chord
// before (voice leading), `voices` notes.
std::vector<Note> Pads(const std::vector<TimedChord>& chords, int low, int high, int voices,
                       float velocity);

// Rhythmic chords: the voicings of Pads struck on the hits of `steps` (drum-line characters,
// restarting with each chord), each held until the next hit.
std::vector<Note> Stabs(const std::vector<TimedChord>& chords, int low, int high, int voices,
                        std::string_view steps, double stepBeats, float velocity);

// Arpeggio over the chords: `pattern` lists chord-tone indices (0 = lowest tone of the voicing
// starting at `low`; indices past the chord climb octaves), one per step of `stepBeats`.
std::vector<Note> Arpeggio(const std::vector<TimedChord>& chords, std::string_view pattern,
                           double stepBeats, int low, float velocity, double gateFraction = 0.9);

// Bass figure repeated per chord: tokens "1:1.5" (degree and beats): 1 root, 3 third, 5 fifth,
// 7 seventh, 8 octave, "r" rest; a "-" before the degree drops an octave ("-5:1"). The root
// follows the slash bass when there is one; `octaveBase` is the MIDI number of that root's C.
std::vector<Note> Bass(const std::vector<TimedChord>& chords, std::string_view figure,
                       int octaveBase, float velocity);

// A drum line: one character per step of `stepBeats` from `beat` on: 'X' loud, 'x' normal,
// 'o' soft, '.' silent; '|' is ignored (for reading). The line repeats `times` times.
std::vector<Note> Drums(std::string_view steps, double beat, double stepBeats, double pitch,
                        int times = 1);

// Appends notes to a track.
void Add(std::vector<Note>& to, const std::vector<Note>& more);
// The notes that start at or after `from` and before `to` (beats).
std::vector<Note> NotesBetween(const std::vector<Note>& notes, double from, double to);
// The notes shifted by semitones (and velocities scaled).
std::vector<Note> Transposed(std::vector<Note> notes, double semitones, float velocityScale = 1.0f);

} // namespace datagen::synth
