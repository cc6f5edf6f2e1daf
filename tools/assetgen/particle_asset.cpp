// Writes particle definitions as XML property lists through libplist.
#include "particle_asset.h"

#include <plist/plist.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace assetgen {
namespace {

plist_t colour_array(const ParticleColour& c) {
    plist_t array = plist_new_array();
    for (double v : {c.r, c.g, c.b, c.a}) plist_array_append_item(array, plist_new_real(v));
    return array;
}

plist_t definition_dict(const ParticleDef& d) {
    plist_t dict = plist_new_dict();
    const auto real = [dict](const char* key, double v) { plist_dict_set_item(dict, key, plist_new_real(v)); };
    if (!d.texture.empty()) plist_dict_set_item(dict, "texture", plist_new_string(d.texture.c_str()));
    plist_dict_set_item(dict, "maxParticles", plist_new_uint(static_cast<uint64_t>(d.maxParticles)));
    real("emissionRate", d.emissionRate);
    real("duration", d.duration);
    real("life", d.life);
    real("lifeVariance", d.lifeVariance);
    real("speed", d.speed);
    real("speedVariance", d.speedVariance);
    real("angle", d.angle);
    real("angleVariance", d.angleVariance);
    real("gravityX", d.gravityX);
    real("gravityY", d.gravityY);
    real("positionVarianceX", d.positionVarianceX);
    real("positionVarianceY", d.positionVarianceY);
    real("startSize", d.startSize);
    real("startSizeVariance", d.startSizeVariance);
    real("endSize", d.endSize);
    plist_dict_set_item(dict, "startColor", colour_array(d.startColor));
    plist_dict_set_item(dict, "endColor", colour_array(d.endColor));
    real("rotationPerSecond", d.rotationPerSecond);
    return dict;
}

bool write_plist(const std::string& path, const ParticleDef& def, std::string& error) {
    std::unique_ptr<void, decltype(&plist_free)> dict(definition_dict(def), plist_free);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(dict.get(), &xml, &length);
    std::unique_ptr<char, decltype(&plist_to_xml_free)> text(xml, plist_to_xml_free);
    if (!text || length == 0) {
        error = "libplist produced no XML";
        return false;
    }
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file || std::fwrite(text.get(), 1, length, file.get()) != length) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

Asset particle_asset(std::string name, ParticleDef def) {
    AssetWriter write = [def = std::move(def)](const std::string& path, std::string& error) {
        return write_plist(path, def, error);
    };
    return Asset{std::move(name), AssetKind::Particle, std::move(write)};
}

}  // namespace assetgen
