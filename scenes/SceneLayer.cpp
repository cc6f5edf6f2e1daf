// Placement, sound gating, button feedback and touch registration shared by all scenes.
#include "scenes/SceneLayer.h"

#include <cstdio>

#include "app/Globals.h"
#include "platform/Audio.h"
#include "platform/Director.h"
#include "platform/Log.h"

using namespace engine;

// Turns design coordinates into screen placement and gives the scenes shared helpers for sprites,
// lists, sound, button feedback, canvas snapshots and touches. The two ratios computed here start
// at zero and feed every scaled placement, so this must run first: a sprite placed by them earlier
// would get scale zero. Nodes are built in a smart pointer, configured, then moved into the layer,
// and callers keep only a borrowed raw pointer. The sound helpers share the global MUSIC, where 1
// means on.
void SceneLayer::readVisibleSize() {
    visibleSize = director().visibleSize();
    director().visibleOrigin();  // the origin is always (0, 0) here
    SCALE_RATIO_X = visibleSize.width / kDesignSize.width;
    SCALE_RATIO_Y = visibleSize.height / kDesignSize.height;
}

void SceneLayer::place(Node* node, Placement placement, float x, float y, float s) {
    switch (placement) {
        case Placement::Ratios:
            node->setScale(s * SCALE_RATIO_X, s * SCALE_RATIO_Y);
            node->setPosition(toScreen(x, y));
            break;
        case Placement::Background:
            node->setScale(SCALE_RATIO_X, SCALE_RATIO_Y);
            node->setPosition(visibleSize.width / 2, visibleSize.height / 2);
            break;
        case Placement::Uniform:
            node->setScale(s * uniformScale());
            node->setPosition(toScreen(x, y));
            break;
    }
}

Sprite* SceneLayer::addSprite(const char* member, const std::string& image, Placement placement, float x, float y,
                              float s, int z) {
    auto sprite = Sprite::create(image);
    sprite->setName(member);
    place(sprite.get(), placement, x, y, s);
    return addChild(std::move(sprite), z);
}

std::unique_ptr<ScrollView> SceneLayer::newList(const char* member) const {
    constexpr float kScrollThreshold = 10;
    auto list = ScrollView::create();
    list->setName(member);
    list->setBounceEnabled(true);
    list->setTouchEnabled(true);
    list->setScrollThreshold(kScrollThreshold * uniformScale());
    return list;
}

// innerHeight is already in screen points, so only x and fromMiddle are scaled. With a uniform
// scale of 2, x = 100, fromMiddle = -50 and innerHeight = 1000, the item lands at (200, 400).
void SceneLayer::placeListItem(Node* item, float x, float fromMiddle, float innerHeight) const {
    item->setScale(uniformScale());
    item->setPosition(x * uniformScale(), innerHeight / 2 + fromMiddle * uniformScale());
}

ParticleEmitter* SceneLayer::addEmitter(const char* member, const std::string& file, Vec2 at, int z) {
    auto emitter = ParticleEmitter::create(file);
    emitter->setName(member);
    emitter->setScale(uniformScale());
    emitter->setPosition(at);
    return addChild(std::move(emitter), z);
}

void SceneLayer::logVisibleSize() const {
    logDebug("WIDTH==%f", static_cast<double>(visibleSize.width));
    logDebug("HEIGHT==%f", static_cast<double>(visibleSize.height));
}

std::string SceneLayer::memberName(const char* member, int n) { return std::string(member) + "." + std::to_string(n); }

// Compares addresses from slot 1 up, so the array needs count + 1 slots and 0 stays free to mean
// no match.
int SceneLayer::tappedItem(Button* const* buttons, int count, const Node* sender) {
    for (int i = 1; i <= count; ++i) {
        if (buttons[i] == sender) return i;
    }
    return 0;
}

