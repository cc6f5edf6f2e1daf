// Writes the generated seeds of the image and sound fuzzers into FOLDER/image and
// FOLDER/sound: small PNGs of every colour type, of low and high depths, with a palette and
// transparency, interlaced, and with their data cut into several chunks, rows filtered every
// way; short MP3s of each MPEG version, mono and stereo, at a constant and a variable bit
// rate (with its Xing frame), with and without an ID3v2 tag.
#include <lame/lame.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "png_chunks.h"

namespace {

struct Seed {
    const char* name;
    fuzz::PngHeader header;
    std::size_t dataChunks;
    bool palette;
    std::vector<std::uint8_t> transparency;  // tRNS data, none when empty
    bool ancillary;                          // gAMA, sRGB, bKGD, sBIT, pHYs and tEXt
};

// Filtered rows with a pattern of values and each row's filter type in turn (0 to 4).
std::vector<std::uint8_t> imageData(const fuzz::PngHeader& h) {
    std::vector<std::uint8_t> raw;
    std::size_t row = 0;
    for (std::size_t length : fuzz::rowSizes(h)) {
        raw.push_back(static_cast<std::uint8_t>(row % 5));
        for (std::size_t i = 1; i < length; ++i) raw.push_back(static_cast<std::uint8_t>(i * 37 + row * 11));
        ++row;
    }
    return raw;
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

void writePng(const std::string& folder, const Seed& s) {
    std::vector<fuzz::PngChunk> chunks{fuzz::headerChunk(s.header)};
    if (s.ancillary) {
        chunks.push_back({"gAMA", {0, 0, 0xb1, 0x8f}});
        chunks.push_back({"sRGB", {0}});
        static const std::size_t kSignificantBits[7] = {1, 0, 3, 3, 2, 0, 4};
        chunks.push_back({"sBIT", std::vector<std::uint8_t>(kSignificantBits[s.header.colorType], 5)});
        chunks.push_back({"pHYs", {0, 0, 0x0b, 0x13, 0, 0, 0x0b, 0x13, 1}});
        chunks.push_back({"tEXt", {'T', 'i', 't', 'l', 'e', 0, 's', 'e', 'e', 'd'}});
    }
    if (s.palette) {
        std::vector<std::uint8_t> plte;
        for (int i = 0; i < 16; ++i)
            plte.insert(plte.end(), {std::uint8_t(i * 16), std::uint8_t(255 - i * 9), std::uint8_t(i * 5)});
        chunks.push_back({"PLTE", plte});
    }
    if (s.ancillary) {
        static const std::size_t kBackground[7] = {2, 0, 6, 1, 2, 0, 6};
        chunks.push_back({"bKGD", std::vector<std::uint8_t>(kBackground[s.header.colorType], 0)});
    }
    if (!s.transparency.empty()) chunks.push_back({"tRNS", s.transparency});
    for (fuzz::PngChunk& c : fuzz::imageDataChunks(imageData(s.header), 6, s.dataChunks))
        chunks.push_back(std::move(c));
    chunks.push_back({"IEND", {}});
    writeFile(folder + "/" + s.name + ".png", fuzz::writePng(chunks));
}

struct Sound {
    const char* name;
    int sampleRate;
    MPEG_mode mode;
    int kbps;  // 0 for a variable bit rate
    bool tag;
};

// A tenth of a second of a falling tone, encoded by LAME as the sound asks.
void writeMp3(const std::string& folder, const Sound& s) {
    lame_global_flags* lame = lame_init();
    const int channels = s.mode == MONO ? 1 : 2;
    lame_set_in_samplerate(lame, s.sampleRate);
    lame_set_out_samplerate(lame, s.sampleRate);
    lame_set_num_channels(lame, channels);
    lame_set_mode(lame, s.mode);
    if (s.kbps > 0) {
        lame_set_brate(lame, s.kbps);
    } else {
        lame_set_VBR(lame, vbr_default);
        lame_set_VBR_quality(lame, 4);
    }
    lame_set_bWriteVbrTag(lame, s.kbps == 0);
    if (s.tag) {
        id3tag_init(lame);
        id3tag_add_v2(lame);
        id3tag_set_title(lame, "seed");
    }
    if (lame_init_params(lame) < 0) {
        std::fprintf(stderr, "LAME takes no %s\n", s.name);
        std::exit(1);
    }
    const int frames = s.sampleRate / 10;
    std::vector<short> pcm(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            pcm[static_cast<std::size_t>(i * channels + c)] =
                static_cast<short>(9000 * std::sin(i * (0.2 - i * 1e-5) + c));
        }
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(frames) * 2 + 16384);
    int n = lame_encode_buffer_interleaved(lame, pcm.data(), frames, out.data(), static_cast<int>(out.size()));
    if (n >= 0) {
        const int flushed = lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
        n = flushed < 0 ? flushed : n + flushed;
    }
    if (n < 0) {
        std::fprintf(stderr, "LAME failed on %s\n", s.name);
        std::exit(1);
    }
    out.resize(static_cast<std::size_t>(n));
    if (s.kbps == 0) {
        // The Xing frame, written as a placeholder first, now with the stream's figures; it
        // follows the tag.
        std::uint8_t tag[1024];
        const std::size_t tagLength = s.tag ? lame_get_id3v2_tag(lame, tag, sizeof tag) : 0;
        std::uint8_t xing[2880];
        const std::size_t xingLength = lame_get_lametag_frame(lame, xing, sizeof xing);
        if (tagLength + xingLength <= out.size()) std::copy(xing, xing + xingLength, out.begin() + tagLength);
    }
    lame_close(lame);
    writeFile(folder + "/" + s.name + ".mp3", out);
}

std::string folderIn(const std::string& parent, const char* name) {
    const std::string path = parent + "/" + name;
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const Seed seeds[] = {
        {"palette_trns", {13, 9, 8, 3, 0}, 1, true, {0, 128, 255, 7}, false},
        {"palette_4bit_interlaced", {17, 11, 4, 3, 1}, 1, true, {64}, false},
        {"palette_1bit", {21, 5, 1, 3, 0}, 1, true, {}, false},
        {"grey_8bit_ancillary", {12, 10, 8, 0, 0}, 1, false, {0, 40}, true},
        {"grey_2bit", {19, 7, 2, 0, 0}, 1, false, {}, false},
        {"grey_16bit_trns", {9, 8, 16, 0, 0}, 1, false, {0x12, 0x34}, false},
        {"grey_alpha_16bit", {7, 7, 16, 4, 0}, 1, false, {}, false},
        {"grey_alpha_8bit_interlaced", {15, 13, 8, 4, 1}, 2, false, {}, false},
        {"rgb_8bit_trns_multi_idat", {16, 16, 8, 2, 0}, 5, false, {0, 1, 0, 2, 0, 3}, true},
        {"rgb_16bit_interlaced", {10, 9, 16, 2, 1}, 3, false, {}, false},
        {"rgba_16bit", {8, 6, 16, 6, 0}, 1, false, {}, false},
        {"rgba_8bit_interlaced_multi_idat", {23, 19, 8, 6, 1}, 7, false, {}, true},
    };
    const std::string images = folderIn(argv[1], "image");
    for (const Seed& s : seeds) writePng(images, s);
    const Sound sounds[] = {
        {"mpeg1_stereo_cbr_tag", 44100, JOINT_STEREO, 128, true},
        {"mpeg1_48k_stereo_cbr", 48000, STEREO, 96, false},
        {"mpeg2_mono_vbr", 22050, MONO, 0, false},
        {"mpeg2_16k_stereo_vbr_tag", 16000, JOINT_STEREO, 0, true},
        {"mpeg25_mono_cbr", 8000, MONO, 16, false},
        {"mpeg25_12k_stereo_cbr", 12000, STEREO, 32, true},
    };
    const std::string sound = folderIn(argv[1], "sound");
    for (const Sound& s : sounds) writeMp3(sound, s);
    return 0;
}
