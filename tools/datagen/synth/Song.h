// A piece of music as data: tempo, length, tracks of notes played by patches, the shared echo
// and reverb, and the master level. RenderLoop plays it into a stereo loop that repeats without
// a seam: notes and echoes that ring past the end sound again at the start.
#pragma once

#include "tools/datagen/synth/Effects.h"
#include "tools/datagen/synth/Score.h"
#include "tools/datagen/synth/Voice.h"

#include <string>
#include <vector>

namespace datagen::synth {

struct Track {
    std::string name;
    Patch patch;
    std::vector<Note> notes;
    float gain = 1.0f;
    float pan = 0.0f;    // -1 left .. 1 right
    float reverb = 0.2f; // send level
    float delay = 0.0f;  // send level
};

struct MasterSettings {
    float targetRms = 0.1f; // loudness the piece is brought to (-20 dBFS)
    float ceiling = 0.89f;  // peaks above this are rounded off softly (-1 dBFS)
};

struct Song {
    std::string name;
    double bpm = 100.0;
    int bars = 16;
    int beatsPerBar = 4;
    double sampleRate = 44100.0;
    std::vector<Track> tracks;
    ReverbSettings reverb;
    DelaySettings delay; // seconds ignored: delayBeats sets the echo time
    double delayBeats = 0.75;
    MasterSettings master;

    double Seconds() const { return bars * beatsPerBar * 60.0 / bpm; }
};

struct Stereo {
    std::vector<float> left, right;
    std::size_t Frames() const { return left.size(); }
};

// The loop, exactly Seconds() long, levelled by the master settings.
Stereo RenderLoop(const Song& song);

// Loudness and peak of a signal (both channels).
float Rms(const Stereo& s);
float Peak(const Stereo& s);

// Scales to the target loudness and rounds off anything above the ceiling with a smooth knee
// (a memoryless curve, so a seamless loop stays seamless).
void Master(Stereo& s, const MasterSettings& settings);
// Scales a one-shot sound so that its largest sample is `peak`.
void NormalisePeak(std::vector<float>& mono, float peak);

} // namespace datagen::synth
