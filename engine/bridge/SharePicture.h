// The desktop's stand-in for a phone's share sheet: each share's card is kept as a PNG in
// the player's pictures folder.
#pragma once

#include <ctime>
#include <string>

#include "engine/bridge/DesktopBridge.h"

namespace engine {

// The folder share pictures go to, empty for none. MAKEOVER_SHARE_DIR chooses it when set
// (an empty value turns saving off); otherwise a window saves into the pictures folder
// (`xdg-user-dir PICTURES`, else the home folder) and a headless run saves nothing.
std::string sharePictureFolder(bool window);

// Writes the picture as a new PNG in the folder (made when
// missing), named by the local date and time `when`; a name already taken, by a file or a
// link, gets a number instead of being written over. Returns the file's path, or empty with
// the reason in `error`; a picture that cannot be written whole leaves no file.
std::string saveSharePicture(const Picture& picture, const std::string& folder, std::time_t when, std::string& error);

// Keeps each share's picture as a new file in the folder (saveSharePicture), with a line in
// the log saying where, or why not.
SharePictureSink sharePicturesSavedIn(std::string folder);

}  // namespace engine
