// The spa stage's moves, as a player would make them.
#include "support/SpaStage.h"

#include <cmath>

#include "scenes/Spa_View.h"

using namespace engine;

// Turns the spa stage's steps into finger touches sent through the harness. Most moves build a
// list of points and hand it to stroke, which picks the tool up where it stands; pluck sends its
// own touches because its target moves. finishStepsBefore plays these in the stage's order with a
// wait after each, and needs a stage that start has already brought up.
const std::vector<Vec2>& SpaStage::dropPoints() {
    static const std::vector<Vec2> points = {{319, 697}, {438, 692}, {396, 542}, {269, 510},
                                             {499, 499}, {311, 413}, {493, 412}, {406, 362}};
    return points;
}

void SpaStage::start() {
    game_.start(Spa_View::createScene());
    game_.wait(3.6);
}

void SpaStage::stroke(const std::string& tool, const std::vector<Vec2>& points) {
    const Vec2 at = game_.centreOf(tool);
    game_.down(at.x, at.y);
    for (const Vec2& p : points) game_.move(p.x, p.y);
    // With no points the tool is pressed and released in place, which is how the steamer step uses
    // it.
    const Vec2 end = points.empty() ? at : points.back();
    game_.up(end.x, end.y);
}

std::vector<Vec2> SpaStage::faceStroke() {
    std::vector<Vec2> points;
    // Five rows from y 640 down to 380, each with six points from x 270 to 520, make 30 points.
    for (float y = 640; y >= 380; y -= 65) {
        for (float x = 270; x <= 520; x += 50) points.push_back({x, y});
    }
    return points;
}

void SpaStage::shower(int moves) {
    std::vector<Vec2> points;
    const auto& drops = dropPoints();
    for (int i = 0; i < moves; ++i) {
        const Vec2 d = drops[static_cast<std::size_t>(i) % drops.size()];
        // The cosine shifts x by up to 5 units, so that later rounds do not repeat the same
        // points: 86 moves go round the eight drops ten times and six drops more.
        points.push_back({d.x + 5 * std::cos(static_cast<float>(i)), d.y});
    }
    stroke("showerTool", points);
}

void SpaStage::towel() { stroke("hangerTowel", dropPoints()); }

void SpaStage::pad(const std::string& slice, Vec2 eye) {
    const Vec2 from = game_.centreOf(slice);
    std::vector<Vec2> points;
    // Starts at 1 because stroke already presses at the slice's centre; the tenth step reaches the
    // eye.
    for (int k = 1; k <= 10; ++k) {
        const float f = static_cast<float>(k) / 10;
        points.push_back({from.x + (eye.x - from.x) * f, from.y + (eye.y - from.y) * f});
    }
    stroke(slice, points);
}

void SpaStage::pluck(const std::string& hair, int contacts) {
    const Vec2 tool = game_.centreOf("tweezerTool");
    game_.down(tool.x, tool.y);
    // The probe is 70 left of and 10 below the finger; keeping it 30 units to the side
    // of the hair's centre touches this hair and not its neighbours.
    const float side = hair.rfind("leftHairs", 0) == 0 ? 30.0f : -30.0f;
    for (int i = 0; i < contacts; ++i) {
        // The centre is read anew for each contact, since the hair moves between them. For a left
        // hair at x 300 the finger goes to 400 and the probe to 330.
        const Vec2 h = game_.centreOf(hair);
        game_.move(h.x + side + 70, h.y + 10);
    }
    game_.up(tool.x, tool.y);
}

void SpaStage::playUpTo(int step) {
    start();
    finishStepsBefore(step);
}

void SpaStage::finishStepsBefore(int step) {
    const std::vector<void (*)(SpaStage&)> steps = {
        [](SpaStage& s) { s.stroke("brushTool", faceStroke()); },
        [](SpaStage& s) { s.shower(86); },
        [](SpaStage& s) { s.towel(); },
        [](SpaStage& s) { s.stroke("soapTool", faceStroke()); },
        [](SpaStage& s) { s.shower(86); },
        [](SpaStage& s) { s.towel(); },
        [](SpaStage& s) {
            s.pad("leftCucumber", {284, 586});
            s.pad("rightCucumber", {484, 579});
        },
        [](SpaStage& s) { s.stroke("steamerTool", {}); },
        [](SpaStage& s) {
            s.pluck("leftHairs.1", 5);
            s.pluck("rightHairs.1", 5);
        },
    };
    // Step 1 plays nothing and step 10 plays all nine entries; a higher step would run past the
    // table.
    for (int i = 0; i + 1 < step; ++i) {
        steps[static_cast<std::size_t>(i)](*this);
        game_.wait(kHandOver);
    }
}