std::string SceneLayer::imageName(const char* pattern, int n) {
    char name[160];
    // The pattern must consume exactly one int; a name longer than 159 characters is cut off to
    // fit the buffer.
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::vector<std::string> SceneLayer::imageSeries(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included, and first > last gives an empty list.
    for (int i = first; i <= last; ++i) names.push_back(imageName(pattern, i));
    return names;
}

void SceneLayer::playSound(const char* file, bool loop) {
    // The setting is checked only as an effect starts.
    if (MUSIC == 1) audio().playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

const char* SceneLayer::soundImage() { return MUSIC == 1 ? "Main_Sound_On.png" : "Main_Sound_Off.png"; }

void SceneLayer::showSoundSetting(Sprite* soundButton) {
    soundButton->setImage(soundImage());
    audio().setBackgroundMusicVolume(MUSIC == 1 ? 1.0f : 0);
}

void SceneLayer::toggleSoundSetting(Sprite* soundButton) {
    // Any value other than 1 counts as off, so toggling it gives 1.
    MUSIC = MUSIC == 1 ? 0 : 1;
    showSoundSetting(soundButton);
}

ActionPtr SceneLayer::pulseAction(float restX, float restY, double factor, float up, float down) {
    // The peak comes from the resting scale passed in, not the node's current scale, so a pulse
    // started during another does not build on it. A rest of 0.5 with factor 1.1 peaks at 0.55.
    const auto peakX = static_cast<float>(factor * static_cast<double>(restX));
    const auto peakY = static_cast<float>(factor * static_cast<double>(restY));
    return act::sequence(act::scaleTo(up, peakX, peakY), act::scaleTo(down, restX, restY));
}

void SceneLayer::pulse(Node* node, float restX, float restY, double factor) {
    node->runAction(pulseAction(restX, restY, factor, 0.1f, 0.2f));
}

void SceneLayer::pulseForever(Node* node, float restX, float restY, double factor, float up, float down) {
    node->runAction(act::repeatForever(pulseAction(restX, restY, factor, up, down)));
}

Canvas* SceneLayer::addSnapshotCanvas() {
    // The casts drop any fraction of a point: 767.5 becomes 767.
    auto snapshot = Canvas::create(static_cast<int>(visibleSize.width), static_cast<int>(visibleSize.height));
    snapshot->setName("canvas");
    snapshot->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    // With this blend, canvas pixels whose alpha is 0 let the nodes below show through, which is
    // what makes erasing visible.
    snapshot->setBlendFunc({BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha});
    return addChild(std::move(snapshot), 3);
}

Sprite* SceneLayer::addEraser(const std::string& image, float scaleX, float scaleY) {
    auto stamp = Sprite::create(image);
    stamp->setName("eraser");
    stamp->setPosition(100000, 100000);
    stamp->setScale(scaleX, scaleY);
    stamp->setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
    return addChild(std::move(stamp), -1);
}

void SceneLayer::beginSnapshot(Canvas* canvas, std::initializer_list<Sprite*> base) {
    director().purgeUnusedTextures();
    // Alpha 255 also closes the holes that eraseUnder cut into the previous picture.
    canvas->clear({0, 0, 0, 255});
    canvas->begin();
    for (Sprite* sprite : base) canvas->draw(*sprite);
}

void SceneLayer::eraseUnder(Canvas* canvas, Sprite* eraser) {
    canvas->begin();
    // Without this mask the zero blend would turn the colour black as well.
    canvas->setColorMask(false, false, false, true);
    canvas->draw(*eraser);
    // The full mask must come back, or later drawing would write alpha alone.
    canvas->setColorMask(true, true, true, true);
    canvas->end();
}

void SceneLayer::listenForTouches() {
    TouchListener listener;
    listener.swallow = true;
    // The handlers are virtual, so a derived scene's overrides run; the captured raw pointer
    // requires that the listener not outlive this layer.
    listener.began = [this](const Touch& t) { return onTouchBegan(t); };
    listener.moved = [this](const Touch& t) { onTouchMoved(t); };
    listener.ended = [this](const Touch& t) { onTouchEnded(t); };
    setTouchListener(std::move(listener));
}

void SceneLayer::onTouchMoved(const Touch& touch) { logTouchLocation(touch); }

void SceneLayer::onTouchEnded(const Touch&) {}

void SceneLayer::logTouchLocation(const Touch& touch) {
    logDebug("SCALE_RATIO_X====%3.0f,SCALE_RATIO_Y====%3.0f", static_cast<double>(touch.location.x),
             static_cast<double>(touch.location.y));
}
