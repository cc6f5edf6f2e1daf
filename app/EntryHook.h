// The hook the host calls once at process start.
#pragma once

// Writes one line under the tag "main" and registers a new GameApp with the
// application base, then runs its surface set-up and launch.
bool gameEntryHook();
