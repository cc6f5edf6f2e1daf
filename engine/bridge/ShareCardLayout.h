// Where things lie on the share card, for the engine that composes it and the asset
// generator that draws its frame (constants only).
#pragma once

namespace engine {

// The card in pixels, 3 : 4 like the design screen, and where the look lies on it (pixels
// from the top left): the design screen at one pixel a unit, 768 x 1024. The frame image
// covers the whole card and leaves that rectangle open.
inline constexpr int kShareCardWidth = 960;
inline constexpr int kShareCardHeight = 1280;
inline constexpr int kShareCardLookLeft = 96;
inline constexpr int kShareCardLookTop = 184;
inline constexpr int kShareCardLookWidth = 768;
inline constexpr int kShareCardLookHeight = 1024;
// The frame's image in the asset pack (the name the share request gives).
inline constexpr const char* kShareCardFrame = "poster.png";

}  // namespace engine
