// Trace events, ordered as emitted.
#include "engine/diag/Trace.h"

#include <cerrno>
#include <cstring>

namespace engine {

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

// A second call closes the earlier file first. After a failed open file_ is null, so emit skips
// the file, while writeFailed stays false and only writeError tells.
bool Trace::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    writeFailed_ = false;
    writeError_ = file_ ? "" : std::strerror(errno);
    return file_ != nullptr;
}

void Trace::emit(const std::string& ev, const nlohmann::json& fields) {
    if (!active()) return;
    // Taken from the frame number, not summed, so no rounding error builds up: frame 90 gives 1.5.
    const double t = static_cast<double>(frame_) * kFrameSeconds;
    if (file_ || sink_) {
        // Keeps insertion order, so the stamps lead the line; plain json would sort the keys.
        nlohmann::ordered_json line;
        line["frame"] = frame_;
        line["t"] = t;
        line["ev"] = ev;
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
        // The default handler would throw on bad UTF-8.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (sink_) sink_(text);
        // Flushed line by line: the file holds every event even when the process dies.
        if (file_ && !writeFailed_ &&
            (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fputc('\n', file_) == EOF ||
             std::fflush(file_) != 0)) {
            // Stops further file writes until openFile resets it; the sink and the recording carry
            // on.
            writeFailed_ = true;
            writeError_ = std::strerror(errno);
        }
    }
    if (recording_) {
        nlohmann::json event = fields;
        event["frame"] = frame_;
        event["t"] = t;
        event["ev"] = ev;
        events_.push_back(std::move(event));
    }
}

}  // namespace engine
