"""Reads the running game over AT-SPI: a table of control -> name, role, actions, then presses.

Usage: accessibility_table.py PID. Fails (status 1) when a control a player can see has no name
or a role a screen reader would not speak, when the hidden Remix button offers an action, or
when the presses do not do what the player would expect.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid = int(sys.argv[1])
failures = []


# The status when the program ended before it could be read: AccessibilityBus.sh tells a program
# that could not open its X server from one that failed otherwise.
PROGRAM_ENDED = 3


def program_running():
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().split()[2] != "Z"
    except FileNotFoundError:
        return False


def wait_for(what, condition, seconds=60, while_running=True):
    """Polls the condition; the program answers on its own time. A program that has ended will
    not: that fails at once instead of at the deadline."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        if while_running and not program_running():
            print(f"FAILED: the program ended before {what}")
            sys.exit(PROGRAM_ENDED)
        time.sleep(0.1)
    sys.exit(f"FAILED: {what} within {seconds} s")


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def actions(node):
    iface = node.get_action_iface()
    if iface is None:
        return []
    return [iface.get_action_name(i) for i in range(iface.get_n_actions())]


def states(node):
    s = node.get_state_set()
    return {n for n, t in (("visible", Atspi.StateType.VISIBLE), ("showing", Atspi.StateType.SHOWING),
                           ("enabled", Atspi.StateType.ENABLED), ("focusable", Atspi.StateType.FOCUSABLE),
                           ("focused", Atspi.StateType.FOCUSED)) if s.contains(t)}


def walk(node, depth=0, rows=None):
    rows = [] if rows is None else rows
    value = node.get_value_iface()
    rows.append({
        "node": node, "depth": depth, "name": node.get_name(), "role": node.get_role_name(),
        "actions": actions(node), "states": states(node),
        "value": None if value is None else value.get_current_value(),
    })
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, rows)
    return rows


def window_rows():
    app = application()
    windows = [app.get_child_at_index(i) for i in range(app.get_child_count())]
    main = [w for w in windows if w is not None and w.get_name() == "Tavelo ^^"]
    return walk(main[0]) if main else None


def print_table(title, rows):
    print(f"\n{title}")
    print(f"{'control':<24} {'role':<14} {'actions':<18} {'value':<6} states")
    for r in rows:
        name = "  " * r["depth"] + (r["name"] or "(no name)")
        value = "" if r["value"] is None else f"{r['value']:g}"
        print(f"{name:<24} {r['role']:<14} {','.join(r['actions']) or '-':<18} {value:<6} {' '.join(sorted(r['states']))}")


def find(rows, name, role):
    found = [r for r in rows if r["name"] == name and r["role"] == role]
    if not found:
        failures.append(f"no {role} named {name!r}")
        return None
    return found[0]


wait_for("the game on the accessibility bus", application)
rows = wait_for("the game window on the accessibility bus", window_rows)
print_table("before Start", rows)

# Every control a player sees: its name and the role a screen reader speaks.
expected = [
    ("Tavelo ^^", "frame", None),
    ("시작", "push button", "Press"),
    ("종료", "push button", "Press"),
    ("진행상황", None, None),
    ("경과 시간", "progress bar", None),
    ("퍼즐 판", "image", None),
    ("완성 그림", "image", None),
]
for name, role, action in expected:
    matches = [r for r in rows if r["name"] == name and (role is None or r["role"] == role)]
    if not matches:
        failures.append(f"no control named {name!r}" + (f" with role {role}" if role else ""))
    elif action and action not in matches[0]["actions"]:
        failures.append(f"{name!r} offers no {action} action")
group = [r for r in rows if r["name"] == "진행상황"]
if group and group[0]["role"] not in ("grouping", "panel", "frame"):
    failures.append(f"the group box is a {group[0]['role']}")
for r in rows:
    if "showing" in r["states"] and r["role"] not in ("label", "panel", "filler", "frame", "window") and not r["name"]:
        failures.append(f"a visible {r['role']} has no name")
    if r["name"] and ("  " in r["name"] or r["name"] != r["name"].strip()):
        failures.append(f"{r['name']!r} keeps the layout's padding")

# The hidden Remix button: absent, or nothing to press and no place for the focus.
remix = [r for r in rows if r["name"] == "Remix"]
if remix:
    if remix[0]["actions"]:
        failures.append(f"the hidden Remix button offers {remix[0]['actions']}")
    if remix[0]["states"] & {"showing", "focusable"}:
        failures.append(f"the hidden Remix button is {sorted(remix[0]['states'])}")
