// The base every scene class derives from: the visible size and the two ratios, the
// design-space placement rules, gated sound, button feedback and the touch listener.
#pragma once

#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/Actions.h"
#include "platform/Canvas.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/Sprite.h"
#include "platform/Widgets.h"

// Where finished sprites are parked, in screen points: outside every screen.
inline constexpr engine::Vec2 kFarOff{1000000, 100000};

// How a sprite is mapped from design units to the screen.
enum class Placement {
    Ratios,      // scale s x each ratio, position x each ratio
    Background,  // scaled by the ratios, centred on the visible area
    Uniform,     // one scale, the mean of the two ratios; position x each ratio
};

class SceneLayer : public engine::Layer {
public:
    // Builds, sets up and returns a layer of class T; null when its set-up fails.
    template <class T>
    static std::unique_ptr<T> createLayer() {
        std::unique_ptr<T> layer(new (std::nothrow) T());
        if (!layer || !layer->init()) return nullptr;
        return layer;
    }
    // A new scene holding a new layer of class T as its only child.
    template <class T>
    static std::unique_ptr<engine::Scene> createSceneOf(const char* className) {
        auto scene = engine::Scene::create(className);
        scene->addChild(T::create());
        return scene;
    }

    // Plays an effect at pitch 1, pan 0, gain 1, only while sound is on.
    static void playSound(const char* file, bool loop = false);
    // The sound button's image for the sound setting.
    static const char* soundImage();
    // Shows the sound setting on its button and sets the music volume from it.
    static void showSoundSetting(engine::Sprite* soundButton);
    // Turns sound off when it is on and on when it is off, and shows it.
    static void toggleSoundSetting(engine::Sprite* soundButton);
    // factor x rest (in double precision, stored as float) over up seconds, then back
    // to the rest over down seconds.
    static engine::ActionPtr pulseAction(float restX, float restY, double factor, float up, float down);
    // The bounce (1.1) or squash (0.9) of a button back to its resting scale:
    // factor x rest in 0.1 s, then the rest in 0.2 s.
    static void pulse(engine::Node* node, float restX, float restY, double factor);
    // The same swell repeated forever, as on buttons that call for a tap.
    static void pulseForever(engine::Node* node, float restX, float restY, double factor, float up, float down);

protected:
    // The settings panel places its buttons by the owner's rules.
    friend class SettingsPanel;

    // Reads the visible size and computes the two ratios.
    void readVisibleSize();
    // Writes the visible size as the painting and dress-up stages' set-up lines.
    void logVisibleSize() const;
    // Whether the visible size is exactly the design size.
    bool onDesignScreen() const {
        return visibleSize.width == engine::kDesignSize.width && visibleSize.height == engine::kDesignSize.height;
    }
    // Whether the visible size has the design's 3 : 4 shape (the design screen scaled).
    bool onDesignShape() const {
        return visibleSize.width * engine::kDesignSize.height == visibleSize.height * engine::kDesignSize.width;
    }
    float uniformScale() const { return (SCALE_RATIO_X + SCALE_RATIO_Y) / 2; }
    // A design point in screen points.
    engine::Vec2 toScreen(float x, float y) const { return {x * SCALE_RATIO_X, y * SCALE_RATIO_Y}; }
    engine::Vec2 toScreen(engine::Vec2 p) const { return toScreen(p.x, p.y); }

    // Creates a sprite named after its member, places it by the rule, adds it at z.
    engine::Sprite* addSprite(const char* member, const std::string& image, Placement placement, float x = 0,
                              float y = 0, float s = 1, int z = 0);
    // Places an existing node by the rule (for sprites created elsewhere).
    void place(engine::Node* node, Placement placement, float x, float y, float s = 1);

    // Lists keep their items' shape on every screen: inside a list, sizes and places
    // scale by the uniform scale, while the list itself is placed by the ratios.
    // A new vertical list named after its member: bounce and touch on, its scroll
    // threshold scaled.
    std::unique_ptr<engine::ScrollView> newList(const char* member) const;
    // Scales an item by the uniform scale and puts it at design x and fromMiddle
    // above the middle of an inner container innerHeight points high.
    void placeListItem(engine::Node* item, float x, float fromMiddle, float innerHeight) const;
    // The screen point of a list at design (x, y) whose items stand at design x itemX
    // inside it: the panel behind a list stretches by the x ratio while its items keep
    // their shape, so the list goes where its items' centres stand at design x + itemX
    // by the x ratio, as the panel does. On a 3 : 4 screen it is (x, y) by the ratios.
    engine::Vec2 listPosition(float x, float y, float itemX) const {
        return {(x + itemX) * SCALE_RATIO_X - itemX * uniformScale(), y * SCALE_RATIO_Y};
    }
    // A particle emitter named after its member at a screen point, its particles scaled
    // by the uniform scale.
    engine::ParticleEmitter* addEmitter(const char* member, const std::string& file, engine::Vec2 at, int z);

    // The name of element n of an array member: "member.n".
    static std::string memberName(const char* member, int n);
    // Which of buttons[1..count] sent a list event; 0 when none did.
    static int tappedItem(engine::Button* const* buttons, int count, const engine::Node* sender);
    // An image name from a "%d" pattern, and the names for first..last.
    static std::string imageName(const char* pattern, int n);
    static std::vector<std::string> imageSeries(const char* pattern, int first, int last);

    void bounceRatios(engine::Node* node) { pulse(node, SCALE_RATIO_X, SCALE_RATIO_Y, 1.1); }
    void bounceUniform(engine::Node* node) { pulse(node, uniformScale(), uniformScale(), 1.1); }
    void squashUniform(engine::Node* node) { pulse(node, uniformScale(), uniformScale(), 0.9); }

    // The painting stages' snapshot: a canvas of the visible size (whole points),
    // centred, shown with source-alpha blending at z 3, named "canvas".
    engine::Canvas* addSnapshotCanvas();
    // The stamp that erases the canvas: never seen, parked at screen point
    // (100000, 100000), blend factors zero / zero, named "eraser".
    engine::Sprite* addEraser(const std::string& image, float scaleX, float scaleY);
    // Starts a snapshot: drops unused textures, clears the canvas to opaque black and
    // draws the base sprites in order; the caller may draw more, then ends it.
    static void beginSnapshot(engine::Canvas* canvas, std::initializer_list<engine::Sprite*> base);
    // One stamp of the eraser: its zero / zero blend with only alpha written clears the
    // canvas's alpha inside the eraser's rectangle and leaves the colour as it was.
    static void eraseUnder(engine::Canvas* canvas, engine::Sprite* eraser);

    // Registers the one-by-one, swallowing listener bound to the three handlers.
    void listenForTouches();
    virtual bool onTouchBegan(const engine::Touch& touch) = 0;
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    // The debug line every touch-moved handler writes.
    static void logTouchLocation(const engine::Touch& touch);

    engine::Size visibleSize;
    float SCALE_RATIO_X = 0;
    float SCALE_RATIO_Y = 0;
};
