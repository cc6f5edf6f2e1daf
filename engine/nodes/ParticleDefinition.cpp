// Particle definition files through libplist: the documented keys, type-checked and
// clamped to their ranges; other keys are ignored.
#include "engine/nodes/ParticleDefinition.h"

#include <plist/plist.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "engine/files/FileRead.h"

namespace engine {
namespace {

// Particle files are about 1.2 KB; anything far larger is not one.
constexpr std::size_t kMaxFileBytes = 64 << 10;
// A definition holds three containers: the root dictionary and two colours' arrays. A file
// with many more is no definition, and one nested thousands deep makes libplist's parser
// slow (or, for a binary list, overflows its stack), so it is refused before libplist sees it.
constexpr std::size_t kMaxContainers = 16;

// The dictionaries and arrays the XML opens, counted in the raw text: every container
// libplist could make starts with one of these tags, so the count bounds the nesting
// whatever comments or strings the text holds.
std::size_t containerTags(const std::string& xml) {
    std::size_t n = 0;
    for (const char* tag : {"<dict", "<array"}) {
        for (std::size_t at = xml.find(tag); at != std::string::npos; at = xml.find(tag, at + 1)) ++n;
    }
    return n;
}

struct PlistFree {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

bool readNumber(plist_t node, double& out) {
    switch (plist_get_node_type(node)) {
        case PLIST_REAL:
            plist_get_real_val(node, &out);
            return std::isfinite(out);
        case PLIST_UINT: {
            uint64_t raw = 0;
            plist_get_uint_val(node, &raw);
            // Negative integers are stored as their two's complement.
            out = static_cast<double>(static_cast<int64_t>(raw));
            return true;
        }
        default:
            return false;
    }
}

class Reader {
public:
    Reader(plist_t root, std::string& error, std::vector<std::string>& clamped)
        : root_(root), error_(error), clamped_(clamped) {}

    // A number within lo to hi; one beyond is brought inside and noted.
    bool number(const char* key, float& out, double lo, double hi) {
        plist_t node = plist_dict_get_item(root_, key);
        if (!node) return true;
        double v = 0;
        if (!readNumber(node, v)) return fail(key, "is not a finite number");
        out = static_cast<float>(within(key, v, lo, hi));
        return true;
    }
    bool colour(const char* key, ColourF& out) {
        plist_t node = plist_dict_get_item(root_, key);
        if (!node) return true;
        if (plist_get_node_type(node) != PLIST_ARRAY || plist_array_get_size(node) != 4) {
            return fail(key, "is not an array of 4 numbers");
        }
        double c[4];
        for (uint32_t i = 0; i < 4; ++i) {
            if (!readNumber(plist_array_get_item(node, i), c[i])) return fail(key, "is not an array of 4 numbers");
        }
        bool outside = false;
        for (double& v : c) {
            outside = outside || v < 0 || v > 1;
            v = std::fmin(1.0, std::fmax(0.0, v));
        }
        if (outside) clamped_.push_back(std::string("key \"") + key + "\" has a part outside 0 to 1; clamped into it");
        out = {float(c[0]), float(c[1]), float(c[2]), float(c[3])};
        return true;
    }
    bool text(const char* key, std::string& out) {
        plist_t node = plist_dict_get_item(root_, key);
        if (!node) return true;
        if (plist_get_node_type(node) != PLIST_STRING) return fail(key, "is not a string");
        uint64_t length = 0;
        const char* value = plist_get_string_ptr(node, &length);
        out.assign(value ? value : "", value ? static_cast<std::size_t>(length) : 0);
        return true;
    }
    bool fail(const char* key, const char* why) {
        error_ = std::string("key \"") + key + "\" " + why;
        return false;
    }
    double within(const char* key, double v, double lo, double hi) {
        if (v >= lo && v <= hi) return v;
        const double kept = v < lo ? lo : hi;
        std::ostringstream note;
        note << "key \"" << key << "\" is " << v << ", outside " << lo << " to " << hi << "; " << kept << " is used";
        clamped_.push_back(note.str());
        return kept;
    }

private:
    plist_t root_;
    std::string& error_;
    std::vector<std::string>& clamped_;
};

}  // namespace

bool readParticleDefinition(const std::string& path, ParticleDefinition& out, std::string& error,
                            std::vector<std::string>& clamped) {
    std::string data;
    return readRegularFile(path, kMaxFileBytes, "particle file", data, error) &&
           parseParticleDefinition(data, out, error, clamped);
}

bool parseParticleDefinition(const std::string& data, ParticleDefinition& out, std::string& error,
                             std::vector<std::string>& clamped) {
    if (data.size() > kMaxFileBytes) {
        error = "is over 64 KiB, too large for a particle file";
        return false;
    }
    if (data.compare(0, 6, "bplist") == 0) {
        error = "is a binary property list; particle files are XML";
        return false;
    }
    if (containerTags(data) > kMaxContainers) {
        error = "holds more than 16 dictionaries and arrays, far more than a particle definition";
        return false;
    }
    plist_t parsed = nullptr;
    // XML only: libplist's binary reader is never reached.
    if (!data.empty()) plist_from_xml(data.data(), static_cast<uint32_t>(data.size()), &parsed);
    const PlistPtr root(parsed);
    if (!root || plist_get_node_type(parsed) != PLIST_DICT) {
        error = "is not a property list with a dictionary at its root";
        return false;
    }

    ParticleDefinition d;
    std::vector<std::string> notes;
    Reader r(parsed, error, notes);
    float maxParticles = static_cast<float>(d.maxParticles);
    if (!r.text(kParticleTextureKey, d.texture) ||
        !r.number(kParticleCountKey, maxParticles, 0, ParticleLimits::kMaxParticles)) {
        return false;
    }
    for (const ParticleKey& key : kParticleKeys) {
        const bool ok =
            key.colour ? r.colour(key.name, d.*key.colour) : r.number(key.name, d.*key.number, key.lo, key.hi);
        if (!ok) return false;
    }

    if (maxParticles != std::floor(maxParticles)) return r.fail(kParticleCountKey, "is not a whole number");
    d.maxParticles = static_cast<int>(maxParticles);
    if (!(d.life > 0)) return r.fail("life", "is not positive");
    for (const ParticleKey& key : kParticleKeys) {
        if (plist_dict_get_item(parsed, key.name)) continue;
        if (key.numberLeftOutAs) d.*key.number = d.*key.numberLeftOutAs;
        if (key.colourLeftOutAs) d.*key.colour = d.*key.colourLeftOutAs;
    }
    out = d;
    clamped = std::move(notes);
    return true;
}

}  // namespace engine
