// The trace: one JSON object per event, stamped with the frame and the game time.
// Kept in memory for tests and written as JSON lines for replays.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
public:
    // Seconds of game time per frame.
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Opens (and empties) the file the lines go to; false, with the reason in writeError,
    // when it cannot be.
    bool openFile(const std::string& path);
    // Also hands each event, as the JSON line a file gets (without its newline), to this
    // function: the browser page prints them to its console.
    void setLineSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    void setRecording(bool on) { recording_ = on; }
    void setFrame(long frame) { frame_ = frame; }
    // Whether events go anywhere: kept in memory or written to a file.
    bool active() const { return recording_ || file_ || sink_; }
    // Whether a line could not be written to the file (a full disk, say). Lines are
    // written whole as they come, so a crash or an exit keeps every line before it.
    bool writeFailed() const { return writeFailed_; }
    // Why the file could not be opened or written ("No space left on device", "Broken pipe").
    const std::string& writeError() const { return writeError_; }

    // Adds the frame, the time and the event name in front of the fields. Text that is
    // not UTF-8 (a file name, a setting) is written with U+FFFD for each bad byte.
    void emit(const std::string& ev, const nlohmann::json& fields = nlohmann::json::object());
    const std::vector<nlohmann::json>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    bool recording_ = false;
    std::FILE* file_ = nullptr;
    std::function<void(const std::string&)> sink_;
    bool writeFailed_ = false;
    std::string writeError_;
    long frame_ = 0;
    std::vector<nlohmann::json> events_;
};

}  // namespace engine
