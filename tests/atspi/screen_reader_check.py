"""Uses the real aircoil as a screen reader user would, through AT-SPI from another process.

Started by screen_reader_test.sh inside its own X server and D-Bus session. It launches the
program, reads the tree a screen reader reads (roles, names, descriptions), fills the input
boxes through EditableText, presses the buttons through their Press action, reads the
outputs through Text, dismisses the warning boxes, opens the ターン数を求める… window and the
window of the coil as wound from the print area's menu and reads and drives them the same way,
and ends the program with 終わり.
The expected names, descriptions and texts come from the layout table the build writes
(AIRCOIL_LAYOUT_JSON), in the language AIRCOIL_ATSPI_LANG names (ja unless set), with which
the program is started (--lang).
Usage: /usr/bin/python3 screen_reader_check.py <path-to-aircoil>
"""
import json
import os
import re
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

# The window that finds the turns for a target inductance, opened from the print area's menu.
TURNS = WORDS["turnsWindow"]
WOUND_TURNS = WORDS["woundTurns"]
# The window that shows the coil in Form1 as wound, opened from the same menu.
WOUND = WORDS["woundWindow"]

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
        for kind in ("window:activate", "object:state-changed:showing",
                     "object:state-changed:focused"):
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
            # The turns window and the window of the coil as wound are dialogs too, but no
            # warnings.
            alerts = [a for a in top_levels(app, ALERT_ROLES)
                      if showing(a) and a.name not in (TURNS["title"], WOUND["title"])]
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


def answer_values(line):
    """The turns, length and inductance of the answer's line for N, as the core writes it in
    either language ("N = 19 ターン：長さ 19. ㎜、11.0122 μＨ", "N = 19 turns: length 19. mm,
    11.0122 µH"); None when the line does not have that form."""
    match = re.fullmatch(r"N = (?P<turns>[0-9]+) \D*?(?P<length>[0-9.]+) (?:㎜|mm)\D*?"
                         r"(?P<inductance>[0-9.]+) (?:μＨ|µH)", line)
    return match.groupdict() if match else None


def open_from_menu(app, item, title, at=(40, 40)):
    """Right-clicks the print area's background, as a person does, and chooses the menu item
    with the arrow keys and Enter, hearing each item as it gets the focus; returns the window
    named `title`. The click is at `at` in the print area's left part, where no control is;
    each opening needs a point of its own, for `mousemove --sync` waits for the pointer to
    move. (Qt leaves popup menus out of the application's tree, so a screen reader meets
    their items through focus.)"""
    events.seen.clear()
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$",
                    "windowfocus", "--sync", "mousemove", "--sync", "--window", "%1", str(at[0]),
                    str(at[1]), "click", "3"], check=True, timeout=10, stdout=subprocess.DEVNULL)
    time.sleep(0.5)

    def focused_item():
        return any(kind.startswith("object:state-changed:focused") and name == item
                   for kind, role, name in events.seen)
    for _ in range(8):
        subprocess.run(["xdotool", "key", "Down"], check=True, timeout=10)
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline and not focused_item():
            events.pump()
            time.sleep(0.05)
        if focused_item():
            break
    if not focused_item():
        fatal(f"no menu item {item} got the focus; heard {events.seen}")
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
    return wait_for(f"the window {title}", lambda: next(
        (w for w in top_levels(app, WINDOW_ROLES + ALERT_ROLES)
         if w.name == title and showing(w)), None))


