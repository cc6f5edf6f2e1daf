// Whole files written with every step checked, so that a write that fails is reported and
// leaves nothing half-written behind.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class WriteMode {
    Replace,  // an existing file is written over
    NewOnly,  // any existing name is refused, a link included
};

enum class WriteResult { Written, NameTaken, Failed };

// Writes size bytes as the whole content of path. NameTaken only in NewOnly mode, with
// nothing touched. On failure (a full disk, a file-size limit, a pipe whose reader left)
// error says why and what was written is taken away: a file the path names is removed, a
// file reached through a link is emptied; a device or a pipe is left as it is.
WriteResult writeWholeFile(const std::string& path, const void* data, std::size_t size, WriteMode mode,
                           std::string& error);

}  // namespace engine
