// Particle definitions read once per file by an engine, failures included.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/nodes/ParticleDefinition.h"

namespace engine {

// Definitions read once per file, as images are: a file that failed is remembered, so that
// its fault (or a clamped key's note) is one error line however often an emitter asks.
class ParticleDefinitionCache {
public:
    // The definition of the named file at path, read on first use; null, with one error line
    // the first time, when it cannot be read.
    const ParticleDefinition* get(const std::string& file, const std::string& path);

private:
    std::map<std::string, std::optional<ParticleDefinition>> read_;
};

}  // namespace engine
