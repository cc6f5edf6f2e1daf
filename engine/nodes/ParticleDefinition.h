// Reading a particle definition file (its keys are listed in platform/ParticleEmitter.h).
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/ParticleFormat.h"

namespace engine {

// Reads a definition from an XML property list (a regular file of at most 64 KiB). False,
// with the reason in error, when the file is missing, is no XML property list, holds more
// than 16 dictionaries and arrays, or holds a key of the wrong type, a life that is not
// positive or a fractional maxParticles. A number outside its
// range is brought to the nearest end of it, with a note for each such key in clamped.
bool readParticleDefinition(const std::string& path, ParticleDefinition& out, std::string& error,
                            std::vector<std::string>& clamped);
// The same for a file's contents.
bool parseParticleDefinition(const std::string& data, ParticleDefinition& out, std::string& error,
                             std::vector<std::string>& clamped);

}  // namespace engine
