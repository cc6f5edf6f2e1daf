// makeover_monkey: plays seeded random taps, drags, long drags and background/foreground
// against every scene, each reached through the start of a replay script, and fails on
// the first error trace line, prefix that misses its scene, or hang. A crash or a
// sanitizer report ends the process with a non-zero status of its own.
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/EntryHook.h"
#include "app/Globals.h"
#include "engine/Engine.h"
#include "engine/nodes/SeededRandom.h"
#include "engine/replay/Replay.h"
#include "engine/replay/Script.h"
#include "platform/Application.h"

namespace {

// Where each session starts: the scene, and the replay whose lines before the marker
// line lead there from the title (shots and dumps in it are left out).
struct Start {
    const char* scene;
    // Null for a start that needs no script; marker is then not read either.
    const char* replay;
    const char* marker;
};
// Sessions take these in order and wrap round. Two rows may share a replay and differ in the
// marker alone, as the Surgery_View and Zoom_View rows do.
const Start kStarts[] = {
    {"HelloWorld", nullptr, nullptr},
    {"Level_Screen", "menus.txt", "down 700 477"},
    {"Surgery_View", "surgery.txt", "shot surgery-1-start.png"},
    {"Zoom_View", "surgery.txt", "shot surgery-6-close-up-left.png"},
    {"Spa_View", "spa.txt", "shot spa-01-shelf.png"},
    {"MakeUp_View", "makeup.txt", "shot makeup-start.png"},
    {"DressUp_View", "dressup.txt", "shot dressup-start.png"},
};

// Seconds one event may take before the run counts as hung.
constexpr unsigned kHangSeconds = 60;
// Written by the event loop and read in the signal handler, hence the volatile sig_atomic_t. The
// limit of 100000000 on --events keeps the count within 32 bits.
volatile std::sig_atomic_t g_event = 0;

// Leaves through _exit with status 3, apart from the 1 of a finding and the 2 of a bad size. No
// destructors or exit handlers run, since the interrupted code may be halfway through anything.
void onHang(int) {
    char text[96];
    const int n = std::snprintf(text, sizeof text, "monkey: hang: event %ld ran over %u s\n",
                                static_cast<long>(g_event), kHangSeconds);
    if (n > 0) (void)!write(STDERR_FILENO, text, static_cast<std::size_t>(n));
    _exit(3);
}

// Fills out with the commands that lead to the start's scene, or returns false with the reason in
// why. Only the text before the marker is parsed, so later lines of the replay have no effect
// here.
bool prefixCommands(const std::string& replays, const Start& start, std::vector<engine::ScriptCommand>& out,
                    std::string& why) {
    out.clear();
    if (!start.replay) {
        engine::ScriptCommand settle;
        settle.count = 30;
        out.push_back(settle);
        return true;
    }
    const std::string path = replays + "/" + start.replay;
    std::ifstream in(path);
    std::string text, line;
    bool found = false;
    while (std::getline(in, line)) {
        // The whole line has to match, so a trailing space or carriage return in the replay makes
        // the marker count as absent.
        if (line == start.marker) {
            found = true;
            break;
        }
        text += line + '\n';
    }
    // A file that can't be opened ends up here too, because the first getline fails and found
    // stays false.
    if (!found) {
        why = path + " has no line \"" + start.marker + "\"";
        return false;
    }
    std::vector<engine::ScriptCommand> all;
    engine::ScriptError bad;
    if (!engine::parseScript(text, all, bad)) {
        // Lines are copied from the top of the file without gaps, so the parser's line number is
        // also the replay's.
        why = path + ":" + std::to_string(bad.line) + ": " + bad.message;
        return false;
    }
    for (const engine::ScriptCommand& c : all) {
        if (c.kind != engine::ScriptCommand::Kind::Shot && c.kind != engine::ScriptCommand::Kind::Dump)
            out.push_back(c);
    }
    return true;
}

// One random event as script commands, in design units.
class EventMaker {
public:
    explicit EventMaker(unsigned seed) : random_(seed) {}