print("\nRemix:", "not on the bus" if not remix else f"on the bus, actions {remix[0]['actions'] or 'none'}, "
      f"states {sorted(remix[0]['states']) or 'none'}")

# Start through the bus, as a screen reader user presses it: the round begins.
start = find(rows, "시작", "push button")
if start:
    iface = start["node"].get_action_iface()
    iface.do_action(start["actions"].index("Press"))
    wait_for("Start to be disabled by the round it began",
             lambda: "enabled" not in states(start["node"]))
    bar = find(rows, "경과 시간", "progress bar")
    if bar:
        seconds = wait_for("the clock's first second on the progress bar",
                           lambda: bar["node"].get_value_iface().get_current_value() >= 1)
        value = bar["node"].get_value_iface()
        print(f"progress bar value after the first tick: {value.get_current_value():g} "
              f"of {value.get_maximum_value():g}")
        # The clock is the player's to read, not to wind back: whatever the bus offers on it
        # (Qt lists Decrease and Increase for every value) leaves the seconds used as they are.
        before = value.get_current_value()
        bar_actions = bar["node"].get_action_iface()
        for name in actions(bar["node"]):
            for _ in range(5):
                bar_actions.do_action(actions(bar["node"]).index(name))
        value.set_current_value(0)
        after = value.get_current_value()
        if after < before or after > before + 2:
            failures.append(f"the bus moved the clock from {before:g} to {after:g}")
        print(f"clock after {', '.join(actions(bar['node'])) or 'no'} x5 and setting 0 through the bus: "
              f"{before:g} -> {after:g}")
    print_table("after Start", window_rows())

def play_area_pixels(box):
    """The play area's pixels on the screen; a screenshot that fails fails the test, so that two
    failed screenshots never read as an unchanged board."""
    crop = f"{box.width}x{box.height}+{box.x}+{box.y}"
    try:
        shot = subprocess.run(["import", "-window", "root", "-crop", crop, "-depth", "8", "rgb:-"],
                              capture_output=True)
    except FileNotFoundError:
        sys.exit("FAILED: ImageMagick's import is not installed: the play area cannot be compared")
    if shot.returncode != 0 or len(shot.stdout) != box.width * box.height * 3:
        sys.exit(f"FAILED: no screenshot of the play area (import: status {shot.returncode}, "
                 f"{len(shot.stdout)} bytes, {shot.stderr.decode(errors='replace').strip()})")
    return shot.stdout


def clock_seconds(bar):
    return bar["node"].get_value_iface().get_current_value()


# Pressing Remix through the bus, whatever it offers, must not reshuffle: the play area's
# pixels stay as they are. A press through the bus lands later, as an animated click (Qt: 100 ms);
# two of the clock's ticks after the presses, the loop has long handled them.
board = [r for r in rows if r["name"] == "퍼즐 판"]
bar = find(rows, "경과 시간", "progress bar")
if not board:
    failures.append("no play area to compare before and after Remix")
elif bar:
    box = board[0]["node"].get_extents(Atspi.CoordType.SCREEN)
    before = play_area_pixels(box)
    count = 0
    if remix:
        node = remix[0]["node"]
        iface = node.get_action_iface()
        count = iface.get_n_actions() if iface else 0
        for i in range(count):
            iface.do_action(i)
        node.grab_focus()
    pressed_at = clock_seconds(bar)
    wait_for("two of the clock's ticks after Remix was pressed", lambda: clock_seconds(bar) >= pressed_at + 2)
    after = play_area_pixels(box)
    if before != after:
        failures.append("pressing Remix through the bus changed the play area")
    print(f"Remix pressed through every action it offers ({count}), two ticks waited: play area "
          f"{'unchanged' if before == after else 'CHANGED'}")

# Exit through the bus ends the game.
exit_row = find(rows, "종료", "push button")
if exit_row:
    exit_row["node"].get_action_iface().do_action(exit_row["actions"].index("Press"))
    wait_for("the game to end after Exit", lambda: not program_running(), while_running=False)
    print("Exit pressed through the bus: the game ended")

if failures:
    print("\nFAILED:\n  " + "\n  ".join(failures))
    sys.exit(1)
print("\nall controls named, roles spoken, Remix inert")
