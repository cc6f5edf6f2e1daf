// Sounds of the spa stage: the looping scrub, shower and towel rub, and the tweezer pluck.
#include "sound_asset.h"

namespace assetgen {
namespace {

// Filtered noise in short strokes: a brush or soap going back and forth over skin.
Pcm scrubber() {
    constexpr double kLoop = 1.6;
    Pcm pcm = make_pcm(kLoop + 0.3, 1);
    Voice stroke;
    stroke.wave = Wave::Noise;
    stroke.envelope = {0.05, 0.1, 0.7, 0.12};
    stroke.gain = 0.35;
    stroke.lowpass_hz = 2600;
    stroke.highpass_hz = 500;
    for (int i = 0; i < 4; ++i) {
        stroke.noise_seed = 11 + static_cast<std::uint32_t>(i);
        add_tone(pcm, i * kLoop / 4, kLoop / 4 - 0.12, 1, stroke);
    }
    fold_tail(pcm, kLoop);
    normalise(pcm, 0.6);
    return pcm;
}

// A steady hiss with a soft rumble and a few splashes: water from a shower head.
Pcm shower() {
    constexpr double kLoop = 2.0;
    Pcm pcm = make_pcm(kLoop + 0.4, 2);
    Voice hiss;
    hiss.wave = Wave::Noise;
    hiss.envelope = {0.3, 0.1, 1.0, 0.3};
    hiss.gain = 0.3;
    hiss.lowpass_hz = 6000;
    hiss.highpass_hz = 1500;
    add_tone(pcm, 0, kLoop, 1, hiss);
    Voice rumble = hiss;
    rumble.lowpass_hz = 400;
    rumble.highpass_hz = 60;
    rumble.noise_seed = 7;
    add_tone(pcm, 0, kLoop, 1, rumble);
    Voice splash;
    splash.wave = Wave::Noise;
    splash.envelope = {0.003, 0.06, 0.0, 0.03};
    splash.gain = 0.25;
    splash.highpass_hz = 2500;
    for (int i = 0; i < 7; ++i) {
        splash.noise_seed = 21 + static_cast<std::uint32_t>(i);
        splash.pan = i % 2 == 0 ? -0.4 : 0.4;
        add_tone(pcm, 0.13 + i * 0.27, 0.03, 1, splash);
    }
    fold_tail(pcm, kLoop);
    normalise(pcm, 0.6);
    return pcm;
}

// Slow, soft cloth strokes, darker than the scrub.
Pcm towel_rub() {
    constexpr double kLoop = 1.8;
    Pcm pcm = make_pcm(kLoop + 0.4, 1);
    Voice rub;
    rub.wave = Wave::Noise;
    rub.envelope = {0.15, 0.1, 0.8, 0.25};
    rub.gain = 0.4;
    rub.lowpass_hz = 1200;
    rub.highpass_hz = 150;
    for (int i = 0; i < 2; ++i) {
        rub.noise_seed = 31 + static_cast<std::uint32_t>(i);
        add_tone(pcm, i * kLoop / 2, kLoop / 2 - 0.25, 1, rub);
    }
    fold_tail(pcm, kLoop);
    normalise(pcm, 0.55);
    return pcm;
}

// A tiny metallic tick and a rising squeak: a hair pulled out with tweezers.
Pcm twizzer() {
    Pcm pcm = make_pcm(0.35, 1);
    Voice tick;
    tick.wave = Wave::Square;
    tick.envelope = {0.001, 0.03, 0.0, 0.02};
    tick.gain = 0.25;
    tick.lowpass_hz = 5000;
    add_tone(pcm, 0, 0.02, midi_hz(96), tick);
    Voice squeak;
    squeak.wave = Wave::Triangle;
    squeak.envelope = {0.005, 0.08, 0.3, 0.06};
    squeak.gain = 0.3;
    add_sweep(pcm, 0.03, 0.12, 900, 1900, squeak);
    normalise(pcm, 0.7);
    return pcm;
}

const AssetRegistrar spa_sounds{
    sound_asset("Scrubber.mp3", scrubber),
    sound_asset("Shower.mp3", shower),
    sound_asset("towel rub.mp3", towel_rub),
    sound_asset("Twizzer.mp3", twizzer),
};

}  // namespace
}  // namespace assetgen
