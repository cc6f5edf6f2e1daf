// Writes particle definitions as XML property lists through libplist.
#include "particle_asset.h"

#include <plist/plist.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace assetgen {
namespace {

// A real holding the shortest decimal that reads back as v: 0.7f is written 0.7, not
// 0.699999988079071.
plist_t real(float v) {
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text - 1, v);
    *end.ptr = '\0';
    return plist_new_real(std::strtod(text, nullptr));
}

plist_t colour_array(const engine::ColourF& c) {
    plist_t array = plist_new_array();
    for (float v : {c.r, c.g, c.b, c.a}) plist_array_append_item(array, real(v));
    return array;
}

plist_t definition_dict(const engine::ParticleDefinition& d) {
    plist_t dict = plist_new_dict();
    if (!d.texture.empty()) plist_dict_set_item(dict, engine::kParticleTextureKey, plist_new_string(d.texture.c_str()));
    plist_dict_set_item(dict, engine::kParticleCountKey, plist_new_uint(static_cast<uint64_t>(d.maxParticles)));
    for (const engine::ParticleKey& key : engine::kParticleKeys) {
        if (key.colour) {
            plist_dict_set_item(dict, key.name, colour_array(d.*key.colour));
            continue;
        }
        // A negative rate is the one derived from maxParticles and life, which a file asks
        // for by leaving the key out (written, it would be clamped to 0).
        if (key.number == &engine::ParticleDefinition::emissionRate && d.emissionRate < 0) continue;
        plist_dict_set_item(dict, key.name, real(d.*key.number));
    }
    return dict;
}

bool write_plist(const std::string& path, const engine::ParticleDefinition& def, std::string& error) {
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

Asset particle_asset(std::string name, engine::ParticleDefinition def) {
    AssetWriter write = [def = std::move(def)](const std::string& path, std::string& error) {
        return write_plist(path, def, error);
    };
    return Asset{std::move(name), AssetKind::Particle, std::move(write)};
}

}  // namespace assetgen
