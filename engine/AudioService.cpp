// Audio requests: traced, then played by the device.
#include "engine/AudioService.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/AssetPath.h"
#include "engine/Trace.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Each request is written to the trace first and then handed to the one device the service owns,
// so what is traced does not depend on which device plays it. File names become asset paths only
// on the way to the device; the trace keeps the name the caller gave. The silent device plays
// nothing but still tries to open each distinct path once, so a missing sound is logged even
// without sound output.
class SilentAudioDevice : public AudioDevice {
public:
    void playMusic(const std::string& p, bool) override { check(p); }
    void setMusicVolume(float) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void playEffect(const std::string& p, bool, float, float, float) override { check(p); }
    void stopAllEffects() override {}
    void pauseEffects() override {}
    void resumeEffects() override {}

private:
    void check(const std::string& p) {
        if (known_.count(p)) return;
        // The path is remembered before it is tried, so a missing file is logged on its first
        // request and not on later ones.
        known_.insert(p);
        if (!std::ifstream(p, std::ios::binary)) logError("sound \"%s\" could not be loaded", p.c_str());
    }
    std::set<std::string> known_;
};

}  // namespace

std::unique_ptr<AudioDevice> makeSilentAudioDevice() { return std::make_unique<SilentAudioDevice>(); }

// Requests use the device without a null check, so one has to be passed; Engine falls back on the
// silent device when its options hold none.
AudioService::AudioService(std::string assetDir, Trace& trace, std::unique_ptr<AudioDevice> device)
    : assetDir_(std::move(assetDir)), trace_(trace), device_(std::move(device)) {}

AudioService::~AudioService() = default;

std::string AudioService::path(const std::string& file) const { return assetPath(assetDir_, file); }

void AudioService::playBackgroundMusic(const std::string& file, bool loop) {
    trace_.emit("music", {{"op", "play"}, {"file", file}, {"loop", loop}});
    device_->playMusic(path(file), loop);
}

void AudioService::setBackgroundMusicVolume(float volume) {
    // A volume of 1.5 becomes 1 and -0.2 becomes 0; the trace and the device both get the clamped
    // value.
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
    // Pitch, pan and gain reach the device but not the trace, so plays that differ only in them
    // look alike there.
    trace_.emit("effect", {{"file", file}, {"loop", loop}});
    device_->playEffect(path(file), loop, pitch, pan, gain);
    // The number comes from this service's own counter, goes up even when the file is missing, and
    // is not passed to the device.
    return ++nextEffect_;
}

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
