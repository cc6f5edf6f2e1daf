// Additive synthesiser behind the sound assets: envelopes, waves, one-pole filters, mixing.
#include "sound_kit.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace assetgen {
namespace {

// Synthesises notes by adding them into a float buffer that the caller owns. Tones, sweeps, chords
// and melodies all end up in one render loop, which makes a wave sample, filters it, shapes it
// with the envelope and mixes it in. Nothing is clipped while mixing, so overlapping notes can
// pass 1.0. Folding the tail adds samples too, so a loop is folded first and normalised last.
constexpr double kTwoPi = 6.283185307179586;

// Level while the note is held: a straight rise to 1, a straight fall to sustain, then flat. With
// attack 0.01, decay 0.25 and sustain 0.55, t = 0.135 is halfway down the decay and gives 0.775.
// The floor on attack avoids dividing by zero.
double held_level(const Envelope& e, double t) {
    const double attack = std::max(e.attack, 1e-4);
    if (t < attack) return t / attack;
    t -= attack;
    if (e.decay > 0.0 && t < e.decay) return 1.0 - (1.0 - e.sustain) * t / e.decay;
    return e.sustain;
}

double envelope_level(const Envelope& e, double t, double length) {
    if (t < length) return held_level(e, t);
    const double released = t - length;
    if (released >= e.release) return 0.0;
    // The release fades from the level reached at `length`, not from sustain, so a note cut short
    // in its attack or decay does not jump. A release of 0 has already returned above, before this
    // division.
    return held_level(e, length) * (1.0 - released / e.release);
}

// One period of the wave at phase p in [0, 1).
double wave_sample(Wave wave, double p, std::mt19937& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Square: {
            // The first four odd harmonics: a soft square without the aliasing of a hard edge.
            const double x = kTwoPi * p;
            return 0.9 * (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5 + std::sin(7 * x) / 7);
        }
        case Wave::Triangle:
            return 4.0 * std::fabs(p - 0.5) - 1.0;
        case Wave::Noise:
            // The generator's 32-bit range maps to [-1, 1). Phase is ignored, so a noise voice's
            // pitch has no effect on it.
            return static_cast<double>(noise()) / 2147483648.0 - 1.0;
    }
    return 0.0;
}

// Smoothing factor of a one-pole filter with cut-off `hz`.
double one_pole(double hz) { return 1.0 - std::exp(-kTwoPi * hz / kSampleRate); }

void render(Pcm& pcm, double start, double length, double from_hz, double to_hz, const Voice& v) {
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround((length + v.envelope.release) * kSampleRate);
    const long frames = static_cast<long>(pcm.frames());
    std::mt19937 noise(v.noise_seed);
    // These defaults turn the filters off without a branch: at 1.0 `low` equals the raw sample, at
    // 0.0 `drift` stays 0.
    const double lp = v.lowpass_hz > 0 ? one_pole(v.lowpass_hz) : 1.0;
    const double hp = v.highpass_hz > 0 ? one_pole(v.highpass_hz) : 0.0;
    // Equal-power pan; a mono buffer takes the voice at full gain.
    const double angle = (std::clamp(v.pan, -1.0, 1.0) + 1.0) * kTwoPi / 8.0;
    const double left = pcm.channels == 2 ? std::cos(angle) * std::sqrt(2.0) : 1.0;
    const double right = std::sin(angle) * std::sqrt(2.0);
    // from_hz must not be 0, even for a steady tone.
    const double ratio = to_hz / from_hz;
    double phase = 0.0, low = 0.0, drift = 0.0;
    for (long i = 0; i < count; ++i) {
        const long frame = first + i;
        if (frame >= frames) break;
        const double t = static_cast<double>(i) / kSampleRate;
        // Equal times give equal pitch ratios: 140 to 48 Hz passes about 82 Hz halfway. The
        // release stays at to_hz.
        double hz = from_hz * std::pow(ratio, length > 0 ? std::min(t / length, 1.0) : 1.0);
        if (v.vibrato_semitones > 0)
            hz *= std::pow(2.0, v.vibrato_semitones * std::sin(kTwoPi * v.vibrato_hz * t) / 12.0);
        // Phase is accumulated because hz can change at each sample; computing it as hz * t would
        // make the wave jump.
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        low += lp * (wave_sample(v.wave, phase, noise) - low);
        // The high-pass subtracts a slow average of the low-passed signal.
        drift += hp * (low - drift);
        const double s = (low - drift) * envelope_level(v.envelope, t, length) * v.gain;
        // Skipped only after the phase, noise and filters have advanced, so a note starting before
        // the buffer enters it mid-sound.
        if (frame < 0) continue;
        const std::size_t at = static_cast<std::size_t>(frame) * static_cast<std::size_t>(pcm.channels);
        pcm.samples[at] += static_cast<float>(s * left);
        if (pcm.channels == 2) pcm.samples[at + 1] += static_cast<float>(s * right);
    }
}

}  // namespace

Pcm make_pcm(double seconds, int channels) {
    Pcm pcm;
    pcm.channels = channels;
    pcm.samples.assign(
        static_cast<std::size_t>(std::lround(seconds * kSampleRate)) * static_cast<std::size_t>(channels), 0.0f);
    return pcm;
}

double midi_hz(int midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0); }

void add_tone(Pcm& pcm, double start, double length, double hz, const Voice& voice) {
    render(pcm, start, length, hz, hz, voice);
}

void add_sweep(Pcm& pcm, double start, double length, double from_hz, double to_hz, const Voice& voice) {
    render(pcm, start, length, from_hz, to_hz, voice);
}

void add_chord(Pcm& pcm, double start, double length, const std::vector<int>& midi_notes, const Voice& voice) {
    // Gain is per note, so a chord grows louder with its size.
    for (int note : midi_notes) add_tone(pcm, start, length, midi_hz(note), voice);
}

double add_melody(Pcm& pcm, double start, double bpm, const std::vector<MelodyNote>& notes, const Voice& voice,
                  double legato) {
    const double beat = 60.0 / bpm;
    double t = start;
    for (const MelodyNote& note : notes) {
        // Legato shortens only the held part; `t` still moves by the full beats. At 120 bpm and
        // 0.85, 1.5 beats hold for 0.6375 s and advance 0.75 s.
        if (note.midi != kRest) add_tone(pcm, t, note.beats * beat * legato, midi_hz(note.midi), voice);
        t += note.beats * beat;
    }
    return t;
}

void fold_tail(Pcm& pcm, double loop_seconds) {
    const std::size_t loop =
        static_cast<std::size_t>(std::lround(loop_seconds * kSampleRate)) * static_cast<std::size_t>(pcm.channels);
    if (loop == 0 || pcm.samples.size() <= loop) return;
    // `loop` is a whole number of frames, so left stays left. The modulo also wraps a tail longer
    // than the loop.
    for (std::size_t i = loop; i < pcm.samples.size(); ++i) pcm.samples[i % loop] += pcm.samples[i];
    pcm.samples.resize(loop);
}

void normalise(Pcm& pcm, double peak) {
    float loudest = 0.0f;
    for (float s : pcm.samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    const float k = static_cast<float>(peak) / loudest;
    for (float& s : pcm.samples) s *= k;
}

}  // namespace assetgen
