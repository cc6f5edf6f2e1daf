// Sounds of the surgery stage and its close-up: the tray's clink, the injection, the laser,
// a finished step and the finished stage.
#include "sound_asset.h"

namespace assetgen {
namespace {

// Two bright metal partials ringing out: the tray set down.
Pcm dish() {
    Pcm pcm = make_pcm(0.6, 1);
    Voice metal;
    metal.envelope = {0.001, 0.4, 0.0, 0.1};
    metal.gain = 0.35;
    for (double hz : {1320.0, 2090.0, 3170.0}) add_tone(pcm, 0, 0.45, hz, metal);
    add_tone(pcm, 0.09, 0.35, 1480, metal);
    normalise(pcm, 0.8);
    return pcm;
}

// A soft hiss with a falling tone under it: the plunger pushed in over a second.
Pcm injection() {
    Pcm pcm = make_pcm(1.1, 1);
    Voice hiss;
    hiss.wave = Wave::Noise;
    hiss.envelope = {0.15, 0.3, 0.5, 0.2};
    hiss.gain = 0.25;
    hiss.lowpass_hz = 2200;
    hiss.highpass_hz = 500;
    hiss.noise_seed = 5;
    add_tone(pcm, 0, 0.85, 1, hiss);
    Voice tone;
    tone.envelope = {0.05, 0.4, 0.4, 0.2};
    tone.gain = 0.2;
    add_sweep(pcm, 0, 0.85, 520, 340, tone);
    normalise(pcm, 0.7);
    return pcm;
}

// A short falling zap, one per move of the laser.
Pcm laser() {
    Pcm pcm = make_pcm(0.2, 1);
    Voice zap;
    zap.wave = Wave::Square;
    zap.envelope = {0.002, 0.12, 0.0, 0.03};
    zap.gain = 0.25;
    zap.lowpass_hz = 4000;
    add_sweep(pcm, 0, 0.14, 1800, 600, zap);
    normalise(pcm, 0.6);
    return pcm;
}

// A bright rising arpeggio: one treatment step done.
Pcm item_complete() {
    Pcm pcm = make_pcm(0.9, 1);
    Voice bell;
    bell.envelope = {0.003, 0.35, 0.0, 0.08};
    bell.gain = 0.4;
    const int notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) add_tone(pcm, i * 0.07, 0.4, midi_hz(notes[i]), bell);
    normalise(pcm, 0.85);
    return pcm;
}

// A little fanfare: the whole stage done.
Pcm menu_complete() {
    Pcm pcm = make_pcm(2.0, 1);
    Voice lead;
    lead.wave = Wave::Triangle;
    lead.envelope = {0.01, 0.2, 0.6, 0.15};
    lead.gain = 0.4;
    add_melody(pcm, 0, 180, {{72, 0.5}, {76, 0.5}, {79, 0.5}, {84, 1.5}, {79, 0.5}, {84, 2}}, lead, 0.9);
    Voice pad;
    pad.envelope = {0.05, 0.4, 0.5, 0.4};
    pad.gain = 0.15;
    add_chord(pcm, 1.0, 0.8, {60, 64, 67, 72}, pad);
    normalise(pcm, 0.85);
    return pcm;
}

const AssetRegistrar surgery_sounds{
    sound_asset("dish.mp3", dish),
    sound_asset("injection.mp3", injection),
    sound_asset("laser.mp3", laser),
    sound_asset("item_complete.mp3", item_complete),
    sound_asset("menu_complete.mp3", menu_complete),
};

}  // namespace
}  // namespace assetgen
