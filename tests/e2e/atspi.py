#!/usr/bin/python3
"""Drives and reads the program through the accessibility bus (AT-SPI), as a screen reader or a
desktop test tool does: no pointer, no keyboard, no pixels, so it works on X11 and Wayland alike.

    atspi.py PID COMMAND [ARGS...]

PID is the program's process. Commands (every wait is bounded by E2E_TIMEOUT seconds):
    window TITLE            waits until the program shows a window titled TITLE
    texts TITLE             prints the texts of the window's labels, one a line
    press TITLE NAME        presses the button (or checks the radio button) named NAME
    enabled TITLE NAME      waits until the control named NAME takes input (no command runs)
    wait-values TITLE WANT  waits until the editors show WANT ("Speed=2 Punch=3 ..." in any order)
    check-names TITLE       the window's names, roles, groups and diagram descriptions
Exit status 0 when it held, 1 with the reason on standard error when not.
"""
import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "10"))
# The roles of what a person sets or reads; groups and labels are checked apart.
CONTROL_ROLES = {"push button", "radio button", "text", "combo box", "image"}


class Failed(Exception):
    pass


def poll(what, probe):
    """probe() until it returns something true; Failed with `what` after TIMEOUT."""
    deadline = time.monotonic() + TIMEOUT
    last = None
    while True:
        try:
            found = probe()
            if found:
                return found
        except gi.repository.GLib.Error as error:  # the program busy or between windows
            last = error
        if time.monotonic() > deadline:
            raise Failed(what + (" (last AT-SPI error: %s)" % last.message if last else ""))
        time.sleep(0.1)


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            # Every question goes to the program: what it says now, not what it said before.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(node):
    for child in children(node):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def window(pid, title):
    app = application(pid)
    if app is None:
        return None
    for top in children(app):
        if top is not None and top.get_name() == title and showing(top):
            return top
    return None


def wait_window(pid, title):
    return poll("no window titled %r appeared; windows: %s" % (title, window_titles(pid)),
                lambda: window(pid, title))


def window_titles(pid):
    try:
        app = application(pid)
        return ", ".join(repr(t.get_name()) for t in children(app) if t) if app else "none"
    except gi.repository.GLib.Error as error:
        return "unknown (%s)" % error.message


def find(top, name, roles=CONTROL_ROLES):
    found = [n for n in descendants(top) if n.get_name() == name and n.get_role_name() in roles]
    if len(found) != 1:
        raise Failed("%d controls named %r" % (len(found), name))
    return found[0]


def text_of(node):
    """A box's text; a label's text is its name."""
    if "Text" not in node.get_interfaces():
        return node.get_name()
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


def do_action(node, wanted):
    names = []
    if "Action" in node.get_interfaces():
        # The names Qt gives its actions; get_action_name's only successor is the localized one.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [Atspi.Action.get_action_name(node, i)
                     for i in range(Atspi.Action.get_n_actions(node))]
    for name in wanted:
        if name in names:
            Atspi.Action.do_action(node, names.index(name))
            return
    raise Failed("%r offers no action of %s, only %s" % (node.get_name(), wanted, names))


def groups(top):
    """The window's groups: name -> their controls' names, in the order they stand."""
    result = {}
    for node in descendants(top):
        if node.get_role_name() == "panel" and node.get_name():
            result[node.get_name()] = [c.get_name() for c in children(node)
                                       if c.get_role_name() in CONTROL_ROLES]
    return result


def values(top):
    """Per row group, the number its editor shows: the checked level's caption, the box's text."""
    shown = {}
    for node in descendants(top):
        if node.get_role_name() != "panel" or not node.get_name():
            continue
        for control in children(node):
            role = control.get_role_name()
            if role == "text":
                shown[node.get_name()] = text_of(control)
            elif role == "radio button" and checked(control):
                shown[node.get_name()] = control.get_name().rsplit(" ", 1)[-1]
    return shown


# --- the checks of names, roles and descriptions ---

# What each group holds, by the names a screen reader reads.
EXPECTED_GROUPS = {
    "Speed": ["Speed 1", "Speed 2", "Speed 3"],
    "PulseStretch": ["PulseStretch 1", "PulseStretch 2", "PulseStretch 3"],
    "Damping": ["Damping 1", "Damping 2"],
    "DeadBandWidth": ["DeadBandWidth 1", "DeadBandWidth 2", "DeadBandWidth 3",
                      "DeadBandWidth 4", "DeadBandWidth 5"],
    "Punch": ["Punch, one step down", "Punch", "Punch, one step up"],
    "ProtectionTimer": ["ProtectionTimer, one step down", "ProtectionTimer",
                        "ProtectionTimer, one step up"],
    "Limit": ["Limit, one step down", "Limit", "Limit, one step up"],
    "Target": ["Target Servo", "Target Plexa"],
}
EXPECTED_ROLES = {
    "Speed 2": "radio button", "Punch, one step down": "push button", "Punch": "text",
    "Limit": "text", "Read": "push button", "Program": "push button",
    "Exit": "push button", "Target Plexa": "radio button", "Limit diagram": "image",
}
# The guide's text of two rows, as the guidance panel has always shown it: one with a diagram
# of its own, one that the default picture stands in for.
EXPECTED_DIAGRAM_TEXTS = {
    "Punch": "【Punch】\r\n Setup a Initial reaction of Servo\r\n  1(Low) to 10(High)",
    "ProtectionTimer": "【ProtectionTimer】\r\n Set up the Time until it starts fail-safe\r\n"
                       " operation    1(Min) to 10(Max)",
}


