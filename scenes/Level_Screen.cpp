// Stage selection: paging table, the 1.2 s paging lock, stage icons and home, and the wait
// for a stage's files.
#include "scenes/Level_Screen.h"

#include "app/Globals.h"
#include "platform/Bridge.h"
#include "platform/Director.h"
#include "platform/StageFiles.h"
#include "scenes/DressUp_View.h"
#include "scenes/HelloWorld.h"
#include "scenes/MakeUp_View.h"
#include "scenes/Spa_View.h"
#include "scenes/Surgery_View.h"

using namespace engine;

namespace {
// Pages through four stage icons and opens the one tapped. The page number and the icons' places
// change together in turnPage, behind a lock that keeps a second turn from starting during the
// first. A tapped stage whose files are ready replaces the scene at once; otherwise the tap is
// stored in three waiting fields and a timer looks again until the files are in. Paging, home or
// another tap on a stage ends that wait through stopWaiting, so one stage at most is waited for.
constexpr int kLastPage = 3;
constexpr float kIconY = 512;
constexpr float kCentreX = 384;
constexpr float kLeftParkX = -384;
constexpr float kRightParkX = 1200;
constexpr float kTurnSeconds = 1.0f;
// Longer than the turn's 1.0 s, so both icons have arrived 0.2 s before the arrows answer again.
constexpr float kPagingLockSeconds = 1.2f;
// How often a waiting stage looks for its files, and its icon's swell while it waits.
constexpr float kFilesCheckSeconds = 0.1f;
constexpr double kWaitSwell = 1.05;
constexpr float kWaitSwellSeconds = 0.5f;
}  // namespace

std::unique_ptr<Scene> Level_Screen::createScene() { return createSceneOf<Level_Screen>("Level_Screen"); }

std::unique_ptr<Level_Screen> Level_Screen::create() { return createLayer<Level_Screen>(); }

bool Level_Screen::init() {
    if (!Layer::init()) return false;
    bridge().showFullScreenAd();
    touchLocked = false;
    page = 0;
    readVisibleSize();

    background = addSprite("background", "Level_BG.png", Placement::Background);
    levelNextButton = addSprite("levelNextButton", "Level_Next_btn.png", Placement::Ratios, 700, 477);
    levelPreviousButton = addSprite("levelPreviousButton", "Level_Previous_btn.png", Placement::Ratios, 59, 477);
    // These places must agree with page 0: the first icon in the centre and the later ones parked
    // on the right, from where turnPage brings them in.
    surgeryIcon = addSprite("surgeryIcon", "Level_Surgery.png", Placement::Ratios, kCentreX, kIconY);
    spaIcon = addSprite("spaIcon", "Level_Spa.png", Placement::Ratios, kRightParkX, kIconY);
    makeupIcon = addSprite("makeupIcon", "Level_Makeup.png", Placement::Ratios, kRightParkX, kIconY);
    dressupIcon = addSprite("dressupIcon", "Level_dressup.png", Placement::Ratios, kRightParkX, kIconY);
    homeButton = addSprite("homeButton", "Main_Home.png", Placement::Uniform, 61, 851);

    listenForTouches();
    return true;
}

void Level_Screen::touch_Enable(float) { touchLocked = false; }

// The array's order is the paging order, and kLastPage must stay its last index. p is not checked
// here; turnPage tests the range before it asks.
Sprite* Level_Screen::iconOfPage(int p) const {
    Sprite* const icons[] = {surgeryIcon, spaIcon, makeupIcon, dressupIcon};
    return icons[p];
}

void Level_Screen::turnPage(int direction) {
    // From page 0, direction 1 sends the surgery icon to x -384, brings the spa icon from 1200 to
    // 384 and sets page to 1. At either end the method returns and nothing moves.
    const int next = page + direction;
    if (next < 0 || next > kLastPage) return;
    // Forward, the leaving icon goes off the left edge; back, off the right edge.
    const float leaveX = direction > 0 ? kLeftParkX : kRightParkX;
    iconOfPage(page)->runAction(act::backOut(act::moveTo(kTurnSeconds, toScreen(leaveX, kIconY))));
    iconOfPage(next)->runAction(act::backIn(act::moveTo(kTurnSeconds, toScreen(kCentreX, kIconY))));
    page = next;
}

