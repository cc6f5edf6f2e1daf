// Sounds of the makeup stage: one short effect per category, heard when an item is chosen.
#include "sound_asset.h"

namespace assetgen {
namespace {

// Filtered noise swept in brightness: brushes, sprays, swishes.
Pcm swish(double seconds, double lowpass, double highpass, std::uint32_t seed, double gain) {
    Pcm pcm = make_pcm(seconds + 0.1, 1);
    Voice air;
    air.wave = Wave::Noise;
    air.envelope = {seconds * 0.3, seconds * 0.5, 0.2, 0.08};
    air.gain = gain;
    air.lowpass_hz = lowpass;
    air.highpass_hz = highpass;
    air.noise_seed = seed;
    add_tone(pcm, 0, seconds, 1, air);
    return pcm;
}

// A hair swish with a soft rising tone under it.
Pcm hair() {
    Pcm pcm = swish(0.35, 5000, 900, 11, 0.5);
    Voice tone;
    tone.wave = Wave::Triangle;
    tone.envelope = {0.02, 0.25, 0.0, 0.05};
    tone.gain = 0.18;
    add_sweep(pcm, 0, 0.3, 400, 900, tone);
    normalise(pcm, 0.8);
    return pcm;
}

// A bright double blip for a new eye colour.
Pcm iris() {
    Pcm pcm = make_pcm(0.3, 1);
    Voice blip;
    blip.envelope = {0.003, 0.08, 0.0, 0.03};
    blip.gain = 0.5;
    add_tone(pcm, 0, 0.07, midi_hz(84), blip);
    add_tone(pcm, 0.09, 0.1, midi_hz(91), blip);
    normalise(pcm, 0.8);
    return pcm;
}

// Jingling metal for jewellery.
Pcm jingle() {
    Pcm pcm = make_pcm(0.6, 1);
    Voice bell;
    bell.envelope = {0.002, 0.3, 0.0, 0.08};
    bell.gain = 0.25;
    const int notes[] = {96, 100, 103, 98, 101};
    for (int i = 0; i < 5; ++i) add_tone(pcm, i * 0.05, 0.2, midi_hz(notes[i]), bell);
    normalise(pcm, 0.75);
    return pcm;
}

// Soft powder brush strokes.
Pcm powder() {
    Pcm pcm = swish(0.18, 2200, 300, 21, 0.5);
    Pcm second = swish(0.18, 2600, 300, 22, 0.4);
    for (std::size_t i = 0; i < second.samples.size() && i + 8000 < pcm.samples.size(); ++i) {
        pcm.samples[i + 8000] += second.samples[i];
    }
    normalise(pcm, 0.7);
    return pcm;
}

// A short pencil scratch.
Pcm scratch() {
    Pcm pcm = swish(0.15, 7000, 2500, 31, 0.6);
    normalise(pcm, 0.7);
    return pcm;
}

// A quick flutter of lashes: three tiny taps.
Pcm flutter() {
    Pcm pcm = make_pcm(0.35, 1);
    Voice tap;
    tap.envelope = {0.002, 0.04, 0.0, 0.02};
    tap.gain = 0.45;
    for (int i = 0; i < 3; ++i) add_sweep(pcm, i * 0.08, 0.05, 1800 + i * 300, 1200, tap);
    normalise(pcm, 0.75);
    return pcm;
}

// A liner's fine zip.
Pcm zip() {
    Pcm pcm = make_pcm(0.3, 1);
    Voice line;
    line.wave = Wave::Square;
    line.envelope = {0.005, 0.2, 0.0, 0.04};
    line.gain = 0.15;
    line.lowpass_hz = 3000;
    add_sweep(pcm, 0, 0.22, 600, 2400, line);
    normalise(pcm, 0.7);
    return pcm;
}

// A kissy lip pop.
Pcm lip_pop() {
    Pcm pcm = make_pcm(0.25, 1);
    Voice pop;
    pop.envelope = {0.002, 0.09, 0.0, 0.03};
    pop.gain = 0.6;
    add_sweep(pcm, 0, 0.09, 900, 300, pop);
    normalise(pcm, 0.8);
    return pcm;
}

// A sponge pat with a shimmer.
Pcm shimmer() {
    Pcm pcm = swish(0.12, 1500, 200, 41, 0.5);
    Voice sparkle;
    sparkle.envelope = {0.01, 0.2, 0.0, 0.05};
    sparkle.gain = 0.12;
    sparkle.vibrato_hz = 16;
    sparkle.vibrato_semitones = 0.4;
    add_sweep(pcm, 0.05, 0.2, 2500, 4200, sparkle);
    normalise(pcm, 0.75);
    return pcm;
}

const AssetRegistrar makeup_sounds{
    sound_asset("Hair.mp3", hair),    sound_asset("iball1.mp3", iris),     sound_asset("Bracelet.mp3", jingle),
    sound_asset("Blush.mp3", powder), sound_asset("eyebrow.mp3", scratch), sound_asset("Eyelash.mp3", flutter),
    sound_asset("iliner.mp3", zip),   sound_asset("Lips.mp3", lip_pop),    sound_asset("Eyeshadow.mp3", shimmer),
};

}  // namespace
}  // namespace assetgen
