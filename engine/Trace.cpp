// Trace events, ordered as emitted.
#include "engine/Trace.h"

namespace engine {

// Stamps each event with the current frame and its game time, then delivers it to an open file, a
// line sink and an in-memory list, whichever are on. The frame is the one last set, so it must be
// set before that frame's events.
bool Trace::openFile(const std::string& path) {
    file_.open(path, std::ios::out | std::ios::trunc);
    return file_.is_open();
}

void Trace::emit(const std::string& ev, const nlohmann::json& fields) {
    if (!active()) return;
    // Frame 90 gives about 1.5 seconds.
    const double t = static_cast<double>(frame_) * kFrameSeconds;
    if (file_.is_open() || sink_) {
        // Keeps insertion order, so the stamp leads the line.
        nlohmann::ordered_json line;
        line["frame"] = frame_;
        line["t"] = t;
        line["ev"] = ev;
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
        const std::string text = line.dump();
        if (file_.is_open()) file_ << text << '\n';
        if (sink_) sink_(text);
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
