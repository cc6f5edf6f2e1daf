// Particle assets: an emitter definition written as an XML property list (.plist) with the
// keys the game's particle emitter reads, from the definition and key table the reader uses.
#pragma once

#include "asset_registry.h"

#include <string>

#include "engine/nodes/ParticleFormat.h"

namespace assetgen {

Asset particle_asset(std::string name, engine::ParticleDefinition def);

}  // namespace assetgen
