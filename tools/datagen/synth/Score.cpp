/*
 * Turns short text notations for melodies, chords, drum grids, bass figures and arpeggios into
 * timed notes. Times are in beats and pitches are MIDI note numbers. Chords take two steps:
 * Progression() turns symbols into timed chords, and Pads(), Stabs(), Arpeggio() and Bass() turn
 * those into notes. The builders return new vectors, which Add() joins. Malformed text throws
 * std::invalid_argument quoting the offending text instead of being skipped, so a typo stops the
 * run.
 */
#include "tools/datagen/synth/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

namespace datagen::synth {

namespace {

// Splits on any whitespace, newlines included, so a score may span several lines. A bar line in a
// melody or progression needs space around it to become a token of its own.
std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

[[noreturn]] void Bad(std::string_view what, std::string_view token) {
    throw std::invalid_argument(std::string(what) + ": \"" + std::string(token) + "\"");
}

double Number(std::string_view text, std::string_view token) {
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The whole text must be used up, so "1x" fails. Writing the test as !(v > 0.0) turns away NaN
    // along with zero and negative lengths; a zero step would keep the loop in Bass() from
    // advancing.
    if (s.empty() || end != s.c_str() + s.size() || !(v > 0.0)) Bad("bad length", token);
    return v;
}

// Returns 0 to 11 with C as 0, and sets used to the characters read (1 or 2), so the caller can
// parse the octave or chord quality that follows.
int PitchClass(std::string_view name, std::size_t& used) {
    static const std::map<char, int> kNatural{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.empty() || !kNatural.count(name[0])) Bad("bad note name", name);
    int pc = kNatural.at(name[0]);
    used = 1;
    if (name.size() > 1 && name[1] == '#')
        ++pc, ++used;
    else if (name.size() > 1 && name[1] == 'b')
        --pc, ++used;
    // Adding 12 first keeps Cb from going negative: (-1 + 12) % 12 = 11.
    return (pc + 12) % 12;
}

} // namespace

// Pitch of a name such as "A4": (4 + 1) * 12 + 9 = 69.
double PitchOf(std::string_view name) {
    std::size_t used = 0;
    const int pc = PitchClass(name, used);
    // Flats and sharps that cross the octave (Cb, B#) keep the written octave's letter.
    const int letter = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
    // Each letter's index in the string above equals its natural semitone, so C gives 0 and B
    // gives 11.
    const std::string octave(name.substr(used));
    if (octave.empty() || octave.find_first_not_of("-0123456789") != std::string::npos)
        Bad("bad octave", name);
    int n = (std::atoi(octave.c_str()) + 1) * 12 + pc;
    // The wrapped pitch class lands an octave off in these two cases. Cb4 comes out as 71 and is
    // corrected to 59, the same key as B3; B#3 goes from 48 to 60, which is C4.
    if (letter == 0 && pc == 11) n -= 12; // Cb
    if (letter == 11 && pc == 0) n += 12; // B#
    return n;
}

// Reads tokens such as "C4+E4:1.5!": pitches joined by '+', a length in beats and optional
// accents, with "r" for a rest. beat is advanced past the text, so a following call carries on
// where this one stopped.
std::vector<Note> Line(std::string_view text, double& beat, int beatsPerBar, float velocity) {
    std::vector<Note> notes;
    const double start = beat;
    for (const std::string& token : Tokens(text)) {
        if (token == "|") {
            // A bar line takes no time; it only checks that the lengths so far fill whole bars,
            // counted from where this call began. The tolerance absorbs rounding from lengths such
            // as thirds.
            const double bars = (beat - start) / beatsPerBar;
            if (std::fabs(bars - std::round(bars)) > 1e-6)
                Bad("bar line off the bar at beat " + std::to_string(beat - start), token);
            continue;
        }
        std::string t = token;
        float v = velocity;
        while (!t.empty() && (t.back() == '!' || t.back() == '?')) {
            // Marks are read from the end and add up. From a velocity of 0.8, "!" gives 0.95, "!!"
            // stops at 1.0 and "?" gives 0.56.
            v = t.back() == '!' ? std::min(1.0f, v + 0.15f) : v * 0.7f;
            t.pop_back();
        }
        const std::size_t colon = t.find(':');
        if (colon == std::string::npos) Bad("note without a length", token);
        const double beats = Number(std::string_view(t).substr(colon + 1), token);
        const std::string pitches = t.substr(0, colon);
        if (pitches != "r") {
            std::size_t from = 0;
            // The comparison includes the end, so a trailing '+' as in "C4+" yields an empty name,
            // which PitchOf() rejects.
            while (from <= pitches.size()) {
                const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
                notes.push_back({beat, beats, PitchOf(pitches.substr(from, plus - from)), v});
                from = plus + 1;
            }
        }
        // The time moves once per token, so joined pitches start together and rests still take up
        // their length.
        beat += beats;
    }
    return notes;
}

// Splits a symbol into root and quality: "F#m7/C#" gives root 6 and the intervals 0, 3, 7, 10. The
// part after the slash is dropped here and read by Progression(), though chord.symbol keeps the
// full text.
Chord ChordOf(std::string_view symbol) {
    Chord chord;
    chord.symbol = symbol;
    std::string_view s = symbol;
    const std::size_t slash = s.find('/');
    if (slash != std::string_view::npos) s = s.substr(0, slash);
    std::size_t used = 0;
    chord.root = PitchClass(s, used);
    const std::string_view q = s.substr(used);
    static const std::map<std::string_view, std::vector<int>> kQualities{
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"7", {0, 4, 7, 10}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"dim", {0, 3, 6}},
        {"5", {0, 7}}};
    auto it = kQualities.find(q);
    // The quality has to match an entry exactly; there is no fallback to a plain triad.
    if (it == kQualities.end()) Bad("unknown chord", symbol);
    chord.intervals = it->second;
    return chord;
}