    // With pick spread evenly over 0 to 99, 40 in 100 events are taps, 30 short drags, 15 long
    // drags, 7 trips to the background and 8 plain waits.
    std::vector<engine::ScriptCommand> next() {
        using Kind = engine::ScriptCommand::Kind;
        std::vector<engine::ScriptCommand> out;
        const int pick = between(0, 99);
        if (pick < 40) {
            const double x = coordinate(768), y = coordinate(1024);
            out.push_back(at(Kind::Down, x, y));
            // The finger lifts up to 4 units from where it went down on either axis, so the
            // release can fall just outside the design area.
            out.push_back(at(Kind::Up, x + between(-4, 4), y + between(-4, 4)));
        } else if (pick < 70) {
            out.push_back(drag(between(2, 20)));
        } else if (pick < 85) {
            out.push_back(drag(between(60, 240)));
        } else if (pick < 92) {
            // Background and foreground go out as a pair within one event, so no event leaves the
            // game suspended for the next one.
            out.push_back(at(Kind::Background, 0, 0));
            out.push_back(frames(between(0, 30)));
            out.push_back(at(Kind::Foreground, 0, 0));
        } else {
            out.push_back(frames(between(1, 90)));
        }
        // A wait of 0 frames lets the next event follow at once, while the game may still be
        // reacting to this one.
        out.push_back(frames(between(0, 20)));
        return out;
    }

private:
    // The engine's own stream, so that a seed replays the same events on every standard library.
    int between(int lo, int hi) { return static_cast<int>(random_.between(lo, hi)); }
    double coordinate(int size) { return random_.uniform(0, size); }
    static engine::ScriptCommand at(engine::ScriptCommand::Kind kind, double x, double y) {
        engine::ScriptCommand c;
        c.kind = kind;
        c.x1 = x;
        c.y1 = y;
        return c;
    }
    // The kind is left at its default; count holds the number of frames.
    static engine::ScriptCommand frames(int n) {
        engine::ScriptCommand c;
        c.count = n;
        return c;
    }
    // The end is drawn independently of the start, so a drag may cross the whole screen or hardly
    // move. Here count is the number of moves, not of frames.
    engine::ScriptCommand drag(int moves) {
        engine::ScriptCommand c = at(engine::ScriptCommand::Kind::Drag, coordinate(768), coordinate(1024));
        c.x2 = coordinate(768);
        c.y2 = coordinate(1024);
        c.count = moves;
        return c;
    }

    engine::SeededRandom random_;
};

struct Options {
    unsigned seed = 1;
    long events = 1000;
    long session = 100;
    int drawEvery = 10;
    std::string size = "768x1024";
    std::string assets = MAKEOVER_MONKEY_ASSET_DIR;
    std::string replays = MAKEOVER_MONKEY_REPLAY_DIR;
};

class Monkey {
public:
    explicit Monkey(Options o, engine::Size size) : options_(std::move(o)), size_(size) {}

