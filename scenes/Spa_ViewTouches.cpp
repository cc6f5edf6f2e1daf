// The spa treatment chain: the touch-began tests in their order, the per-move work
// of each held tool, the releases that finish a step, and the shower routine.
#include "scenes/Spa_View.h"

#include "app/Globals.h"
#include "platform/Audio.h"
#include "platform/Bridge.h"
#include "platform/Director.h"
#include "scenes/MakeUp_View.h"

using namespace engine;

namespace {
// Screen points far outside every screen where released hands wait.
constexpr Vec2 kHandPark{10000, 100000};
constexpr Vec2 kFarHandPark{100000, 110000};
constexpr Vec2 kPadPark{100000, 100000};
constexpr Vec2 kWaterPark{1000000, 100000};
constexpr float kPadRestSeconds = 1.0f;
constexpr float kPadSlideSeconds = 1.0f;
constexpr float kHairFallSeconds = 3.0f;
constexpr float kTweezerFrameSeconds = 0.2f;
constexpr float kTowelBackSeconds = 0.3f;
// Opacity a drop gains for each move with the probe on it. From 0 it climbs in threes to 246,
// which is past kNearlyWet, so the 83rd contact jumps straight to 255.
constexpr int kShowerWetStep = 3;
// Has to divide 255, because Water_Shower_Method waits for an opacity of exactly zero. From 255,
// 85 moves of 3 land on 0 and the 86th ends the wash; a step of 4 would miss zero.
constexpr int kShowerFadeStep = 3;
constexpr int kNearlyWet = 245;
constexpr int kPlucksPerSide = 4;  // a side is done with more contacts than this
}  // namespace

// ---- touch began ---------------------------------------------------------------------

void Spa_View::pickUp(Sprite* tool, Sprite* hand, bool& held, Vec2 at) {
    // The tool is scaled to nothing instead of being moved, so it keeps its place until
    // commonRelease scales it back up. The flag comes in by reference and decides which branch the
    // later moves and the release take.
    tool->setScale(0);
    hand->setPosition(at);
    held = true;
}

// The settings panel sees the touch even while the tools are disabled. After that the first box
// containing the point wins, so where boxes overlap the order of the tests decides which tool is
// taken.
bool Spa_View::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.location;
    settings.touchBegan(p);
    if (!toolsEnabled) return true;

    if (brushTool->boundingBox().containsPoint(p)) {
        // Refills the canvas before the strokes start, so the holes erased for an earlier layer
        // are closed and the new one shows only where this tool has rubbed.
        clearTexture();
        pickUp(brushTool, brushHand, brushHeld, p);
    } else if (showerTool->boundingBox().containsPoint(p)) {
        pickUp(showerTool, showerHand, showerHeld, p);
    } else if (soapTool->boundingBox().containsPoint(p)) {
        clearTexture();
        pickUp(soapTool, soapHand, soapHeld, p);
    } else if (leftCucumber->boundingBox().containsPoint(p)) {
        pickUp(leftCucumber, leftPadHand, leftPadHeld, p);
    } else if (rightCucumber->boundingBox().containsPoint(p)) {
        pickUp(rightCucumber, rightPadHand, rightPadHeld, p);
    } else if (steamerTool->boundingBox().containsPoint(p)) {
        pickUp(steamerTool, steamerHand, steamerHeld, p);
    } else if (tweezerTool->boundingBox().containsPoint(p)) {
        pickUp(tweezerTool, tweezerHand, tweezersHeld, p);
    } else if (hangerTowel->boundingBox().containsPoint(p) && towelReady) {
        // The towel is moved away instead of being scaled down like the other tools, which is why
        // onTouchEnded passes a null tool to commonRelease and puts the towel back by position.
        hangerTowel->setPosition(100000, 10000);
        handHint->setVisible(false);
        towelHeld = true;
        towelHand->setPosition(p);
    } else if (nextButton->boundingBox().containsPoint(p)) {
        nextButton->stopAllActions();
        bounceUniform(nextButton);
        bridge().showFullScreenAd();
        director().replaceScene(MakeUp_View::createScene(), 0.5f);
    }
    return true;
}

// ---- touch moved -----------------------------------------------------------------------

