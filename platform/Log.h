// The debug log: printf-style lines at debug level, and error lines for faults the
// engine survives (a missing asset, a refused call).
#pragma once

namespace engine {

// Writes one debug-level line under the game's tag.
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes one debug-level line under the given tag.
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Reports a fault the engine survived.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