// The chords in a bar share it equally. In 4/4, "Am F | C" gives Am and F two beats each and C
// four. Two bar lines in a row add no empty bar; a chord held over several bars is written again
// in each.
std::vector<TimedChord> Progression(std::string_view text, double startBeat, int beatsPerBar) {
    std::vector<TimedChord> out;
    std::vector<std::string> bar;
    double beat = startBeat;
    auto flush = [&]() {
        if (bar.empty()) return;
        const double each = static_cast<double>(beatsPerBar) / static_cast<double>(bar.size());
        for (const std::string& symbol : bar) {
            Chord chord = ChordOf(symbol);
            // Without a slash the bass is the chord's root, copied before the chord is moved into
            // the result.
            int bass = chord.root;
            const std::size_t slash = symbol.find('/');
            if (slash != std::string::npos) {
                std::size_t used = 0;
                bass = PitchClass(std::string_view(symbol).substr(slash + 1), used);
            }
            out.push_back({beat, each, std::move(chord), bass});
            beat += each;
        }
        bar.clear();
    };
    for (const std::string& token : Tokens(text)) {
        if (token == "|")
            flush();
        else
            bar.push_back(token);
    }
    // The last bar needs no closing bar line.
    flush();
    return out;
}

namespace {

// Every pitch of the chord inside [low, high].
std::vector<int> TonesIn(const Chord& chord, int low, int high) {
    std::vector<int> tones;
    // A remainder of zero means the same for negative differences, so pitches below the root are
    // found too. C major in 60 to 72 gives 60, 64, 67, 72, in rising order.
    for (int n = low; n <= high; ++n)
        for (int i : chord.intervals)
            if ((n - chord.root - i) % 12 == 0) {
                tones.push_back(n);
                break;
            }
    return tones;
}

} // namespace