void Spa_View::onTouchMoved(const Touch& touch) {
    const Vec2 p = touch.location;
    if (brushHeld) {
        paintStep(p, brushHand, maskLayer);
    } else if (soapHeld) {
        paintStep(p, soapHand, foamLayer);
    } else if (showerHeld) {
        showerHand->setPosition(p);
        // The probe has to be in place before Water_Shower_Method runs, since that method reads
        // the probe's box and takes no point of its own.
        contactProbe->setPosition(p);
        showerWater->setPosition(p.x, p.y + 100 * SCALE_RATIO_Y);
        // Moves arrive many times per hold, so the flag lets the sound start once. commonRelease
        // clears it for the next hold.
        if (MUSIC == 1 && showerSoundOn == 0) {
            showerSoundOn = 1;
            playSound("Shower.mp3", true);
        }
        Water_Shower_Method();
    } else if (towelHeld) {
        towelMove(p);
    } else if (leftPadHeld) {
        padMove(p, leftPadHand, leftEyeTarget, leftPadHeld, leftPadPlaced, {284, 586}, {10000, 100000});
    } else if (rightPadHeld) {
        padMove(p, rightPadHand, rightEyeTarget, rightPadHeld, rightPadPlaced, {484, 579}, {1000000, 10000});
    } else if (steamerHeld) {
        steamerHand->setPosition(p);
        steamerSmoke->setPosition(p);
    } else if (tweezersHeld) {
        tweezerMove(p);
    }
    logTouchLocation(touch);
}

// Called for each move of the held shower. Drops get wetter only under the probe, but the mask or
// foam fades by one step wherever the shower is, so the length of the movement decides when the
// wash ends.
void Spa_View::Water_Shower_Method() {
    const Rect probe = contactProbe->boundingBox();
    for (int i = 1; i <= kDropsUsed; ++i) {
        Sprite* drop = drops[i];
        if (!drop->boundingBox().intersectsRect(probe)) continue;
        drop->setOpacity(drop->opacity() < kNearlyWet ? drop->opacity() + kShowerWetStep : 255);
    }
    // One layer is washed at a time, and the mask goes first if both are visible. With neither
    // visible only the drops change.
    Sprite* layer = maskLayer->isVisible() ? maskLayer : foamLayer->isVisible() ? foamLayer : nullptr;
    if (!layer) return;
    if (layer->opacity() == 0) {
        layer->setOpacity(0);
        layer->setVisible(false);
        // Opens the towel branch in onTouchBegan and lets the shower leave when it is released.
        towelReady = true;
    } else {
        layer->setOpacity(layer->opacity() - kShowerFadeStep);
    }
}

// Dry means fully transparent, so a drop the shower never wetted counts as dry too.
bool Spa_View::allDropsDry() const {
    for (int i = 1; i <= kDropsUsed; ++i) {
        if (drops[i]->opacity() != 0) return false;
    }
    return true;
}

void Spa_View::towelMove(Vec2 p) {
    towelHand->setPosition(p);
    contactProbe->setPosition(p);
    // This flag works the other way round from the shower's: 1 means the sound may start, and
    // commonRelease sets it back to 1.
    if (MUSIC == 1 && towelSoundReady == 1) {
        towelSoundReady = 0;
        playSound("towel rub.mp3", true);
    }
    const Rect probe = contactProbe->boundingBox();
    for (int i = 1; i <= kDropsUsed; ++i) {
        if (drops[i]->boundingBox().intersectsRect(probe)) drops[i]->setOpacity(0);
    }
    if (allDropsDry()) faceDry = true;
}

// Note the two coordinate systems: rest is in layout units and goes through toScreen, while
// targetPark is used as a raw screen position. Until the pad's box meets the eye target, this only
// makes the pad follow the finger.
void Spa_View::padMove(Vec2 p, Sprite* hand, Sprite* target, bool& held, bool& placed, Vec2 rest,
                       Vec2 targetPark) {
    hand->setPosition(p);
    if (!target->boundingBox().intersectsRect(hand->boundingBox())) return;
    target->setPosition(targetPark);
    // Ending the hold here makes onTouchEnded skip its pad branch, which would otherwise park the
    // pad and bring the cucumber back to the plate.
    held = false;
    placed = true;
    // The pad rests on the eye for a second, then slides off the bottom.
    hand->setPosition(toScreen(rest));
    hand->runAction(act::sequence(act::delay(kPadRestSeconds), act::moveTo(kPadSlideSeconds, toScreen(rest.x, -200))));
    // Whichever pad lands second sends the plate away. Only the last of the three slides carries
    // the callback, so the next step is requested once.
    if (leftPadPlaced && rightPadPlaced) {
        slideTo(plate, -200, 121);
        slideTo(leftCucumber, -200, 141);
        slideTo(rightCucumber, -200, 138, &Spa_View::_Tool_done_Action5);
    }
}

// The probe sits 70 units left of and 10 below the finger. The loop does not stop at the first
// hit, so one move can pluck several hairs, and the counters count contacts, not distinct hairs.
void Spa_View::tweezerMove(Vec2 p) {
    tweezerHand->setPosition(p);
    contactProbe->setPosition(p.x - 70 * SCALE_RATIO_X, p.y - 10 * SCALE_RATIO_Y);
    const Rect probe = contactProbe->boundingBox();
    for (int i = 1; i <= kHairsUsed; ++i) {
        if (leftHairs[i]->boundingBox().intersectsRect(probe)) {
            pluck(leftHairs[i]);
            ++leftPlucks;
        } else if (rightHairs[i]->boundingBox().intersectsRect(probe)) {
            pluck(rightHairs[i]);
            ++rightPlucks;
        }
    }
}

