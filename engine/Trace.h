// The trace: one JSON object per event, stamped with the frame and the game time.
// Kept in memory for tests and written as JSON lines for replays.
#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
public:
    // Seconds of game time per frame.
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    bool openFile(const std::string& path);
    // Also hands each event, as the JSON line a file gets, to this function (the browser
    // page prints them to its console).
    void setLineSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    void setRecording(bool on) { recording_ = on; }
    void setFrame(long frame) { frame_ = frame; }
    // Whether events go anywhere: kept in memory or written to a file.
    bool active() const { return recording_ || file_.is_open() || sink_; }

    // Adds the frame, the time and the event name in front of the fields.
    void emit(const std::string& ev, const nlohmann::json& fields = nlohmann::json::object());
    const std::vector<nlohmann::json>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    bool recording_ = false;
    std::ofstream file_;
    std::function<void(const std::string&)> sink_;
    long frame_ = 0;
    std::vector<nlohmann::json> events_;
};

}  // namespace engine
