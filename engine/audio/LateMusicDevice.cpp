// The file is looked for at each request and each retry; nothing else waits.
#include "engine/audio/LateMusicDevice.h"

#include <sys/stat.h>

namespace engine {
namespace {

// Holds back a music request whose file is not on disk as a regular file, and plays it from
// retry(), which the owner has to call. One request at most waits, and a newer one replaces it.
bool fileIsHere(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void LateMusicDevice::playMusic(const std::string& path, bool loop) {
    waitingPath_.clear();
    if (!fileIsHere(path)) {
        waitingPath_ = path;
        waitingLoop_ = loop;
        return;
    }
    device_->playMusic(path, loop);
    // A pause made while the music was waiting came before it started, so it is repeated after the
    // start.
    if (paused_) device_->pauseMusic();
}

void LateMusicDevice::pauseMusic() {
    paused_ = true;
    device_->pauseMusic();
}

void LateMusicDevice::resumeMusic() {
    paused_ = false;
    device_->resumeMusic();
}

void LateMusicDevice::retry() {
    if (waitingPath_.empty() || !fileIsHere(waitingPath_)) return;
    // The copy is needed: playMusic takes its path by reference and clears waitingPath_ first,
    // which would empty its own argument.
    const std::string path = waitingPath_;
    playMusic(path, waitingLoop_);
}

}  // namespace engine