std::vector<Note> Pads(const std::vector<TimedChord>& chords, int low, int high, int voices,
                       float velocity) {
    std::vector<Note> notes;
    std::vector<int> previous;
    for (const TimedChord& tc : chords) {
        const std::vector<int> tones = TonesIn(tc.chord, low, high);
        // Ensures at least one candidate below, so each chord yields exactly `voices` notes, a
        // count that Stabs() relies on.
        if (tones.size() < static_cast<std::size_t>(voices))
            Bad("range too small", tc.chord.symbol);
        // Every run of `voices` adjacent chord tones is a candidate voicing; keep the one that
        // moves least from the previous chord (the middle of the range for the first) and that
        // holds the most distinct pitch classes.
        std::vector<int> best;
        double bestCost = 1e9;
        for (std::size_t i = 0; i + voices <= tones.size(); ++i) {
            std::vector<int> v(tones.begin() + i, tones.begin() + i + voices);
            double cost = 0.0;
            if (previous.empty()) {
                cost = std::fabs((v.front() + v.back()) / 2.0 - (low + high) / 2.0);
            } else {
                // Sums the semitones each voice moves. From C E G (60, 64, 67) to F major, C F A
                // (60, 65, 69) costs 3 and F A C (65, 69, 72) costs 15, so the closer one wins.
                for (std::size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - previous[k]);
            }
            std::vector<int> classes;
            for (int n : v) classes.push_back(n % 12);
            std::sort(classes.begin(), classes.end());
            const auto distinct = std::unique(classes.begin(), classes.end()) - classes.begin();
            // Each doubled pitch class costs as much as three semitones of movement.
            cost += 3.0 * static_cast<double>(voices - distinct);
            // Candidates rise in pitch and the comparison is strict, so a tie goes to the lower
            // voicing.
            if (cost < bestCost) bestCost = cost, best = v;
        }
        for (int n : best) notes.push_back({tc.beat, tc.beats, static_cast<double>(n), velocity});
        previous = best;
    }
    return notes;
}

// Takes the voicings from Pads() and the rhythm from Drums(), whose pitch of 0 is ignored. The
// step pattern starts afresh on each chord.
std::vector<Note> Stabs(const std::vector<TimedChord>& chords, int low, int high, int voices,
                        std::string_view steps, double stepBeats, float velocity) {
    const std::vector<Note> held = Pads(chords, low, high, voices, velocity);
    std::vector<Note> notes;
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const TimedChord& tc = chords[c];
        const std::vector<Note> hits = Drums(steps, tc.beat, stepBeats, 0.0);
        for (std::size_t h = 0; h < hits.size(); ++h) {
            // A pattern may run past a short chord. Hits come in time order, so the first one at
            // or beyond the chord's end stops the loop.
            if (hits[h].beat >= tc.beat + tc.beats - 1e-9) break;
            const double next = h + 1 < hits.size() ? std::min(hits[h + 1].beat, tc.beat + tc.beats)
                                                    : tc.beat + tc.beats;
            for (std::size_t v = 0; v < static_cast<std::size_t>(voices); ++v) {
                // Pads() writes `voices` notes per chord in chord order, which makes this index
                // valid.
                const Note& tone = held[c * voices + v];
                // A stab fills 85% of the gap to the next hit or the chord's end. On a four-beat
                // chord, one-beat steps "X..x" give lengths of 2.55 and 0.85.
                notes.push_back({hits[h].beat, (next - hits[h].beat) * 0.85, tone.pitch,
                                 velocity * hits[h].velocity});
            }
        }
    }
    return notes;
}

std::vector<Note> Arpeggio(const std::vector<TimedChord>& chords, std::string_view pattern,
                           double stepBeats, int low, float velocity, double gateFraction) {
    std::vector<int> indices;
    for (const std::string& t : Tokens(pattern)) {
        if (t.find_first_not_of("0123456789") != std::string::npos) Bad("bad arpeggio step", t);
        indices.push_back(std::atoi(t.c_str()));
    }
    // An empty pattern would make the modulo below divide by zero.
    if (indices.empty()) Bad("empty arpeggio", pattern);
    std::vector<Note> notes;
    // The step count runs on across chords. With "0 1 2" and four steps per chord, the first chord
    // plays 0 1 2 0 and the second begins at 1.
    std::size_t step = 0;
    for (const TimedChord& tc : chords) {
        // Three octaves from low hold every pitch class, so a chord from Progression() always has
        // tones here.
        const std::vector<int> tones = TonesIn(tc.chord, low, low + 36);
        for (double b = 0.0; b < tc.beats - 1e-9; b += stepBeats, ++step) {
            const int index = indices[step % indices.size()];
            // An index beyond the list plays the highest tone instead of failing.
            const int tone = tones[std::min<std::size_t>(index, tones.size() - 1)];
            notes.push_back(
                {tc.beat + b, stepBeats * gateFraction, static_cast<double>(tone), velocity});
        }
    }
    return notes;
}