def check_turns_window(app, form_controls):
    """The turns window as a screen reader reads it: every box and button named and described
    as the layout table says; an answer for 10 µH on Form1's coil, handed back to Form1."""
    window = open_from_menu(app, TURNS["menuItem"], TURNS["title"])
    print(f"turns window: {window.getRoleName()} '{window.name}'")
    controls = {}
    for child in descendants(window):
        if child.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON):
            check(child.name not in controls, f"turns window: two controls are named '{child.name}'")
            controls[child.name] = child
    expected = [(TURNS[k]["accessibleName"], pyatspi.ROLE_TEXT, TURNS[k]["accessibleDescription"])
                for k in ("coilDiameter", "wireDiameter", "inductance")]
    expected += [(TURNS[k]["caption"], pyatspi.ROLE_PUSH_BUTTON, TURNS[k]["accessibleDescription"])
                 for k in ("answer", "apply")]
    expected.append((WOUND_TURNS["woundApply"]["caption"], pyatspi.ROLE_PUSH_BUTTON,
                     WOUND_TURNS["woundApply"]["accessibleDescription"]))
    expected.append((TURNS["answerName"], pyatspi.ROLE_TEXT, None))
    expected.append((WOUND_TURNS["woundAnswerName"], pyatspi.ROLE_TEXT, None))
    for name, role, description in expected:
        control = controls.get(name)
        if not check(control is not None, f"turns window: no control named '{name}'"):
            continue
        check(control.getRole() == role, f"turns window: '{name}' has role {control.getRoleName()}")
        if description is not None:
            check(control.description == description,
                  f"turns window: '{name}' is described as '{control.description}'")
    if failures:
        fatal("the turns window is not what a screen reader should read")

    coil = controls[TURNS["coilDiameter"]["accessibleName"]]
    wire = controls[TURNS["wireDiameter"]["accessibleName"]]
    # The diameters follow Form1's boxes.
    set_text(form_controls[NAME["coilDiameter"]], "20")
    set_text(form_controls[NAME["wireDiameter"]], "1")
    wait_for("the diameters from Form1", lambda: (text_of(coil), text_of(wire)) == ("20", "1"))
    set_text(controls[TURNS["inductance"]["accessibleName"]], "10")
    press(controls[TURNS["answer"]["caption"]])
    answer = controls[TURNS["answerName"]]
    lines = wait_for("the answer", lambda: text_of(answer).split("\n") if text_of(answer) else None)
    whole = answer_values(lines[1]) if len(lines) > 1 else None
    if whole is None:
        fatal(f"the answer reads {lines}")
    print(f"answer read: {' / '.join(lines)}")
    wound = controls[WOUND_TURNS["woundAnswerName"]]
    wound_lines = text_of(wound).split("\n")
    print(f"answer as wound read: {' / '.join(wound_lines)}")
    check(len(wound_lines) > 1 and answer_values(wound_lines[1]) is not None,
          f"turns window: the answer as wound reads {wound_lines}")
    check(dismiss_warnings(app, 0) == 0, "a warning box came after an answer")

    press(controls[TURNS["apply"]["caption"]])
    wait_for(f"Text4 to show N = {whole['turns']}",
             lambda: text_of(form_controls[NAME["turns"]]) == whole["turns"])
    expect_outputs(form_controls, whole["inductance"], whole["length"],
                   f"この巻数で計算 with N = {whole['turns']}")

    # Refused: no target.
    set_text(controls[TURNS["inductance"]["accessibleName"]], "")
    press(controls[TURNS["answer"]["caption"]])
    count = dismiss_warnings(app, 3)
    check(count == 3, f"turns window: {count} warning boxes for no target, expected 3")
    check(text_of(answer) == "", "turns window: an answer stands after a refusal")


def check_wound_window(app, form_controls):
    """The window of the coil as wound as a screen reader reads it: both boxes named and
    described as the layout table says, the figures a named text that follows Form1's turns,
    and a refused coil read as the warning's words."""
    window = open_from_menu(app, WOUND["menuItem"], WOUND["title"], at=(60, 120))
    print(f"wound window: {window.getRoleName()} '{window.name}'")
    controls = {child.name: child for child in descendants(window)
                if child.getRole() == pyatspi.ROLE_TEXT}
    for key in ("copperDiameter", "pitch"):
        name = WOUND[key]["accessibleName"]
        control = controls.get(name)
        if check(control is not None, f"wound window: no box named '{name}'"):
            check(control.description == WOUND[key]["accessibleDescription"],
                  f"wound window: '{control.name}' is described as '{control.description}'")
    figures = controls.get(WOUND["figuresName"])
    if not check(figures is not None, f"wound window: no text named '{WOUND['figuresName']}'"):
        fatal("the wound window is not what a screen reader should read")
    set_text(form_controls[NAME["turns"]], "20")
    lines = wait_for("the figures for 20 turns", lambda: (
        text_of(figures).split("\n") if text_of(figures).startswith(WOUND["inductance"]["caption"])
        else None))
    print(f"figures read: {' / '.join(lines)}")
    check(len(lines) == 4 and re.search(r"[0-9]", lines[0]) is not None,
          f"wound window: the figures read {lines}")
    set_text(form_controls[NAME["turns"]], "0")
    wait_for("the warning's words for 0 turns", lambda: text_of(figures) == WARNING)
    check(dismiss_warnings(app, 0) == 0, "wound window: a warning box came for a refused coil")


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

    check_turns_window(app, controls)
    check_wound_window(app, controls)

    press(controls[NAME["end"]])
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        fatal("the program did not end after 終わり")
    check(status == 0, f"exit status {status}, expected 0")
    print(f"終わり: exit status {status}")


if __name__ == "__main__":
    main()
