// Log routing, and the printf-style entry points the game calls.
#include "engine/diag/LogService.h"

#include <cstdarg>
#include <cstdio>

#include "engine/EngineContext.h"
#include "engine/diag/Trace.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Turns printf-style calls into one string and routes it through the current context's LogService
// to standard error, the trace or both. The two debug entry points ask wantsDebug before
// formatting, while the other four format first and then look for a context. Without a context,
// errors still reach standard error, but debug lines, notes and notices are dropped.
std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // The measuring pass uses up the list it is given, so it works on a copy and leaves args for
    // the writing pass.
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    // One byte more than the text, for the terminating zero vsnprintf writes: "abc" measures 3,
    // takes 4 and is cut back to 3 below.
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

}  // namespace

// An active trace is enough: with echo off, a line is still formatted when events are recorded or
// go to a file or a sink.
bool LogService::wantsDebug() const { return echo_ || trace_.active(); }

void LogService::debug(const std::string& tag, const std::string& message) {
    if (echo_) std::fprintf(stderr, "D/%s: %s\n", tag.c_str(), message.c_str());
    // The tag goes only to standard error; the trace event carries just the level and the message.
    trace_.emit("log", {{"level", "debug"}, {"msg", message}});
}

void LogService::error(const std::string& message) {
    std::fprintf(stderr, "E/engine: %s\n", message.c_str());
    trace_.emit("error", {{"msg", message}});
}

void LogService::assetError(const std::string& message) {
    ++assetErrors_;
    error(message);
}

void LogService::note(const std::string& message) {
    if (echo_) std::fprintf(stderr, "I/engine: %s\n", message.c_str());
}

void LogService::notice(const std::string& message) { std::fprintf(stderr, "I/engine: %s\n", message.c_str()); }

void logDebug(const char* fmt, ...) {
    EngineContext* e = EngineContext::currentOrNull();
    if (!e || !e->log().wantsDebug()) return;
    va_list args;
    va_start(args, fmt);
    const std::string line = format(fmt, args);
    va_end(args);
    e->log().debug("game", line);
}

void logTagged(const char* tag, const char* fmt, ...) {
    EngineContext* e = EngineContext::currentOrNull();
    if (!e || !e->log().wantsDebug()) return;
    va_list args;
    va_start(args, fmt);
    const std::string line = format(fmt, args);
    va_end(args);
    e->log().debug(tag, line);
}

void logError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string line = format(fmt, args);
    va_end(args);
    if (EngineContext* e = EngineContext::currentOrNull()) {
        e->log().error(line);
    } else {
        std::fprintf(stderr, "E/engine: %s\n", line.c_str());
    }
}

void logAssetError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string line = format(fmt, args);
    va_end(args);
    if (EngineContext* e = EngineContext::currentOrNull()) {
        e->log().assetError(line);
    } else {
        // Printed in the same form as LogService::error, but neither counted nor traced, as both
        // need a context.
        std::fprintf(stderr, "E/engine: %s\n", line.c_str());
    }
}

void logEngine(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string line = format(fmt, args);
    va_end(args);
    if (EngineContext* e = EngineContext::currentOrNull()) e->log().note(line);
}

void logNotice(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string line = format(fmt, args);
    va_end(args);
    if (EngineContext* e = EngineContext::currentOrNull()) e->log().notice(line);
}

}  // namespace engine
