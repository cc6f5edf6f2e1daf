// Points the tests' temporary folder at this build's own scratch folder before any test
// runs, so that test runs of several checkouts on one machine never share a path (the
// replays write shots and traces under fixed folder names).
#include <cstdlib>
#include <filesystem>

namespace {

const bool kScratchFolderSet = [] {
    std::filesystem::create_directories(MAKEOVER_TEST_SCRATCH_DIR);
    return ::setenv("TMPDIR", MAKEOVER_TEST_SCRATCH_DIR, 1) == 0;
}();

}  // namespace
