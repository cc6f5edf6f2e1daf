// The spa face snapshot: filling the canvas with the scene sprites at z 0, and the
// alpha-only erase under the eraser that lets the mask or the foam show through.
#include "scenes/Spa_View.h"

#include "app/Globals.h"
#include "platform/Director.h"

using namespace engine;

void Spa_View::clearTexture() {
    director().purgeUnusedTextures();
    canvas->clear({0, 0, 0, 255});
    canvas->begin();
    for (Sprite* sprite : {background, chair, leftEyeWhite, rightEyeWhite, leftEyelance, rightEyelance, character}) {
        canvas->draw(*sprite);
    }
    canvas->end();
}

void Spa_View::drawTexture() {
    director().purgeUnusedTextures();
    director().flushDrawing();
    if (soapHeld) {
        foamLayer->setLocalZOrder(2);
        foamPainted = true;
    }
    if (brushHeld) {
        maskLayer->setLocalZOrder(2);
        maskPainted = true;
    }
    // The eraser's zero / zero blend with only alpha written clears the canvas's
    // alpha inside its rectangle and leaves the colour as it was.
    canvas->begin();
    canvas->setColorMask(false, false, false, true);
    canvas->draw(*eraser);
    canvas->setColorMask(true, true, true, true);
    canvas->end();
}

void Spa_View::paintStep(Vec2 at, Sprite* hand, Sprite* layer) {
    hand->setPosition(at);
    layer->setVisible(true);
    layer->setOpacity(255);
    if (!layer->boundingBox().containsPoint(at)) return;
    if (MUSIC == 1 && scrubSoundOn == 0) {
        scrubSoundOn = 1;
        playSound("Scrubber.mp3", true);
    }
    eraser->setPosition(at.x, at.y + 50 * SCALE_RATIO_Y);
    drawTexture();
}
