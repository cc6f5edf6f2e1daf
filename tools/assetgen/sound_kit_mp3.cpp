// MP3 encoding of synthesised sound through libmp3lame.
#include "sound_kit.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace assetgen {
namespace {

// A mono effect keeps its sound at three quarters of the music's rate: the music's two
// channels share their 128 kbps.
constexpr int kMonoKbps = 96;
constexpr int kStereoKbps = 128;

using LamePtr = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

LamePtr open_encoder(int channels) {
    LamePtr lame(lame_init(), lame_close);
    if (!lame) return lame;
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), channels);
    lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), channels == 1 ? kMonoKbps : kStereoKbps);
    lame_set_quality(lame.get(), 5);
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) lame.reset();
    return lame;
}

}  // namespace

bool write_mp3(const Pcm& pcm, const std::string& path, std::string& error) {
    if (pcm.channels != 1 && pcm.channels != 2) {
        error = "MP3 needs one or two channels";
        return false;
    }
    LamePtr lame = open_encoder(pcm.channels);
    if (!lame) {
        error = "cannot set up the MP3 encoder";
        return false;
    }
    // Mixed samples can exceed full scale, and `pcm` is const, so the clamping goes into a copy.
    std::vector<float> clipped(pcm.samples.size());
    std::transform(pcm.samples.begin(), pcm.samples.end(), clipped.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    // Counts samples per channel, which is what both encode calls expect, not the total number of
    // floats.
    const int frames = static_cast<int>(pcm.frames());
    // The encoder's documented worst case (1.25 bytes a frame + 7200), and as much again for the flush.
    std::vector<unsigned char> mp3(static_cast<std::size_t>(frames) * 5 / 4 + 2 * 7200);
    const int capacity = static_cast<int>(mp3.size());
    // The interleaved call reads two floats a frame, so mono uses the two-buffer call with the
    // same data for both sides.
    int written =
        pcm.channels == 1
            ? lame_encode_buffer_ieee_float(lame.get(), clipped.data(), clipped.data(), frames, mp3.data(), capacity)
            : lame_encode_buffer_interleaved_ieee_float(lame.get(), clipped.data(), frames, mp3.data(), capacity);
    if (written < 0) {
        error = "MP3 encoding failed (" + std::to_string(written) + ")";
        return false;
    }
    // The encoder still holds samples from the last frames; flushing pads and appends them after
    // the bytes already written, within the remaining capacity.
    const int flushed = lame_encode_flush(lame.get(), mp3.data() + written, capacity - written);
    if (flushed < 0) {
        error = "MP3 flush failed (" + std::to_string(flushed) + ")";
        return false;
    }
    written += flushed;
    // The first frame was reserved for the tag; fill it in now that the length is known.
    unsigned char tag[2880];
    const std::size_t tag_size = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    // The tag overwrites the reserved frame in place, so `written` does not change. A size of 0
    // means there is no tag to copy.
    if (tag_size > 0 && tag_size <= static_cast<std::size_t>(written)) std::copy(tag, tag + tag_size, mp3.begin());

    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file != nullptr;
    if (ok) {
        ok = std::fwrite(mp3.data(), 1, static_cast<std::size_t>(written), file) == static_cast<std::size_t>(written);
        // fclose stands first so that it runs even after a short write. Its result counts because
        // buffered data may only reach the disk, and fail, at this point.
        ok = std::fclose(file) == 0 && ok;
    }
    if (!ok) error = "cannot write " + path;
    return ok;
}

}  // namespace assetgen
