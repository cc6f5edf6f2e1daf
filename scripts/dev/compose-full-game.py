"""Writes replays/full_game.txt from the stage scripts: the surgery script whole, then
each later stage's steps without its walk through the menus."""
from pathlib import Path

replays = Path(__file__).resolve().parents[2] / "replays"


def lines(name):
    return (replays / name).read_text().rstrip("\n").split("\n")


def after(name, marker):
    text = lines(name)
    start = next(i for i, line in enumerate(text) if line.startswith(marker))
    return "\n".join(text[start + 1:]).strip("\n")


def body(name):
    text = lines(name)
    start = next(i for i, line in enumerate(text) if not line.startswith("#"))
    return "\n".join(text[start:]).strip("\n")


parts = [
    "# The whole makeover in one run: title, stage selection, surgery with the eye close-up,",
    "# spa, makeup, dress-up, the finished look and its share, back to the stage selection.",
    "# Each stage's steps are those of its own script (scripts/dev/compose-full-game.py writes",
    "# this file); shots go to the working directory.",
    body("surgery.txt"),
    "",
    "# ---- spa (the surgery's next button has just faded into it) ----",
    "wait 3.1",
    after("spa.txt", "up 384 512"),
    "",
    "# ---- makeup ----",
    after("makeup.txt", "shot makeup-start.png"),
    "",
    "# ---- dress-up ----",
    after("dressup.txt", "shot dressup-start.png"),
]
(replays / "full_game.txt").write_text("\n".join(parts) + "\n")
