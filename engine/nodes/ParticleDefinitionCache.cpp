// Reading each particle file once, and saying once what is wrong with one that fails.
#include "engine/nodes/ParticleDefinitionCache.h"

#include <vector>

#include "engine/diag/LogService.h"

namespace engine {

// Looks a definition up by file name and reads it from path only on the first request, storing an
// empty entry for a failure.
const ParticleDefinition* ParticleDefinitionCache::get(const std::string& file, const std::string& path) {
    if (const auto known = read_.find(file); known != read_.end()) {
        return known->second ? &*known->second : nullptr;
    }
    ParticleDefinition def;
    std::string error;
    std::vector<std::string> clamped;
    if (!readParticleDefinition(path, def, error, clamped)) {
        logAssetError("particle file \"%s\" %s; the emitter stays empty", file.c_str(), error.c_str());
        read_.emplace(file, std::nullopt);
        return nullptr;
    }
    for (const std::string& note : clamped) logAssetError("particle file \"%s\" %s", file.c_str(), note.c_str());
    // Map entries stay put as others are added and none are erased, so the pointer lasts as long
    // as the cache.
    return &*read_.emplace(file, def).first->second;
}

}  // namespace engine