// Repeats a figure such as "1:1.5 -5:0.5" under each chord, starting over when the chord changes.
// With octaveBase 36 and Am this plays 45, then 45 + 7 - 12 = 40.
std::vector<Note> Bass(const std::vector<TimedChord>& chords, std::string_view figure,
                       int octaveBase, float velocity) {
    struct Step {
        int degree; // 0: rest
        int octave;
        double beats;
    };
    std::vector<Step> steps;
    for (const std::string& token : Tokens(figure)) {
        const std::size_t colon = token.find(':');
        if (colon == std::string::npos) Bad("bass step without a length", token);
        std::string d = token.substr(0, colon);
        Step s{0, 0, Number(std::string_view(token).substr(colon + 1), token)};
        if (!d.empty() && d[0] == '-') s.octave = -1, d.erase(0, 1);
        if (d != "r") {
            if (d != "1" && d != "3" && d != "5" && d != "7" && d != "8") Bad("bad degree", token);
            s.degree = std::atoi(d.c_str());
        }
        steps.push_back(s);
    }
    std::vector<Note> notes;
    for (const TimedChord& tc : chords) {
        const int root = octaveBase + tc.bass;
        const bool bMinor = std::count(tc.chord.intervals.begin(), tc.chord.intervals.end(), 3) > 0;
        // A second interval that isn't a third takes over degree 3: the second or fourth of a sus
        // chord, or the fifth of a "5" chord.
        const bool bSus = tc.chord.intervals.size() > 1 && tc.chord.intervals[1] != 3 &&
                          tc.chord.intervals[1] != 4;
        double b = 0.0;
        for (std::size_t i = 0; b < tc.beats - 1e-9; ++i) {
            const Step& s = steps[i % steps.size()];
            // The last step is cut at the chord's end so that it doesn't sound into the next
            // harmony.
            const double len = std::min(s.beats, tc.beats - b);
            if (s.degree) {
                int offset = 0;
                switch (s.degree) {
                case 3:
                    offset = bSus ? tc.chord.intervals[1] : (bMinor ? 3 : 4);
                    break;
                case 5:
                    offset = 7;
                    break;
                case 7:
                    // Only a chord with a major seventh gets 11; any other, a plain triad
                    // included, gets the minor seventh.
                    offset = std::count(tc.chord.intervals.begin(), tc.chord.intervals.end(), 11)
                                 ? 11
                                 : 10;
                    break;
                case 8:
                    offset = 12;
                    break;
                default:
                    offset = 0;
                    break;
                }
                notes.push_back({tc.beat + b, len,
                                 static_cast<double>(root + offset + 12 * s.octave), velocity});
            }
            b += s.beats;
        }
    }
    return notes;
}

// Reads one character per step, from 'X' (loud) through 'x' to 'o' (soft), with '.' as a silent
// step. Bars and spaces take no time. beat is a copy, so unlike Line() this doesn't move the
// caller's position.
std::vector<Note> Drums(std::string_view steps, double beat, double stepBeats, double pitch,
                        int times) {
    std::vector<Note> notes;
    for (int t = 0; t < times; ++t)
        for (char c : steps) {
            if (c == '|' || c == ' ') continue;
            float v = 0.0f;
            switch (c) {
            case 'X':
                v = 1.0f;
                break;
            case 'x':
                v = 0.75f;
                break;
            case 'o':
                v = 0.45f;
                break;
            case '.':
                break;
            default:
                Bad("bad drum step", std::string(1, c));
            }
            if (v > 0.0f) notes.push_back({beat, stepBeats, pitch, v});
            // The time runs on through the outer loop too, which places the repeats back to back.
            beat += stepBeats;
        }
    return notes;
}

// Appends without sorting by time. The two must be different vectors, as insert() may not read
// from the one it is growing.
void Add(std::vector<Note>& to, const std::vector<Note>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The range includes its start but not its end, so neighbouring ranges never share a note. Notes
// keep their original beat and full length.
std::vector<Note> NotesBetween(const std::vector<Note>& notes, double from, double to) {
    std::vector<Note> out;
    for (const Note& n : notes)
        if (n.beat >= from && n.beat < to) out.push_back(n);
    return out;
}

// Works on its own copy, so the source phrase can be reused at other pitches.
std::vector<Note> Transposed(std::vector<Note> notes, double semitones, float velocityScale) {
    for (Note& n : notes) {
        n.pitch += semitones;
        n.velocity *= velocityScale;
    }
    return notes;
}

} // namespace datagen::synth
