// The JavaScript side of these is engine/web/page_library.js; the page's own is web/groups.js.
#include "engine/web/PageFiles.h"

extern "C" {
// C linkage keeps these names unmangled, so the linker can match them to the JavaScript library's
// functions.
void makeover_files_open(const char* folder);
void makeover_files_listen(void (*arrived)(void* to), void* to);
int makeover_scene_ready(const char* sceneClass);
void makeover_scene_await(const char* sceneClass);
void makeover_scene_stop_awaiting();
}

namespace engine {
namespace {

class PageStageFiles : public StageFiles {
public:
    // The page answers with an int, and anything but 0 counts as ready. The text pointer belongs
    // to the caller's string, so it is good only during the call.
    bool ready(const std::string& sceneClass) override { return makeover_scene_ready(sceneClass.c_str()) != 0; }
    void awaiting(const std::string& sceneClass) override { makeover_scene_await(sceneClass.c_str()); }
    void stopAwaiting() override { makeover_scene_stop_awaiting(); }
};

}  // namespace

void openPageFiles(const std::string& folder) { makeover_files_open(folder.c_str()); }

// Nothing here takes the listener off again, so `to` must stay valid as long as files may arrive.
void listenToArrivedFiles(void (*arrived)(void* to), void* to) { makeover_files_listen(arrived, to); }

std::unique_ptr<StageFiles> makePageStageFiles() { return std::make_unique<PageStageFiles>(); }

}  // namespace engine
