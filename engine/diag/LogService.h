// Where log lines go: standard error when echoing, and the trace.
#pragma once

#include <string>

namespace engine {

class Trace;

class LogService {
public:
    explicit LogService(Trace& trace) : trace_(trace) {}
    void setEcho(bool on) { echo_ = on; }
    // Whether a debug line would be seen (echoed or traced), so callers can skip formatting it.
    bool wantsDebug() const;
    // A debug line of the game: echoed and traced as a log event.
    void debug(const std::string& tag, const std::string& message);
    // A fault the engine survived: always printed, traced as an error event.
    void error(const std::string& message);
    // A file of the pack that could not be used: an error as above, counted.
    void assetError(const std::string& message);
    // How many asset errors have been reported so far.
    int assetErrorCount() const { return assetErrors_; }
    // The engine's own notes (bridge requests, backend choices): echoed only.
    void note(const std::string& message);
    // What the player should hear of (where a share picture went): always printed, not traced.
    void notice(const std::string& message);

private:
    Trace& trace_;
    bool echo_ = false;
    int assetErrors_ = 0;
};

// An asset error, printf-style: a file of the pack that could not be loaded or used.
void logAssetError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The engine's own notes, printf-style.
void logEngine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A notice for the player, printf-style.
void logNotice(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
