// The share card: the running scene as the design screen shows it, without its chrome (the
// buttons), framed by the poster with the game's name.
#pragma once

#include "engine/bridge/ShareCardLayout.h"
#include "engine/render/Picture.h"
#include "platform/Geometry.h"

namespace engine {

class Node;
class Renderer;
class TextureCache;

// Draws the card of a scene laid out for a screen of visibleSize points: the scene is mapped
// back to the design space (which undoes the ratios' stretch on screens that are not
// 3 : 4) and drawn into the card's look rectangle, its chrome left out; the frame goes over
// it. A frame that cannot be loaded leaves the look on a white card (the texture cache has
// logged why). Empty when the picture cannot be drawn.
Picture drawShareCard(Renderer& renderer, TextureCache& textures, Node& scene, Size visibleSize);

}  // namespace engine
