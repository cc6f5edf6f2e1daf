// The asset pack as the browser gets it: the page fetches its groups one after another and
// they are put into the file system as they arrive; which scenes have all their files.
#pragma once

#include <memory>
#include <string>

#include "platform/StageFiles.h"

namespace engine {

// The groups the page holds go into `folder` now (the first one, with the pack's manifest,
// is there before the program starts), each later one once it arrives.
void openPageFiles(const std::string& folder);
// Calls arrived(to) after each later group is in.
void listenToArrivedFiles(void (*arrived)(void* to), void* to);

// Which scenes' files have arrived, as the page tells; a wait is shown on the page.
std::unique_ptr<StageFiles> makePageStageFiles();

}  // namespace engine