    // 0 when every event passed; 1 with the finding on standard error.
    int run() {
        long done = 0;
        for (long session = 0; done < options_.events; ++session) {
            const Start& start = kStarts[session % std::size(kStarts)];
            // The last session is cut to what remains: 250 events at 100 a session play as 100,
            // 100 and 50. Both limits are at least 1, so each passing session advances done and
            // the loop ends.
            const long count = std::min(options_.session, options_.events - done);
            // Runs with neighbouring seeds begin 7919 apart, so their session seeds don't meet
            // until a run passes 7919 sessions. Seed 1 gives session 3 the value 7922.
            if (!playSession(start, static_cast<unsigned>(options_.seed * 7919u + session), count, done)) return 1;
            ++sessions_;
        }
        std::cout << "monkey: seed " << options_.seed << ", " << done << " events in " << sessions_ << " sessions, "
                  << size_.width << "x" << size_.height << ", scenes reached:";
        for (const std::string& s : reached_) std::cout << ' ' << s;
        std::cout << " (" << reached_.size() << "), no findings\n";
        return 0;
    }

private:
    // Plays one session on an engine of its own, with the globals reset first so that nothing
    // carries over from the last scene. After a failure the later steps are skipped through ok
    // rather than an early return, so the cleanup at the end still runs.
    bool playSession(const Start& start, unsigned seed, long count, long& done) {
        resetGlobals();
        engine::EngineOptions eo;
        eo.visibleSize = size_;
        eo.assetDir = options_.assets;
        // play() finds errors and scene changes by reading the trace, so it has to be recorded.
        eo.recordTrace = true;
        engine::Engine game(std::move(eo));
        gameEntryHook();
        std::vector<engine::ScriptCommand> prefix;
        std::string why;
        bool ok = prefixCommands(options_.replays, start, prefix, why);
        if (!ok) std::cerr << "monkey: " << why << '\n';
        ok = ok && play(game, prefix, start.scene, "prefix");
        Scene* running = game.director().runningScene();
        if (ok && (!running || running->className() != start.scene)) {
            std::cerr << "monkey: the prefix for " << start.scene << " reached "
                      << (running ? running->className() : std::string("no scene")) << '\n';
            ok = false;
        }
        EventMaker maker(seed);
        for (long i = 0; ok && i < count; ++i, ++done) {
            // Set before the alarm is armed, so that the handler names the event now running. Each
            // alarm call replaces the one before and gives this event its full time.
            g_event = done;
            alarm(kHangSeconds);
            ok = play(game, maker.next(), start.scene,
                      "event " + std::to_string(done) + " (seed " + std::to_string(options_.seed) + ")");
            // i counts within the session, so with the default of 10 the screen is drawn after its
            // events 0, 10, 20 and so on.
            if (ok && options_.drawEvery > 0 && i % options_.drawEvery == 0) game.render();
        }
        // Cancels the last event's alarm, so that teardown and the next session's prefix aren't
        // charged to it.
        alarm(0);
        // Done while game still exists, as it is destroyed only when this function returns.
        engine::Application::install(nullptr);
        return ok;
    }

    // Returns false if the commands can't be played or the trace holds an error. The trace is read
    // to its end, so several errors from one event are all printed.
    bool play(engine::Engine& game, const std::vector<engine::ScriptCommand>& commands, const char* scene,
              const std::string& what) {
        std::ostringstream err;
        if (engine::playCommands(game, commands, "monkey", err) != 0) {
            std::cerr << "monkey: " << err.str();
            return false;
        }
        bool clean = true;
        for (const auto& e : game.trace().events()) {
            if (e["ev"] == "scene") reached_.insert(e["scene"].get<std::string>());
            if (e["ev"] == "error") {
                std::cerr << "monkey: error line at " << what << " in a session started at " << scene << ": "
                          << e["msg"].get<std::string>() << '\n';
                clean = false;
            }
        }
        // Without this the next call would read the same events again, and the trace would grow
        // through the session.
        game.trace().clear();
        return clean;
    }

    using Scene = engine::Scene;
    Options options_;
    engine::Size size_;
    std::set<std::string> reached_;
    long sessions_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Seeded random input against every scene of the game, headless"};
    Options o;
    cli.add_option("--seed", o.seed, "seed of the random events")->capture_default_str();
    cli.add_option("--events", o.events, "events to play in all")
        ->capture_default_str()
        ->check(CLI::Range(1L, 100000000L));
    cli.add_option("--session", o.session, "events from each scene's start before the next scene's")
        ->capture_default_str()
        ->check(CLI::Range(1L, 100000000L));
    cli.add_option("--draw-every", o.drawEvery, "draw the screen after every N events (0: never)")
        ->capture_default_str()
        ->check(CLI::Range(0, 1000000));
    cli.add_option("--size", o.size, "visible size WxH in points")->capture_default_str();
    cli.add_option("--assets", o.assets, "folder of the asset pack")->capture_default_str();
    cli.add_option("--replays", o.replays, "folder of the replay scripts the starts come from")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    int w = 0, h = 0;
    char x = 0, rest = 0;
    // Exactly three conversions must succeed: 768x1024 gives three, 768 alone gives one, and
    // 768x1024p fills rest as a fourth and is refused.
    if (std::sscanf(o.size.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 ||
        w > 8192 || h > 8192) {
        std::cerr << "--size wants WxH, for example 720x1280\n";
        return 2;
    }
    // Installed before any session arms the alarm, because an unhandled SIGALRM would end the
    // process without naming the event.
    std::signal(SIGALRM, onHang);
    Monkey monkey(std::move(o), {static_cast<float>(w), static_cast<float>(h)});
    return monkey.run();
}
