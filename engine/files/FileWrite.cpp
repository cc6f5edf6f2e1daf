// Checked whole-file writes through POSIX calls: short writes are resumed, interrupted ones
// retried, and closing is checked too, since some file systems report a full disk only then.
#include "engine/files/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Takes away what a failed write left in a regular file: the file itself when the path names
// it, its content when the path is a link to it. False when neither could be done.
bool discard(const std::string& path, const struct stat& written) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0) return false;
    if (named.st_dev == written.st_dev && named.st_ino == written.st_ino) return ::unlink(path.c_str()) == 0;
    return S_ISLNK(named.st_mode) && ::truncate(path.c_str(), 0) == 0;
}

}  // namespace

WriteResult writeWholeFile(const std::string& path, const void* data, std::size_t size, WriteMode mode,
                           std::string& error) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == WriteMode::NewOnly ? O_EXCL : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        if (mode == WriteMode::NewOnly && errno == EEXIST) return WriteResult::NameTaken;
        error = "cannot write " + path + ": " + std::strerror(errno);
        return WriteResult::Failed;
    }
    struct stat written {};
    const bool regular = ::fstat(fd, &written) == 0 && S_ISREG(written.st_mode);
    bool ok = writeAll(fd, static_cast<const char*>(data), size);
    int why = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (ok) return WriteResult::Written;
    error = "cannot write " + path + ": " + std::strerror(why);
    if (regular) discard(path, written);
    return WriteResult::Failed;
}

}  // namespace engine
