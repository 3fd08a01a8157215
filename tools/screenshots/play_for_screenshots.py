#!/usr/bin/python3
"""Plays one game of the running program as a known player would, through its accessibility
tree and real mouse clicks, and saves the README's three screenshots on the way.

    play_for_screenshots.py PROGRAM_PID OUTPUT_FOLDER

Run by make_screenshots.sh, inside the X display and the session bus it starts.
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PLAYER = "Ada Lovelace"
SHOWING = Atspi.StateType.SHOWING


class Stuck(Exception):
    pass


def program(pid):
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            pass
    return None


def nodes(node):
    """The node and everything below it that is showing."""
    try:
        if not node.get_state_set().contains(SHOWING):
            return
        yield node
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                yield from nodes(child)
    except GLib.Error:
        return


def window(pid, title, holding=None):
    """The showing window whose title matches, and that shows a label of that name if asked."""
    app = program(pid)
    if app is None:
        return None
    app.clear_cache()
    for i in range(app.get_child_count()):
        frame = app.get_child_at_index(i)
        if frame is None or not re.search(title, frame.get_name() or ""):
            continue
        if holding is None or any(n.get_name() == holding for n in nodes(frame)):
            return frame
    return None


def wait_for(what, seconds, describe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    raise Stuck(describe)


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(node, times=1):
    x, y, w, h = extents(node)
    xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
    xdotool("click", "--repeat", str(times), "--delay", "120", "1")


def screenshot(frame, path):
    x, y, w, h = extents(frame)
    subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", path],
                   check=True)
    print(f"saved {path}")


def labelled(frame, role, name):
    return next((n for n in nodes(frame) if n.get_role_name() == role
                 and re.fullmatch(name, n.get_name() or "")), None)


def answer_squares(frame):
    """The five answer squares of a word problem, left to right, once all are out."""
    squares = [n for n in nodes(frame) if n.get_role_name() == "label"
               and re.fullmatch(r"\d+", n.get_name() or "") and extents(n)[2] == extents(n)[3]]
    if not squares:
        return None
    lowest = max(extents(n)[1] for n in squares)
    row = sorted((n for n in squares if extents(n)[1] == lowest), key=lambda n: extents(n)[0])
    return row if len(row) == 5 else None


def every_rank_lit(frame):
    rows = [n for n in nodes(frame) if n.get_role_name() == "label"
            and re.fullmatch(r" +\d+ +[A-Z ]+", n.get_name() or "")]
    return frame if len(rows) == 2 * 2 * 8 else None


def start_button(frame, names):
    return next((n for n in nodes(frame) if (n.get_name() or "") in names
                 and n.get_role_name() != "label"), None)


def play(pid, out):
    sign_in = wait_for(lambda: window(pid, r"^Corvanta$", "Please Sign In"), 30, "the sign-in")
    time.sleep(0.5)
    screenshot(sign_in, os.path.join(out, "sign_in.png"))
    click(labelled(sign_in, "list item", re.escape(PLAYER)), times=2)

    game_title = r"^Corvanta - Level"
    game = wait_for(lambda: window(pid, game_title), 10, "the game screen")
    shot_taken = False
    for problem in range(1, 11):
        names = ["start"] if problem == 1 else ["Next Problem"]
        start = wait_for(lambda: start_button(window(pid, game_title), names), 10,
                         f"the start button of problem {problem}")
        click(start)
        squares = wait_for(lambda: answer_squares(window(pid, game_title)), 20,
                           f"the answer squares of problem {problem}")
        time.sleep(0.3)
        for square in squares:
            click(square)
            time.sleep(0.5)
            game = window(pid, game_title)
            if start_button(game, ["Next Problem", "show scores"]):
                break
            if not shot_taken:
                # A wrong square marked, the right one still to find.
                screenshot(game, os.path.join(out, "word_problem.png"))
                shot_taken = True
    show_scores = wait_for(lambda: start_button(window(pid, game_title), ["show scores"]), 10,
                           "the show scores button")
    click(show_scores)
    wait_for(lambda: window(pid, game_title, "SCORE SUMMARY"), 10, "the scores screen")
    # Past the walk down both ladders, on a tick that lights the ranks reached: every row of
    # both ladders and its shadow showing.
    time.sleep(4)
    scores = wait_for(lambda: every_rank_lit(window(pid, game_title)), 5, "both ladders lit")
    screenshot(scores, os.path.join(out, "scores.png"))


def main():
    pid, out = int(sys.argv[1]), sys.argv[2]
    try:
        play(pid, out)
    except Stuck as stuck:
        print(f"play_for_screenshots.py: the game did not show {stuck}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
