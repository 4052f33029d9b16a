"""Uses the real aircoil as a screen reader user would, through AT-SPI from another process.

Started by screen_reader_test.sh inside its own X server and D-Bus session. It launches the
program, reads the tree a screen reader reads (roles, names, descriptions), fills the input
boxes through EditableText, presses the buttons through their Press action, reads the
outputs through Text, dismisses the warning boxes, and ends the program with 終わり.
The expected names, descriptions and texts come from the layout table the build writes
(AIRCOIL_LAYOUT_JSON), in the language AIRCOIL_ATSPI_LANG names (ja unless set), with which
the program is started (--lang).
Usage: /usr/bin/python3 screen_reader_check.py <path-to-aircoil>
"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

with open(os.environ["AIRCOIL_LAYOUT_JSON"], encoding="utf-8") as table_file:
    TABLE = json.load(table_file)
LANGUAGE = os.environ.get("AIRCOIL_ATSPI_LANG", "ja")
WORDS = TABLE["texts"][LANGUAGE]
WARNING = WORDS["warning"]["text"]
CAPTION = WORDS["windowTitle"]
WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)
ALERT_ROLES = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)

# Every box and button, in focus order: what a screen reader says of it
# (accessible name, role, description).
KIND_ROLES = {"textBox": pyatspi.ROLE_TEXT, "button": pyatspi.ROLE_PUSH_BUTTON}
FOCUSABLE = sorted((c for c in TABLE["controls"] if c["focusIndex"] is not None),
                   key=lambda c: c["focusIndex"])
CONTROLS = [(c["texts"][LANGUAGE]["accessibleName"], KIND_ROLES[c["kind"]],
             c["texts"][LANGUAGE]["accessibleDescription"]) for c in FOCUSABLE]
# The accessible name of the control with each role (coilDiameter, calculate, ...).
NAME = {c["role"]: c["texts"][LANGUAGE]["accessibleName"] for c in FOCUSABLE}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)
    return condition


def fatal(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


class Events:
    """Collects the window and state events a screen reader listens to."""

    def __init__(self):
        self.seen = []
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in ("window:activate", "object:state-changed:showing"):
            self._listener.register(kind)

    def _on_event(self, event):
        try:
            self.seen.append((event.type, event.source.getRole(), event.source.name))
        except GLib.Error:
            pass  # the source went away before we asked

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)


events = Events()


def wait_for(what, probe, seconds=10.0, seen=None):
    """Polls probe() (pumping events) until it returns something truthy; fails after seconds,
    saying what seen() last reports."""
    deadline = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < deadline:
        events.pump()
        try:
            value = probe()
            if value:
                return value
        except GLib.Error as error:  # the tree may change under us while the program works
            last_error = error
        time.sleep(0.05)
    fatal(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else "")
          + (f"; seen: {seen()}" if seen else ""))


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_levels(app, roles):
    found = []
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRole() in roles:
            found.append(child)
    return found


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def press(control):
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fatal(f"{control.name} offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def text_of(control):
    text = control.queryText()
    return text.getText(0, text.characterCount)


def set_text(control, value):
    control.queryEditableText().setTextContents(value)
    # Read back at once: a screen reader user hears what the box now holds.
    check(text_of(control) == value, f"{control.name} holds '{text_of(control)}' after setting '{value}'")


def expect_outputs(boxes, inductance, length, when):
    def outputs():
        return text_of(boxes[NAME["inductance"]]), text_of(boxes[NAME["length"]])
    wait_for(f"outputs {inductance} / {length} {when}", lambda: outputs() == (inductance, length),
             seen=outputs)
    print(f"{when}: インダクタンス={inductance} コイルの長さ a={length}")


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except GLib.Error:
        return False  # gone from the tree


def dismiss_warnings(app, expected):
    """Dismisses each warning box through its OK button; returns how many there were. Waits
    a little longer once `expected` are gone, so that an extra box is seen too."""
    dismissed = 0
    while True:
        end = time.monotonic() + (3.0 if dismissed < expected else 1.5)
        alerts = []
        while time.monotonic() < end and not alerts:
            events.pump()
            alerts = [a for a in top_levels(app, ALERT_ROLES) if showing(a)]
            time.sleep(0.05)
        if not alerts:
            return dismissed
        alert = alerts[0]
        ordinal = dismissed + 1
        labels = [d.name for d in descendants(alert) if d.getRole() == pyatspi.ROLE_LABEL]
        check(WARNING in labels, f"warning box {ordinal} says {labels}, expected {WARNING}")
        wait_for(f"warning box {ordinal} to be announced (window:activate)",
                 lambda: ("window:activate", alert.getRole(), alert.name) in events.seen, 3.0)
        buttons = [d for d in descendants(alert) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if len(buttons) != 1:
            fatal(f"warning box {ordinal} has {len(buttons)} buttons, expected one (OK)")
        events.seen.clear()
        press(buttons[0])
        wait_for(f"warning box {ordinal} to go", lambda: not showing(alert))
        dismissed += 1


def main():
    program = sys.argv[1]
    process = subprocess.Popen([program, "--lang", LANGUAGE])
    try:
        run(process)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        sys.exit(1)
    print("all screen reader checks passed")


def run(process):
    app = wait_for("the program on the accessibility bus", lambda: application_of(process.pid))
    windows = wait_for("its window", lambda: top_levels(app, WINDOW_ROLES))
    check(len(windows) == 1, f"{len(windows)} windows, expected one")
    window = windows[0]
    check(window.name == CAPTION, f"the window is named '{window.name}', expected {CAPTION}")
    print(f"window: {window.getRoleName()} '{window.name}'")

    # A window manager activates a new window; a screen reader announces it on that event.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{CAPTION}$",
                    "windowfocus", "--sync"], check=True, timeout=10, stdout=subprocess.DEVNULL)
    wait_for(f"window:activate of the frame {CAPTION}",
             lambda: any(kind == "window:activate" and role in WINDOW_ROLES and name == CAPTION
                         for kind, role, name in events.seen))
    events.seen.clear()

    controls = {}
    for child in descendants(window):
        if child.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON):
            check(child.name not in controls, f"two controls are named '{child.name}'")
            controls[child.name] = child
    for name, role, description in CONTROLS:
        control = controls.get(name)
        if not check(control is not None, f"no control named '{name}'"):
            continue
        check(control.getRole() == role,
              f"'{name}' has role {control.getRoleName()}, expected {pyatspi.Role(role)}")
        check(control.description == description,
              f"'{name}' is described as '{control.description}', expected '{description}'")
    check(len(controls) == len(CONTROLS), f"{len(controls)} boxes and buttons, expected {len(CONTROLS)}")
    if failures:
        fatal("the tree is not what a screen reader should read")

    # A calculation: coil diameter 20, wire 1, 20 turns.
    set_text(controls[NAME["coilDiameter"]], "20")
    set_text(controls[NAME["wireDiameter"]], "1")
    set_text(controls[NAME["turns"]], "20")
    press(controls[NAME["calculate"]])
    expect_outputs(controls, "13.2075", "20.", "計算 20 / 1 / 20")
    check(dismiss_warnings(app, 0) == 0, "a warning box came after a valid calculation")

    # Zero turns is refused: the warning comes three times, and no box changes.
    set_text(controls[NAME["turns"]], "0")
    press(controls[NAME["calculate"]])
    count = dismiss_warnings(app, 3)
    check(count == 3, f"{count} warning boxes, expected 3")
    print(f"refused: {count} warning boxes announced and dismissed")
    expect_outputs(controls, "13.2075", "20.", "after the refusal")

    # A search prints on the window's background and shows no warning; the window still
    # answers afterwards.
    set_text(controls[NAME["turns"]], "5")
    set_text(controls[NAME["steps"]], "8")
    press(controls[NAME["search"]])
    check(dismiss_warnings(app, 0) == 0, "a warning box came after a valid search")
    press(controls[NAME["calculate"]])
    expect_outputs(controls, ".0803", "5.", "計算 after サーチ 20 / 1 / 5")

    press(controls[NAME["end"]])
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        fatal("the program did not end after 終わり")
    check(status == 0, f"exit status {status}, expected 0")
    print(f"終わり: exit status {status}")


if __name__ == "__main__":
    main()
