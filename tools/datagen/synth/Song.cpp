#include "tools/datagen/synth/Song.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace datagen::synth {

namespace {

// How long the echo and reverb ring: their state at the loop's start is built by running them
// over this much of the loop's end first.
constexpr double kEffectWarmUp = 10.0;
constexpr double kDcBlockHz = 15.0;

// A run of one track's notes, close together in time, rendered as one task into its own
// buffer; `start` is the frame (not yet wrapped onto the loop) where the buffer begins.
struct Chunk {
    std::size_t track = 0;
    std::vector<std::size_t> notes; // indices into the track's notes (they seed the notes)
    std::size_t start = 0;
    std::vector<float> samples;
};

constexpr std::size_t kNotesPerChunk = 24;

std::size_t StartFrame(const Note& n, const Song& song) {
    const double loopBeats = song.bars * song.beatsPerBar;
    double beat = std::fmod(n.beat, loopBeats);
    if (beat < 0) beat += loopBeats;
    return static_cast<std::size_t>(std::llround(beat * 60.0 / song.bpm * song.sampleRate));
}

std::size_t NoteFrames(const Note& n, const Track& track, const Song& song) {
    return static_cast<std::size_t>((n.beats * 60.0 / song.bpm + ReleaseSeconds(track.patch)) *
                                    song.sampleRate) +
           1;
}

std::vector<Chunk> PlanChunks(const Song& song) {
    std::vector<Chunk> chunks;
    for (std::size_t t = 0; t < song.tracks.size(); ++t) {
        const Track& track = song.tracks[t];
        std::vector<std::size_t> order(track.notes.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return StartFrame(track.notes[a], song) < StartFrame(track.notes[b], song);
        });
        for (std::size_t i = 0; i < order.size(); i += kNotesPerChunk) {
            Chunk c;
            c.track = t;
            c.notes.assign(order.begin() + i,
                           order.begin() + std::min(order.size(), i + kNotesPerChunk));
            chunks.push_back(std::move(c));
        }
    }
    return chunks;
}

void RenderChunk(Chunk& c, const Song& song) {
    const Track& track = song.tracks[c.track];
    c.start = StartFrame(track.notes[c.notes.front()], song);
    std::size_t end = c.start;
    for (std::size_t i : c.notes)
        end = std::max(end,
                       StartFrame(track.notes[i], song) + NoteFrames(track.notes[i], track, song));
    c.samples.assign(end - c.start, 0.0f);
    const double secondsPerBeat = 60.0 / song.bpm;
    for (std::size_t i : c.notes) {
        const Note& n = track.notes[i];
        const NoteEvent event{n.pitch, n.velocity, n.beats * secondsPerBeat};
        RenderNote(track.patch, event, c.samples.data() + (StartFrame(n, song) - c.start),
                   NoteFrames(n, track, song), song.sampleRate,
                   SeedOf(song.name + "/" + track.name, i));
    }
}

// Adds a chunk onto a loop buffer, wrapping what rings past the loop's end to its start.
void FoldInto(std::vector<float>& loop, const Chunk& c) {
    std::size_t at = c.start % loop.size();
    for (std::size_t k = 0; k < c.samples.size();) {
        const std::size_t run = std::min(c.samples.size() - k, loop.size() - at);
        for (std::size_t j = 0; j < run; ++j) loop[at + j] += c.samples[k + j];
        k += run;
        at = 0;
    }
}

// Every track folded onto the loop: a note that rings past the end continues at the start.
// Chunks render on worker threads; each buffer is summed in a fixed order afterwards, so the
// result does not depend on which thread finished first.
std::vector<std::vector<float>> RenderTracks(const Song& song, std::size_t loopFrames) {
    std::vector<Chunk> chunks = PlanChunks(song);
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < chunks.size(); i = next++) RenderChunk(chunks[i], song);
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();

    std::vector<std::vector<float>> tracks(song.tracks.size(),
                                           std::vector<float>(loopFrames, 0.0f));
    for (const Chunk& c : chunks) FoldInto(tracks[c.track], c);
    return tracks;
}

