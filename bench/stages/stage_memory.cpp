// Memory over many stages: plays the game headlessly from the stage selection into each
// stage in turn and back through its menu, drawing every frame in software, and prints
// the process's resident memory at the end of each stage and back at the stage selection,
// with the heap in use and the images kept there.
//   makeover_stage_memory [CYCLES]      (300 when not given)
#include <malloc.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "support/GameHarness.h"
#include "support/TitleRoute.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// Resident memory of this process, from /proc.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

// What the program has allocated and not freed (the allocator's own spare memory aside).
double heapInUseMiB() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / kMiB;
}

const char* nameOf(StagePage page) {
    switch (page) {
        case StagePage::Surgery:
            return "surgery";
        case StagePage::Spa:
            return "spa";
        case StagePage::Makeup:
            return "makeup";
        case StagePage::DressUp:
            return "dressup";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const long cycles = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    if (cycles <= 0) {
        std::fprintf(stderr, "usage: %s [CYCLES]\n", argv[0]);
        return 2;
    }
    GameHarness game;
    openStageSelection(game);
    game.engine().setDrawEveryFrame(true);
    // The test driver keeps every trace event for its checks; here they would only grow.
    game.engine().trace().setRecording(false);
    std::printf("cycle stage stage_rss_MiB rss_MiB heap_in_use_MiB images_MiB\n");
    double low = 0, high = 0;
    for (long cycle = 1; cycle <= cycles; ++cycle) {
        const auto page = static_cast<StagePage>((cycle - 1) % 4);
        openStage(game, page);
        game.wait(2.0);
        const double inStage = residentMiB();
        // Back to the stage selection through the stage's settings panel.
        game.tap("gearButton");
        game.wait(1.0);
        game.tap("menuButton");
        game.wait(1.0);
        if (game.sceneName() != "Level_Screen") {
            std::fprintf(stderr, "cycle %ld: the %s stage did not return to the stage selection (%s)\n", cycle,
                         nameOf(page), game.sceneName().c_str());
            return 1;
        }
        const double rss = residentMiB();
        std::printf("%ld %s %.1f %.1f %.1f %.1f\n", cycle, nameOf(page), inStage, rss, heapInUseMiB(),
                    static_cast<double>(game.engine().textures().bytes()) / kMiB);
        std::fflush(stdout);
        // The first stages fill the allocator's and the libraries' pools: steady from the eighth.
        if (cycle >= 8) {
            low = cycle == 8 ? rss : std::min(low, rss);
            high = std::max({high, rss, inStage});
        }
    }
    if (cycles >= 8) {
        std::printf("resident from the eighth stage on: %.1f MiB at the stage selection at least, %.1f MiB at most\n",
                    low, high);
    }
    return 0;
}
