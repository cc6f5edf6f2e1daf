// Sounds of the menus and the settings corner: the background tune and the button effects.
#include "sound_asset.h"

#include <vector>

namespace assetgen {
namespace {

constexpr double kTempo = 120;  // beats per minute
constexpr double kBeat = 60.0 / kTempo;
constexpr int kBars = 12;
constexpr double kLoopSeconds = kBars * 4 * kBeat;  // 24 s

struct Bar {
    int bass;                // root of the chord, MIDI
    std::vector<int> chord;  // voiced around middle C
};

// | C | Am | F | G | C | Am | Dm | G | F | G | C | G |, the last G leading back to the first C.
const std::vector<Bar>& progression() {
    static const std::vector<Bar> bars = {
        {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
        {48, {60, 64, 67}}, {45, {57, 60, 64}}, {38, {57, 62, 65}}, {43, {55, 59, 62}},
        {41, {57, 60, 65}}, {43, {55, 59, 62}}, {48, {60, 64, 67}}, {43, {55, 59, 62}},
    };
    return bars;
}

const std::vector<MelodyNote>& tune() {
    static const std::vector<MelodyNote> notes = {
        {76, 1},   {79, .5}, {76, .5}, {72, 1},    {74, .5}, {76, .5},  // C
        {72, 1.5}, {69, .5}, {72, 1},  {76, 1},                         // Am
        {77, 1},   {76, .5}, {74, .5}, {72, 1},    {69, 1},             // F
        {74, 1.5}, {71, .5}, {67, 1},  {kRest, 1},                      // G
        {76, 1},   {79, .5}, {76, .5}, {84, 1},    {79, 1},             // C
        {81, 1},   {79, .5}, {76, .5}, {72, 1},    {76, 1},             // Am
        {77, 1},   {76, .5}, {74, .5}, {69, 1},    {74, 1},             // Dm
        {71, 1},   {74, 1},  {79, 2},                                   // G
        {81, .5},  {79, .5}, {77, 1},  {72, 1},    {77, 1},             // F
        {79, .5},  {77, .5}, {76, 1},  {74, 1},    {71, 1},             // G
        {72, 1},   {76, 1},  {79, 1},  {76, 1},                         // C
        {74, 1.5}, {71, .5}, {74, 1},  {kRest, 1},                      // G
    };
    return notes;
}

Pcm background_tune() {
    // Rendered a little longer than the loop; fold_tail carries the ringing end onto the start.
    Pcm pcm = make_pcm(kLoopSeconds + 1.5, 2);

    Voice melody;
    melody.wave = Wave::Triangle;
    melody.envelope = {0.01, 0.25, 0.55, 0.2};
    melody.gain = 0.32;
    melody.pan = 0.15;
    melody.vibrato_hz = 5.5;
    melody.vibrato_semitones = 0.08;
    melody.lowpass_hz = 3200;
    add_melody(pcm, 0, kTempo, tune(), melody, 0.85);

    Voice pluck;
    pluck.wave = Wave::Square;
    pluck.envelope = {0.004, 0.28, 0.0, 0.08};
    pluck.gain = 0.07;
    pluck.pan = -0.35;
    pluck.lowpass_hz = 1800;

    Voice bass;
    bass.wave = Wave::Sine;
    bass.envelope = {0.01, 0.3, 0.5, 0.12};
    bass.gain = 0.4;

    Voice kick;
    kick.envelope = {0.002, 0.12, 0.0, 0.02};
    kick.gain = 0.45;

    Voice hat;
    hat.wave = Wave::Noise;
    hat.envelope = {0.001, 0.035, 0.0, 0.01};
    hat.gain = 0.06;
    hat.pan = 0.3;
    hat.highpass_hz = 7000;

    for (int bar = 0; bar < kBars; ++bar) {
        const Bar& b = progression()[static_cast<std::size_t>(bar)];
        const double t = bar * 4 * kBeat;
        add_tone(pcm, t, kBeat * 0.9, midi_hz(b.bass), bass);
        add_tone(pcm, t + 2 * kBeat, kBeat * 0.9, midi_hz(b.bass + 7), bass);
        for (int beat : {1, 3}) add_chord(pcm, t + beat * kBeat, kBeat * 0.5, b.chord, pluck);
        add_chord(pcm, t + 3.5 * kBeat, kBeat * 0.3, b.chord, pluck);
        for (int beat : {0, 2}) add_sweep(pcm, t + beat * kBeat, 0.12, 140, 48, kick);
        for (int eighth = 0; eighth < 8; ++eighth) {
            hat.noise_seed = static_cast<std::uint32_t>(bar * 8 + eighth + 1);
            hat.gain = eighth % 2 == 0 ? 0.04 : 0.07;
            add_tone(pcm, t + eighth * kBeat / 2, 0.03, 1, hat);
        }
    }
    fold_tail(pcm, kLoopSeconds);
    normalise(pcm, 0.8);
    return pcm;
}

// A bright tick for most buttons.
Pcm click() {
    Pcm pcm = make_pcm(0.16, 1);
    Voice tone;
    tone.envelope = {0.002, 0.09, 0.0, 0.02};
    tone.gain = 0.6;
    add_sweep(pcm, 0, 0.1, 1500, 900, tone);
    tone.gain = 0.15;
    add_sweep(pcm, 0, 0.06, 3000, 1800, tone);
    Voice tap;
    tap.wave = Wave::Noise;
    tap.envelope = {0.001, 0.012, 0.0, 0.005};
    tap.gain = 0.3;
    tap.highpass_hz = 2500;
    add_tone(pcm, 0, 0.012, 1, tap);
    normalise(pcm, 0.85);
    return pcm;
}

// A softer, woodier tock, used by the spa stage's settings corner.
Pcm soft_click() {
    Pcm pcm = make_pcm(0.16, 1);
    Voice tone;
    tone.wave = Wave::Triangle;
    tone.envelope = {0.002, 0.1, 0.0, 0.02};
    tone.gain = 0.6;
    tone.lowpass_hz = 2500;
    add_sweep(pcm, 0, 0.11, 760, 520, tone);
    Voice tap;
    tap.wave = Wave::Noise;
    tap.envelope = {0.001, 0.01, 0.0, 0.004};
    tap.gain = 0.2;
    tap.noise_seed = 7;
    tap.lowpass_hz = 3000;
    add_tone(pcm, 0, 0.01, 1, tap);
    normalise(pcm, 0.8);
    return pcm;
}

// A rising chime, C E G C, with a sparkle on top.
Pcm play_chime() {
    Pcm pcm = make_pcm(1.0, 1);
    Voice bell;
    bell.envelope = {0.004, 0.45, 0.0, 0.05};
    bell.gain = 0.4;
    Voice overtone = bell;
    overtone.gain = 0.12;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        add_tone(pcm, i * 0.08, 0.45, midi_hz(notes[i]), bell);
        add_tone(pcm, i * 0.08, 0.3, 2 * midi_hz(notes[i]), overtone);
    }
    Voice sparkle;
    sparkle.envelope = {0.02, 0.3, 0.0, 0.05};
    sparkle.gain = 0.08;
    sparkle.vibrato_hz = 18;
    sparkle.vibrato_semitones = 0.5;
    add_sweep(pcm, 0.3, 0.3, 2200, 4400, sparkle);
    normalise(pcm, 0.85);
    return pcm;
}

// A round "bloop" for choosing a stage or a wardrobe category.
Pcm pop() {
    Pcm pcm = make_pcm(0.3, 1);
    Voice tone;
    tone.envelope = {0.005, 0.16, 0.0, 0.04};
    tone.gain = 0.6;
    add_sweep(pcm, 0, 0.16, 260, 780, tone);
    tone.gain = 0.2;
    add_sweep(pcm, 0.02, 0.14, 390, 1170, tone);
    normalise(pcm, 0.85);
    return pcm;
}

const AssetRegistrar menu_sounds{
    sound_asset("BG_Sound.mp3", background_tune),
    sound_asset("Button.mp3", click),
    sound_asset("button.mp3", soft_click),
    sound_asset("Play_Btn.mp3", play_chime),
    sound_asset("Bottoms.mp3", pop),
};

}  // namespace
}  // namespace assetgen
