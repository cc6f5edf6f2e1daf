// Sound helpers: a small additive synthesiser (tones, sweeps, chords, melodies) and MP3 encoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

// Interleaved float samples in [-1, 1] at kSampleRate; one or two channels.
struct Pcm {
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// A silent buffer of the given length in seconds.
Pcm make_pcm(double seconds, int channels);

enum class Wave { Sine, Square, Triangle, Noise };

// Attack, decay and release in seconds; sustain as a fraction of the peak. A note is held for its
// length and then released, so its sound lasts length + release.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.6;
    double release = 0.1;
};

// How a tone sounds. Cut-offs of 0 leave the one-pole filters off; pan runs from -1 (left) to 1.
struct Voice {
    Wave wave = Wave::Sine;
    Envelope envelope;
    double gain = 0.3;
    double pan = 0.0;
    double vibrato_hz = 0.0;
    double vibrato_semitones = 0.0;
    double lowpass_hz = 0.0;
    double highpass_hz = 0.0;
    std::uint32_t noise_seed = 1;  // noise is seeded so that every run writes the same bytes
};

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double midi_hz(int midi_note);

// Adds one note starting at `start` seconds, held for `length` seconds.
void add_tone(Pcm& pcm, double start, double length, double hz, const Voice& voice);

// Adds a note whose pitch glides exponentially from `from_hz` to `to_hz` over its length.
void add_sweep(Pcm& pcm, double start, double length, double from_hz, double to_hz, const Voice& voice);

// Adds several MIDI notes together, each through `voice`.
void add_chord(Pcm& pcm, double start, double length, const std::vector<int>& midi_notes, const Voice& voice);

// One step of a melody: a MIDI note (or kRest) lasting `beats` beats.
struct MelodyNote {
    int midi;
    double beats;
};
constexpr int kRest = -1;

// Plays the notes one after another from `start` at `bpm`, each held for `legato` of its length;
// returns the time in seconds at which the melody ends.
double add_melody(Pcm& pcm, double start, double bpm, const std::vector<MelodyNote>& notes, const Voice& voice,
                  double legato = 0.9);

// Mixes everything after `loop_seconds` back onto the start and cuts the buffer there, so that
// ringing tails carry over the loop point and the sound repeats without a click.
void fold_tail(Pcm& pcm, double loop_seconds);

// Scales the buffer so that its loudest sample has magnitude `peak` (a silent buffer is left alone).
void normalise(Pcm& pcm, double peak);

// Encodes to a constant-rate MP3 at kSampleRate (96 kbps mono, 128 kbps stereo), with the
// encoder's tag frame carrying the delay and padding so that decoders can play it gaplessly.
bool write_mp3(const Pcm& pcm, const std::string& path, std::string& error);

}  // namespace assetgen
