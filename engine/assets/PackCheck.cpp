// Checking a pack's files against their manifest entries.
#include "engine/assets/PackCheck.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Sha256.h"
#include "engine/files/FileRead.h"

namespace engine {
namespace {

// The fault of one file, or empty when it is whole.
std::string fileFault(const std::string& dir, const PackEntry& entry, PackCheckDepth depth) {
    const std::string path = assetPath(dir, entry.name);
    struct stat info {};
    // stat follows links, so a link to a regular file passes as that file.
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? entry.name + " is missing" : entry.name + " cannot be read: " + std::strerror(errno);
    }
    if (!S_ISREG(info.st_mode)) return entry.name + " is not a regular file";
    // A name-only entry has nothing more to compare; its zero size must not reach the test below.
    if (!entry.described) return {};
    // The size comes before the digest because it needs no reading: a truncated file is reported
    // without loading it, and with the more telling message.
    if (static_cast<std::uint64_t>(info.st_size) != entry.size) {
        return entry.name + " is " + std::to_string(info.st_size) + " bytes, not the " + std::to_string(entry.size) +
               " the manifest lists";
    }
    if (depth == PackCheckDepth::Sizes) return {};
    std::string bytes, why;
    // The file is held in memory whole for hashing, hence the limit. A file above it is reported
    // as a fault even when its size matches the manifest.
    if (!readRegularFile(path, kMaxPackFileBytes, "pack file", bytes, why)) return entry.name + " " + why;
    if (sha256Hex(bytes.data(), bytes.size()) != entry.sha256) {
        return entry.name + " does not match its SHA-256 in the manifest";
    }
    return {};
}

}  // namespace

std::vector<std::string> checkPackFiles(const std::string& dir, const std::vector<PackEntry>& entries,
                                        PackCheckDepth depth) {
    std::vector<std::string> faults;
    // The check carries on after a fault, so one run names every bad file, with at most one line
    // for each entry.
    for (const PackEntry& entry : entries) {
        std::string fault = fileFault(dir, entry, depth);
        if (!fault.empty()) faults.push_back(std::move(fault));
    }
    return faults;
}

bool describePackFile(const std::string& dir, const std::string& name, PackEntry& out, std::string& why) {
    std::string bytes;
    // out is written only after a full read, so a failure leaves it as it was.
    if (!readRegularFile(assetPath(dir, name), kMaxPackFileBytes, "pack file", bytes, why)) return false;
    out.name = name;
    out.described = true;
    // Size and digest are taken from the same bytes, so they agree with each other even if the
    // file changes on disk meanwhile.
    out.size = bytes.size();
    out.sha256 = sha256Hex(bytes.data(), bytes.size());
    return true;
}

}  // namespace engine
