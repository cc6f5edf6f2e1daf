// Bounded whole-file reads. The file is opened without waiting (a FIFO would block an open
// for reading until a writer came), checked to be a regular file on the descriptor itself,
// and read to its end, one byte past the budget at most.
#include "engine/files/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string article(const char* what) { return std::strchr("aeiou", what[0]) ? "an " : "a "; }

// "64 KiB", "8 MiB", or bytes when neither divides.
std::string amount(std::size_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

bool readAll(int fd, std::size_t maxBytes, std::string& out, std::size_t expected) {
    out.clear();
    out.reserve(expected < maxBytes ? expected : maxBytes);
    char buffer[1 << 16];
    while (out.size() <= maxBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool readRegularFile(const std::string& path, std::size_t maxBytes, const char* what, std::string& out,
                     std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = false;
    if (::fstat(fd, &info) != 0) {
        why = std::string("cannot be read: ") + std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        why = "is a folder, not " + article(what) + what;
    } else if (!S_ISREG(info.st_mode)) {
        why = "is not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        why = "is over " + amount(maxBytes) + ", too large for " + article(what) + what;
    } else if (!readAll(fd, maxBytes, out, static_cast<std::size_t>(info.st_size))) {
        why = std::string("cannot be read: ") + std::strerror(errno);
    } else if (out.size() > maxBytes) {
        // The file grew while it was read.
        why = "is over " + amount(maxBytes) + ", too large for " + article(what) + what;
    } else {
        ok = true;
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace engine
