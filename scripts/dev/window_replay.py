"""Feeds a replay script to the game's window through xdotool (run inside an X display).

Waits become sleeps, touches become mouse presses, moves and releases at the window's
pixels, shots become screenshots. The game draws its 768 x 1024 picture scaled into the
window (smaller on a small display, letterboxed in fullscreen), so design points are
mapped through the window's size as it is when the script starts.
"""
import os
import subprocess
import time

exe, script, shots = os.environ["MAKEOVER_EXE"], os.environ["MAKEOVER_SCRIPT"], os.environ["MAKEOVER_SHOTS"]
game = subprocess.Popen([exe, "--verbose"], stderr=open(os.path.join(shots, "game.log"), "w"))
try:
    window = subprocess.check_output(["xdotool", "search", "--sync", "--name", "My Game"]).split()[0].decode()
    time.sleep(1)
    geometry = dict(
        line.split("=", 1)
        for line in subprocess.check_output(["xdotool", "getwindowgeometry", "--shell", window], text=True).split()
    )
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    scale = min(width / 768, height / 1024)
    left, top = (width - 768 * scale) / 2, (height - 1024 * scale) / 2
    wiggle = 0
    commands = []

    def point(x, y):
        # X reports no motion to the point the pointer is already on: a finger rubbing
        # on one spot wiggles by one pixel instead.
        global wiggle
        wiggle = 1 - wiggle
        px = round(left + float(x) * scale) + wiggle
        py = round(top + (1024 - float(y)) * scale)
        return f"mousemove --window {window} {px} {py}"

    for line in open(script):
        words = line.split("#")[0].split()
        if not words:
            continue
        cmd, args = words[0], words[1:]
        if cmd == "wait":
            commands.append(f"sleep {float(args[0])}")
        elif cmd == "frames":
            commands.append(f"sleep {int(args[0]) / 60}")
        elif cmd in ("down", "move", "up"):
            commands.append(point(*args[:2]))
            if cmd != "move":
                commands.append("mousedown 1" if cmd == "down" else "mouseup 1")
            commands.append("sleep 0.02")
        elif cmd == "shot":
            target = os.path.join(shots, os.path.basename(args[0]))
            commands.append(f"exec --sync sh -c 'xwd -root -silent | convert xwd:- {target}'")
    subprocess.run(["xdotool", "-"], input="\n".join(commands) + "\n", text=True, check=True)
    time.sleep(1)
finally:
    game.terminate()
    game.wait()
