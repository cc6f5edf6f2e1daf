// Scratch folders under the temporary folder, one root per test process, removed when
// the process ends.
#include "support/Scratch.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The process's scratch root; its destructor clears it at exit.
struct ScratchRoot {
    fs::path path = fs::temp_directory_path() / ("makeover_test_" + std::to_string(::getpid()));
    ~ScratchRoot() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& root() {
    static const ScratchRoot scratch;
    return scratch.path;
}

}  // namespace

fs::path scratchPath(const std::string& name) { return root() / name; }

fs::path freshScratchDir(const std::string& name) {
    const fs::path dir = scratchPath(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string fileContents(const fs::path& path) {
    std::stringstream all;
    all << std::ifstream(path, std::ios::binary).rdbuf();
    return all.str();
}