float SoftCeiling(float x, float ceiling) {
    // Linear up to the knee, then a tanh curve that approaches the ceiling and never passes it.
    const float knee = 0.75f * ceiling;
    const float a = std::fabs(x);
    if (a <= knee) return x;
    const float room = ceiling - knee;
    const float y = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -y : y;
}

} // namespace

Stereo RenderLoop(const Song& song) {
    const auto frames = static_cast<std::size_t>(std::llround(song.Seconds() * song.sampleRate));
    const std::vector<std::vector<float>> rendered = RenderTracks(song, frames);

    Stereo dry{std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)};
    Stereo reverbIn = dry, delayIn = dry;
    for (std::size_t t = 0; t < song.tracks.size(); ++t) {
        const Track& track = song.tracks[t];
        // Constant-power pan.
        const double angle = (std::clamp(track.pan, -1.0f, 1.0f) + 1.0) * M_PI / 4.0;
        const auto gl = static_cast<float>(std::cos(angle) * M_SQRT2 * track.gain);
        const auto gr = static_cast<float>(std::sin(angle) * M_SQRT2 * track.gain);
        const std::vector<float>& x = rendered[t];
        for (std::size_t i = 0; i < frames; ++i) {
            const float l = x[i] * gl, r = x[i] * gr;
            dry.left[i] += l;
            dry.right[i] += r;
            reverbIn.left[i] += l * track.reverb;
            reverbIn.right[i] += r * track.reverb;
            delayIn.left[i] += l * track.delay;
            delayIn.right[i] += r * track.delay;
        }
    }

    // The effects see the loop as if it had already been playing: warm them up on its end,
    // then keep what they give over one pass. The echo also feeds the reverb.
    DelaySettings delay = song.delay;
    delay.seconds = song.delayBeats * 60.0 / song.bpm;
    PingPongDelay echo(delay, song.sampleRate);
    Reverb reverb(song.reverb, song.sampleRate);
    const auto warm = std::min(frames, static_cast<std::size_t>(kEffectWarmUp * song.sampleRate));
    // A DC blocker on the sum keeps the waveform centred (drum pitch drops and filters leave
    // small offsets).
    OnePole dcL(kDcBlockHz, song.sampleRate), dcR(kDcBlockHz, song.sampleRate);
    Stereo out = dry;
    for (std::size_t k = 0; k < warm + frames; ++k) {
        const std::size_t i = (frames - warm + k) % frames;
        float el = 0.0f, er = 0.0f, rl = 0.0f, rr = 0.0f;
        echo.Process(delayIn.left[i], delayIn.right[i], el, er);
        reverb.Process(reverbIn.left[i] + 0.5f * el, reverbIn.right[i] + 0.5f * er, rl, rr);
        const float l = dcL.High(dry.left[i] + el + rl);
        const float r = dcR.High(dry.right[i] + er + rr);
        if (k >= warm) {
            out.left[i] = l;
            out.right[i] = r;
        }
    }
    Master(out, song.master);
    return out;
}

float Rms(const Stereo& s) {
    double sum = 0.0;
    for (std::size_t i = 0; i < s.Frames(); ++i)
        sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
    return s.Frames() ? static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(s.Frames()))))
                      : 0.0f;
}

float Peak(const Stereo& s) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < s.Frames(); ++i)
        peak = std::max({peak, std::fabs(s.left[i]), std::fabs(s.right[i])});
    return peak;
}

void Master(Stereo& s, const MasterSettings& settings) {
    const float rms = Rms(s);
    const float gain = rms > 0.0f ? settings.targetRms / rms : 1.0f;
    for (std::size_t i = 0; i < s.Frames(); ++i) {
        s.left[i] = SoftCeiling(s.left[i] * gain, settings.ceiling);
        s.right[i] = SoftCeiling(s.right[i] * gain, settings.ceiling);
    }
}

void NormalisePeak(std::vector<float>& mono, float peak) {
    float now = 0.0f;
    for (float v : mono) now = std::max(now, std::fabs(v));
    if (now <= 0.0f) return;
    const float gain = peak / now;
    for (float& v : mono) v *= gain;
}

} // namespace datagen::synth
