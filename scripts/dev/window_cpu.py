"""Measures the game window's share of a core (run inside an X display): 20 s on the
title as it animates, 20 s on the makeup stage standing still, then 20 s of the blush
brush dragged to and fro over a cheek.

Reads the process's user and system time from /proc before and after each span; the
game's own frame-pacing lines go to the log next to the figures.
"""
import os
import subprocess
import sys
import time

exe, log_path = os.environ["MAKEOVER_EXE"], os.environ["MAKEOVER_LOG"]
span = float(os.environ.get("MAKEOVER_SPAN", "20"))
ticks = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    # Fields 14 and 15 of /proc/PID/stat (after the parenthesised name) are utime, stime.
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks


def share(pid):
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    time.sleep(span)
    return 100 * (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start)


def tap(window, x, y):
    # Design units at the default 768 x 1024 window, y up.
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(1024 - y), "mousedown", "1",
                    "sleep", "0.05", "mouseup", "1"], check=True)


def brush_strokes(window, seconds):
    # One pressed stroke over the left cheek, a move every 1/60 s, as one xdotool command
    # chain so that starting a process per move does not slow the moves down.
    moves = []
    for i in range(int(seconds * 60)):
        x = 240 + (i % 40 if i % 80 < 40 else 40 - i % 40) * 2
        moves += ["mousemove", "--window", window, str(x), str(1024 - 425 - (i % 2) * 4), "sleep", "0.016"]
    return subprocess.Popen(["xdotool", "mousemove", "--window", window, "240", str(1024 - 425), "mousedown", "1",
                             *moves, "mouseup", "1"])


game = subprocess.Popen([exe, "--verbose", *sys.argv[1:]], stderr=open(log_path, "w"))
try:
    window = subprocess.check_output(["xdotool", "search", "--sync", "--name", "My Game"]).split()[0].decode()
    time.sleep(2)
    title = share(game.pid)
    # Play, next twice, the makeup icon; then let the stage settle.
    for x, y, pause in ((441, 561, 1.0), (700, 477, 1.3), (700, 477, 1.3), (384, 512, 3.0)):
        tap(window, x, y)
        time.sleep(pause)
    still = share(game.pid)
    # The blush page, shade 3, then the brush over the cheek.
    for x, y in ((375, 95), (90, 485)):
        tap(window, x, y)
        time.sleep(1.0)
    strokes = brush_strokes(window, span + 2)
    time.sleep(1)
    brush = share(game.pid)
    strokes.wait()
    print(f"title (animating): {title:.1f} % of a core over {span:.0f} s")
    print(f"makeup stage, still: {still:.1f} % of a core over {span:.0f} s")
    print(f"makeup stage, blush brush over a cheek: {brush:.1f} % of a core over {span:.0f} s")
finally:
    game.terminate()
    game.wait()
