// The dress-up star burst ("star_1.plist"): a short golden puff around an item as it lands,
// written as an XML property list with the keys the game's particle emitter reads.
#include "asset_registry.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace assetgen {
namespace {

struct RealKey {
    const char* key;
    double value;
};

struct ColourKey {
    const char* key;
    double rgba[4];
};

std::string real(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

bool write_star_burst(const std::string& path, std::string& error) {
    const int maxParticles = 36;
    const std::vector<RealKey> reals = {
        {"emissionRate", 240},     {"duration", 0.15},        {"life", 0.8},          {"lifeVariance", 0.3},
        {"speed", 170},            {"speedVariance", 70},     {"angle", 90},          {"angleVariance", 180},
        {"gravityX", 0},           {"gravityY", -160},        {"positionVarianceX", 24}, {"positionVarianceY", 24},
        {"startSize", 20},         {"startSizeVariance", 8},  {"endSize", 4},         {"rotationPerSecond", 240},
    };
    const std::vector<ColourKey> colours = {
        {"startColor", {1.0, 0.88, 0.3, 1.0}},
        {"endColor", {1.0, 0.55, 0.85, 0.0}},
    };
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    out << "\t<key>maxParticles</key>\n\t<integer>" << maxParticles << "</integer>\n";
    for (const RealKey& k : reals) out << "\t<key>" << k.key << "</key>\n\t<real>" << real(k.value) << "</real>\n";
    for (const ColourKey& c : colours) {
        out << "\t<key>" << c.key << "</key>\n\t<array>\n";
        for (double v : c.rgba) out << "\t\t<real>" << real(v) << "</real>\n";
        out << "\t</array>\n";
    }
    out << "</dict>\n</plist>\n";
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

const AssetRegistrar dressup_particles{Asset{"star_1.plist", AssetKind::Particle, write_star_burst}};

}  // namespace
}  // namespace assetgen
