// A PNG file as a list of chunks, for the image fuzzer's mutator and its seed maker: read,
// written back with every length and checksum right, and the size of the image data a
// header asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct PngChunk {
    std::string type;  // four letters
    std::vector<std::uint8_t> data;
};

struct PngHeader {
    std::uint32_t width = 0, height = 0;
    std::uint8_t depth = 8, colorType = 6, interlace = 0;
};

// The chunks of a PNG file, or false when it has no signature or a chunk runs past its end.
// Checksums are not looked at.
bool readPng(const std::uint8_t* data, std::size_t size, std::vector<PngChunk>& chunks);
// The file: signature, then each chunk with its length and checksum.
std::vector<std::uint8_t> writePng(const std::vector<PngChunk>& chunks);

PngChunk headerChunk(const PngHeader& h);
// The header in an IHDR chunk's data; false when it is not 13 bytes.
bool parseHeader(const PngChunk& c, PngHeader& h);
// Bytes of the filtered rows (a filter byte before each row, every interlace pass) the
// header asks for, or 0 when its colour type and depth do not go together or a side is
// over 2^20.
std::size_t imageDataSize(const PngHeader& h);
// The length of each of those rows, filter byte included, in the order they are stored.
std::vector<std::size_t> rowSizes(const PngHeader& h);

// The zlib stream that every IDAT chunk together holds, inflated; false when it does not
// inflate or would exceed limit bytes.
bool inflateImageData(const std::vector<PngChunk>& chunks, std::size_t limit, std::vector<std::uint8_t>& raw);
// Deflated raw bytes, cut into `parts` IDAT chunks (as evenly as may be).
std::vector<PngChunk> imageDataChunks(const std::vector<std::uint8_t>& raw, int level, std::size_t parts);

}  // namespace fuzz
