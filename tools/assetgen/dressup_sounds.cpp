// Dress-up sounds: what each wardrobe item makes as it flies on.
#include "sound_asset.h"

namespace assetgen {
namespace {

// Fabric: a breathy swish of filtered noise rising and falling, with a soft bell at the end.
Pcm dress_swish() {
    Pcm pcm = make_pcm(0.7, 1);
    Voice swish;
    swish.wave = Wave::Noise;
    swish.envelope = {0.18, 0.2, 0.3, 0.2};
    swish.gain = 0.35;
    swish.lowpass_hz = 2400;
    swish.highpass_hz = 500;
    swish.noise_seed = 11;
    add_tone(pcm, 0, 0.3, 1, swish);
    Voice bell;
    bell.envelope = {0.004, 0.3, 0.0, 0.05};
    bell.gain = 0.25;
    add_tone(pcm, 0.38, 0.25, midi_hz(84), bell);
    normalise(pcm, 0.8);
    return pcm;
}

// Two heel clicks on a wooden floor.
Pcm shoe_clicks() {
    Pcm pcm = make_pcm(0.45, 1);
    Voice knock;
    knock.wave = Wave::Triangle;
    knock.envelope = {0.001, 0.05, 0.0, 0.02};
    knock.gain = 0.6;
    knock.lowpass_hz = 3000;
    Voice tap;
    tap.wave = Wave::Noise;
    tap.envelope = {0.001, 0.015, 0.0, 0.005};
    tap.gain = 0.3;
    tap.noise_seed = 5;
    tap.highpass_hz = 1500;
    for (double t : {0.0, 0.18}) {
        add_sweep(pcm, t, 0.05, 900, 420, knock);
        add_tone(pcm, t, 0.015, 1, tap);
    }
    normalise(pcm, 0.8);
    return pcm;
}

// A purse's zip and the snap of its clasp.
Pcm purse_zip_snap() {
    Pcm pcm = make_pcm(0.5, 1);
    Voice zip;
    zip.wave = Wave::Square;
    zip.envelope = {0.01, 0.05, 0.8, 0.03};
    zip.gain = 0.12;
    zip.lowpass_hz = 2000;
    zip.vibrato_hz = 60;
    zip.vibrato_semitones = 3;
    add_sweep(pcm, 0, 0.25, 300, 900, zip);
    Voice snap;
    snap.wave = Wave::Noise;
    snap.envelope = {0.001, 0.02, 0.0, 0.01};
    snap.gain = 0.5;
    snap.noise_seed = 3;
    snap.highpass_hz = 2000;
    add_tone(pcm, 0.32, 0.02, 1, snap);
    normalise(pcm, 0.8);
    return pcm;
}

// Beads: a quick run of bright chimes.
Pcm necklace_chimes() {
    Pcm pcm = make_pcm(0.8, 1);
    Voice bead;
    bead.envelope = {0.002, 0.25, 0.0, 0.05};
    bead.gain = 0.3;
    const int notes[] = {88, 84, 91, 86, 93};
    for (int i = 0; i < 5; ++i) add_tone(pcm, i * 0.06, 0.25, midi_hz(notes[i]), bead);
    normalise(pcm, 0.8);
    return pcm;
}

const AssetRegistrar dressup_sounds{
    sound_asset("Dress.mp3", dress_swish),
    sound_asset("Shoes.mp3", shoe_clicks),
    sound_asset("Purse.mp3", purse_zip_snap),
    sound_asset("Necklace.mp3", necklace_chimes),
};

}  // namespace
}  // namespace assetgen