def check_names(pid, title):
    top = wait_window(pid, title)
    problems = []
    if top.get_role_name() != "frame":
        problems.append("the window's role is %r, not frame" % top.get_role_name())
    seen = {}
    for node in descendants(top):
        if node.get_role_name() in CONTROL_ROLES:
            seen.setdefault(node.get_name(), []).append(node.get_role_name())
    if "" in seen:
        problems.append("%d controls without a name: %s" % (len(seen[""]), seen[""]))
    for name, roles in seen.items():
        if name and len(roles) > 1:
            problems.append("%r names %d controls: %s" % (name, len(roles), roles))
    for name, role in EXPECTED_ROLES.items():
        if seen.get(name, [None])[0] != role:
            problems.append("%r: role %s, expected %s" % (name, seen.get(name), role))
    # A combo box is named by its current item on Linux; its label names what it sets.
    lists = [n for n in descendants(top) if n.get_role_name() == "combo box"]
    labels = [labelled_by(n) for n in lists]
    if labels != ["PortNumber"]:
        problems.append("the port list's labels: %s, expected ['PortNumber']" % labels)
    found = groups(top)
    for name, members in EXPECTED_GROUPS.items():
        if found.get(name) != members:
            problems.append("group %r holds %s, expected %s" % (name, found.get(name), members))
    problems += check_diagrams(top)
    if problems:
        raise Failed("\n".join(problems))


def labelled_by(node):
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            return relation.get_target(0).get_name()
    return None


def shown_diagram(top):
    shown = [n for n in descendants(top) if n.get_role_name() == "image" and showing(n)]
    return shown[0] if len(shown) == 1 else None


def check_diagrams(top):
    """Focusing a row's editor shows its diagram, described as the guidance panel's text says."""
    problems = []
    for group in [n for n in descendants(top) if n.get_role_name() == "panel"]:
        name = group.get_name()
        if name not in EXPECTED_GROUPS or name == "Target":
            continue
        # The box, or the first level: what takes the focus when the pointer is on the row.
        editor = sorted((c for c in children(group) if c.get_role_name() in CONTROL_ROLES),
                        key=lambda c: c.get_role_name() != "text")[0]
        editor.grab_focus()
        want = group.get_description()

        def described():
            diagram = shown_diagram(top)
            labels = [text_of(n) for n in descendants(top) if n.get_role_name() == "label"]
            return diagram and want and diagram.get_description() == want and want in labels
        try:
            poll("", described)
        except Failed:
            diagram = shown_diagram(top)
            problems.append("focus on %r: the diagram shown is %r, described as %r, not as "
                            "the guidance panel's %r" % (editor.get_name(),
                                                         diagram and diagram.get_name(),
                                                         diagram and diagram.get_description(),
                                                         want))
            continue
        if name in EXPECTED_DIAGRAM_TEXTS and want != EXPECTED_DIAGRAM_TEXTS[name]:
            problems.append("the %s diagram is described as %r, expected %r"
                            % (name, want, EXPECTED_DIAGRAM_TEXTS[name]))
    return problems


# --- commands ---

def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    pid, command, args = int(argv[1]), argv[2], argv[3:]
    # A program that stops answering ends a call after this long, not after libatspi's default.
    Atspi.set_timeout(int(TIMEOUT * 1000), int(TIMEOUT * 1000))
    if command == "window":
        wait_window(pid, args[0])
    elif command == "texts":
        top = wait_window(pid, args[0])
        for node in descendants(top):
            if node.get_role_name() == "label":
                print(text_of(node))
    elif command == "press":
        top = wait_window(pid, args[0])
        control = poll("%r is not enabled" % args[1], lambda: enabled(find(top, args[1])))
        do_action(control, ["Press", "Toggle"])
    elif command == "enabled":
        top = wait_window(pid, args[0])
        poll("%r is not enabled" % args[1], lambda: enabled(find(top, args[1])))
    elif command == "wait-values":
        want = dict(item.split("=", 1) for item in args[1].split())
        shown = {}

        def holds():
            nonlocal shown
            top = window(pid, args[0])
            shown = values(top) if top else {}
            return all(shown.get(row) == value for row, value in want.items())
        try:
            poll("", holds)
        except Failed:
            raise Failed("the editors show %s, expected %s; windows: %s"
                         % (" ".join("%s=%s" % kv for kv in shown.items()), args[1],
                            window_titles(pid)))
    elif command == "check-names":
        check_names(pid, args[0])
    else:
        sys.exit("unknown command " + command)


def enabled(node):
    return node if node.get_state_set().contains(Atspi.StateType.ENABLED) else None


if __name__ == "__main__":
    try:
        main(sys.argv)
    except Failed as failure:
        print(failure, file=sys.stderr)
        sys.exit(1)