void Level_Screen::openStage(Sprite* icon, const char* stageClass, std::unique_ptr<Scene> (*createStage)()) {
    playSound("Bottoms.mp3");
    // Ends an earlier wait first, also one for this same icon, so that neither its swell nor its
    // timer runs on beside the new ones.
    stopWaiting();
    bounceRatios(icon);
    if (stageFiles().ready(stageClass)) {
        director().replaceScene(createStage(), 0.5f);
        return;
    }
    // The tap is kept: the stage opens as soon as its files are in.
    waitingIcon = icon;
    // Only the pointer is kept, so stageClass must outlive the wait; the callers pass string
    // literals.
    waitingClass = stageClass;
    waitingStage = createStage;
    stageFiles().awaiting(stageClass);
    // After the tap's bounce (0.3 s), the icon swells and settles until the stage opens.
    icon->runAction(
        act::sequence(act::delay(0.3f), act::repeatForever(pulseAction(SCALE_RATIO_X, SCALE_RATIO_Y, kWaitSwell,
                                                                       kWaitSwellSeconds, kWaitSwellSeconds))));
    scheduleOnce([this](float dt) { stage_Files_Check(dt); }, kFilesCheckSeconds, "stage_Files_Check");
}

void Level_Screen::stage_Files_Check(float) {
    if (!waitingIcon) return;
    if (!stageFiles().ready(waitingClass)) {
        scheduleOnce([this](float dt) { stage_Files_Check(dt); }, kFilesCheckSeconds, "stage_Files_Check");
        return;
    }
    // Copied first, because stopWaiting sets waitingStage to null.
    auto createStage = waitingStage;
    stopWaiting();
    director().replaceScene(createStage(), 0.5f);
}

void Level_Screen::stopWaiting() {
    if (!waitingIcon) return;
    waitingIcon->stopAllActions();
    // The stop can catch the icon in mid-swell, so its resting scale is put back.
    waitingIcon->setScale(SCALE_RATIO_X, SCALE_RATIO_Y);
    waitingIcon = nullptr;
    waitingClass = nullptr;
    waitingStage = nullptr;
    unschedule("stage_Files_Check");
    stageFiles().stopAwaiting();
}

bool Level_Screen::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.location;
    int direction = 0;
    if (levelNextButton->boundingBox().containsPoint(p) && !touchLocked) {
        direction = 1;
    } else if (levelPreviousButton->boundingBox().containsPoint(p) && !touchLocked) {
        direction = -1;
    }
    if (direction != 0) {
        Sprite* button = direction > 0 ? levelNextButton : levelPreviousButton;
        playSound("Button.mp3");
        bounceRatios(button);
        // The lock is set even at the first or last page, where turnPage may then find nothing to
        // turn.
        touchLocked = true;
        scheduleOnce([this](float dt) { touch_Enable(dt); }, kPagingLockSeconds, "touch_Enable");
        stopWaiting();
        for (int i = 0; i <= kLastPage; ++i) iconOfPage(i)->stopAllActions();
        turnPage(direction);
    }

    if (spaIcon->boundingBox().containsPoint(p)) {
        openStage(spaIcon, "Spa_View", &Spa_View::createScene);
    } else if (makeupIcon->boundingBox().containsPoint(p)) {
        openStage(makeupIcon, "MakeUp_View", &MakeUp_View::createScene);
    } else if (dressupIcon->boundingBox().containsPoint(p)) {
        openStage(dressupIcon, "DressUp_View", &DressUp_View::createScene);
    } else if (surgeryIcon->boundingBox().containsPoint(p)) {
        _Cloth_Done = false;
        openStage(surgeryIcon, "Surgery_View", &Surgery_View::createScene);
    } else if (homeButton->boundingBox().containsPoint(p)) {
        // Without this, a pending check could still open the stage while the title is coming in.
        stopWaiting();
        playSound("Button.mp3");
        bounceUniform(homeButton);
        director().replaceScene(HelloWorld::createScene(), 0.5f);
    }
    return true;
}