void Spa_View::pluck(Sprite* hair) {
    playSound("Twizzer.mp3");
    tweezerHand->runAction(act::animate({"Use_Tweezer_2.png", "Use_Tweezer_1.png"}, kTweezerFrameSeconds));
    // The hair's x is already a screen coordinate and is kept as it is, so the hair falls straight
    // down; only the layout height of -200 needs scaling.
    hair->runAction(act::moveTo(kHairFallSeconds, {hair->position().x, -200 * SCALE_RATIO_Y}));
}

// ---- touch ended -----------------------------------------------------------------------

void Spa_View::commonRelease(bool& held, Sprite* tool, float toolScale, Sprite* hand, Vec2 handPark) {
    // Every sound flag is reset whichever tool was held, because stopping all effects silences
    // them all and each must be able to start again.
    scrubSoundOn = 0;
    showerSoundOn = 0;
    towelSoundReady = 1;
    audio().stopAllEffects();
    held = false;
    if (tool) tool->setScale(toolScale * SCALE_RATIO_X, toolScale * SCALE_RATIO_Y);
    hand->setPosition(handPark);
}

void Spa_View::onTouchEnded(const Touch&) {
    if (brushHeld) {
        // A single stroke inside the layer is enough to finish this step. The slides start while
        // the tool is still scaled to zero; commonRelease restores its size in the same call, so
        // the player sees it leave.
        if (maskPainted) {
            slideTo(maskTray, -200, 116);
            slideTo(brushTool, -200, 145, &Spa_View::_Tool_done_Action1);
        }
        commonRelease(brushHeld, brushTool, 1, brushHand, kHandPark);
    } else if (soapHeld) {
        if (foamPainted) {
            slideTo(soapStandBack, -200, 126);
            slideTo(soapTool, -200, 139);
            slideTo(soapStandFront, -200, 109, &Spa_View::_Tool_done_Action1);
        }
        commonRelease(soapHeld, soapTool, 0.8f, soapHand, kHandPark);
    } else if (showerHeld) {
        if (towelReady) slideTo(showerTool, -200, 81, &Spa_View::_Tool_done_Action2);
        commonRelease(showerHeld, showerTool, 1, showerHand, kHandPark);
        showerWater->setPosition(kWaterPark);
    } else if (towelHeld) {
        if (faceDry && (maskPainted || foamPainted)) {
            // The towel is back on the hanger by the time this move starts, so it
            // only holds the next tool back for 0.3 s.
            auto next = maskPainted ? &Spa_View::_Tool_done_Action3 : &Spa_View::_Tool_done_Action4;
            // Clearing this makes the next round choose the other follow-up. After the mask round
            // Action3 is chosen; once the foam has been dried, maskPainted is false and Action4 is
            // chosen.
            maskPainted = false;
            towelReady = false;
            hangerTowel->runAction(act::sequence(act::moveTo(kTowelBackSeconds, toScreen(65, 671)),
                                                 act::call([this, next](Node* n) { (this->*next)(n); })));
        }
        commonRelease(towelHeld, nullptr, 1, towelHand, kHandPark);
        hangerTowel->setPosition(toScreen(65, 671));
    } else if (steamerHeld) {
        steamerSmoke->setPosition(10000000, 100000000);
        // Unlike the other tools, the steamer leaves on its first release, whatever it was moved
        // over.
        slideTo(steamerTool, -200, 155, &Spa_View::_Tool_done_Action6);
        commonRelease(steamerHeld, steamerTool, 1, steamerHand, kFarHandPark);
    } else if (tweezersHeld) {
        // Each side needs at least five contacts: 5 and 5 finish the step, while 9 and 4 leave the
        // tweezers in place for another go.
        if (leftPlucks > kPlucksPerSide && rightPlucks > kPlucksPerSide) {
            slideTo(tweezerTool, -200, 106, &Spa_View::_Tool_done_Action7);
        }
        commonRelease(tweezersHeld, tweezerTool, 1, tweezerHand, kFarHandPark);
    } else if (leftPadHeld) {
        // Reached only when the pad is let go before touching its eye, since padMove clears the
        // flag on contact.
        commonRelease(leftPadHeld, leftCucumber, 1, leftPadHand, kPadPark);
    } else if (rightPadHeld) {
        commonRelease(rightPadHeld, rightCucumber, 1, rightPadHand, kPadPark);
    }
}
