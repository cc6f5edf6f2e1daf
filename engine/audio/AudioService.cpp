// Audio requests: traced, then played by the device.
#include "engine/audio/AudioService.h"

#include <algorithm>
#include <set>

#include "engine/assets/AssetPath.h"
#include "engine/audio/SoundDecodeCheck.h"
#include "engine/diag/LogService.h"
#include "engine/diag/Trace.h"

namespace engine {
namespace {

// Passes audio requests on in two steps: AudioService writes each one to the trace, then calls the
// device it owns. The trace therefore reads the same whether the device sounds or is the silent
// one defined here, which only tries to decode the files it is given. Traces carry the file name
// as the game gave it, while the device gets the path inside the asset folder. The device is used
// without a null test, so one must be passed to the constructor.
class SilentAudioDevice : public AudioDevice {
public:
    void playMusic(const std::string& p, bool) override { check(p, true); }
    void setMusicVolume(float) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void playEffect(const std::string& p, bool, float, float, float) override { check(p, false); }
    void stopAllEffects() override {}
    void pauseEffects() override {}
    void resumeEffects() override {}

private:
    // Each file is decoded on its first use, as the window's mixer would, and a broken
    // one reported once.
    void check(const std::string& p, bool music) {
        // The path is remembered before decoding, so a broken file is logged once however often it
        // is asked for, even if it comes first as music and later as an effect.
        if (!known_.insert(p).second) return;
        std::string why;
        if (!decoder_.decodes(p, music, why))
            logAssetError("sound \"%s\" could not be loaded: %s", p.c_str(), why.c_str());
    }
    std::set<std::string> known_;
    SoundDecodeCheck decoder_;
};

}  // namespace

std::unique_ptr<AudioDevice> makeSilentAudioDevice() { return std::make_unique<SilentAudioDevice>(); }

AudioService::AudioService(std::string assetDir, Trace& trace, std::unique_ptr<AudioDevice> device)
    : assetDir_(std::move(assetDir)), trace_(trace), device_(std::move(device)) {}

AudioService::~AudioService() = default;

std::string AudioService::path(const std::string& file) const { return assetPath(assetDir_, file); }

void AudioService::playBackgroundMusic(const std::string& file, bool loop) {
    trace_.emit("music", {{"op", "play"}, {"file", file}, {"loop", loop}});
    device_->playMusic(path(file), loop);
}

void AudioService::setBackgroundMusicVolume(float volume) {
    // Out-of-range volumes are pulled in before anything else sees them: 1.5 is stored, traced and
    // sent to the device as 1.0.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    trace_.emit("music", {{"op", "volume"}, {"value", volume_}});
    device_->setMusicVolume(volume_);
}

void AudioService::pauseBackgroundMusic() {
    trace_.emit("music", {{"op", "pause"}});
    device_->pauseMusic();
}

void AudioService::resumeBackgroundMusic() {
    trace_.emit("music", {{"op", "resume"}});
    device_->resumeMusic();
}

unsigned AudioService::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Pitch, pan and gain reach the device but are not traced, so two plays differing only in
    // those leave the same event.
    trace_.emit("effect", {{"file", file}, {"loop", loop}});
    device_->playEffect(path(file), loop, pitch, pan, gain);
    // Numbers start at 1 and count requests; the device reports nothing back, so a number does not
    // show that a sound was heard.
    return ++nextEffect_;
}

// The numbering is not reset, so effects played afterwards continue the count.
void AudioService::stopAllEffects() {
    trace_.emit("effects_stop");
    device_->stopAllEffects();
}

void AudioService::pauseAllEffects() {
    trace_.emit("effects_pause");
    device_->pauseEffects();
}

void AudioService::resumeAllEffects() {
    trace_.emit("effects_resume");
    device_->resumeEffects();
}

}  // namespace engine
