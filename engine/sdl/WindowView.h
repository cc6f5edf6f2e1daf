// The desktop window and its renderer.
#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderView.h"

namespace engine {

// A window of the visible size (scaled down to fit a smaller display). With
// drawInSoftware frames are drawn in software and
// SDL's software renderer shows them; otherwise SDL's GPU renderer draws them where
// there is one, and its software renderer otherwise. Needs SDL video.
std::unique_ptr<RenderView> makeWindowView(const std::string& title, Size size, bool drawInSoftware = false);

}  // namespace engine
