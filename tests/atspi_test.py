#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader meets it, through the AT-SPI accessibility bus.

Runs under scripts/displej.sh, which gives it an X server (Xvfb) and a D-Bus session bus of its
own; the bus starts the accessibility bus and registry. Runs the program with Qt's accessibility bridge on; reads the accessibility tree; sets
dates and presses OK through AT-SPI, as a screen reader's user can; and listens for the event a
screen reader speaks after each OK: a notification with the reading that appears. Everything it
started is ended, also on failure or timeout.

Usage: scripts/displej.sh -- atspi_test.py PROGRAM
"""
import ctypes
import os
import re
import signal
import subprocess
import sys
import time
import warnings

LIMIT_S = 90  # for the whole test
WAIT_S = 15  # for any one thing to happen

GROUPS = sorted([
    "Datum vašeho narození", "Šťastné číslo", "Věk", "V minulém životě jste...",
    "žil(a) kolem roku", "byl(a)", "žil(a) na místě zvaném", "pracoval(a) jako", "Znamení",
])
START_RESULTS = sorted([
    "Šťastné číslo: 3", "Věk: ??", "Znamení: Blíženci", "Čínský horoskop: Opice",
    "žil(a) kolem roku: 1200", "byl(a): Muž", "žil(a) na místě zvaném: Jih Ameriky",
    "pracoval(a) jako: Alchymista",
])
# Date, parts of its announced reading (the age depends on today and is left out), and the
# occupation's result label.
READINGS = [
    ((31, 12, 1999), ["Datum narození 31.\u00a012.\u00a01999. Šťastné číslo 8, věk ",
                      ", znamení Kozoroh, čínský horoskop Králík. V minulém životě kolem roku "
                      "1400, žena, místo Moskva, povolání Porodní bába."],
     "pracoval(a) jako: Porodní bába"),
    ((15, 6, 1980), ["Datum narození 15.\u00a06.\u00a01980.", "povolání Alchymista."],
     "pracoval(a) jako: Alchymista"),
    # The same reading again is announced again.
    ((15, 6, 1980), ["Datum narození 15.\u00a06.\u00a01980.", "povolání Alchymista."],
     "pracoval(a) jako: Alchymista"),
]


class Failure(Exception):
    pass


def start(argv, **kwargs):
    """Starts a process in its own process group, so that it ends with all its children."""
    return subprocess.Popen(argv, start_new_session=True, **kwargs)


def stop(proc):
    if proc is None or proc.poll() is not None:
        return
    for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            return
        try:
            proc.wait(wait)
            return
        except subprocess.TimeoutExpired:
            pass


def end_orphans():
    """Ends and reaps what the buses started and left behind: as a subreaper, this process
    inherits them when their parents end."""
    me = str(os.getpid())
    for pid in os.listdir("/proc"):
        try:
            with open(f"/proc/{pid}/stat") as f:
                ppid = f.read().rsplit(")", 1)[1].split()[1]
        except (OSError, IndexError, ValueError):
            continue
        if ppid == me:
            try:
                os.kill(int(pid), signal.SIGKILL)
            except ProcessLookupError:
                pass
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG)[0] == 0:
                time.sleep(0.05)
        except ChildProcessError:
            return


def on_timeout(*_):
    raise Failure(f"the test took more than {LIMIT_S} s")


def main(program, beh=None):
    """Runs `beh` (this test's run by default) with the program under the X server and session
    bus that scripts/displej.sh gives it; the session bus starts the accessibility bus and
    registry when asked."""
    for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        if not os.environ.get(name):
            raise Failure(f"no {name}: run under scripts/displej.sh")
    procs = []
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    signal.signal(signal.SIGALRM, on_timeout)
    signal.signal(signal.SIGTERM, on_timeout)
    signal.alarm(LIMIT_S)
    try:
        (beh or run)(program, procs)
    finally:
        signal.alarm(0)
        for proc in reversed(procs):
            stop(proc)
        end_orphans()


class Sbernice:
    """The accessibility bus as the tests read it: the objects that appear (role, name), waiting
    for something to hold, and an object's whole subtree. Made once the environment names the
    buses."""

    def __init__(self):
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib

        # Debian 12's libatspi has only the names later versions deprecate.
        warnings.simplefilter("ignore", DeprecationWarning)
        Atspi.init()
        self.Atspi, self.GLib = Atspi, GLib
        self.context = GLib.MainContext.default()
        self.shown = []  # (role, name) of every object that appears

        def on_showing(event):
            if event.detail1 == 1:
                try:
                    self.shown.append((event.source.get_role_name(), event.source.get_name()))
                except GLib.Error:
                    pass

        self.listener = Atspi.EventListener.new(on_showing)
        self.listener.register("object:state-changed:showing")

    def wait_for(self, what, test):
        deadline = time.monotonic() + WAIT_S
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            try:
                found = test()
            except self.GLib.Error:  # an object went away while being read: look again
                found = None
            if found:
                return found
            time.sleep(0.05)
        raise Failure(f"no {what} within {WAIT_S} s")

    def tree(self, root):
        """root and everything under it; what goes away meanwhile is left out."""
        out, stack = [], [root]
        while stack:
            o = stack.pop()
            if o is None:
                continue
            out.append(o)
            try:
                stack.extend(o.get_child_at_index(i) for i in range(o.get_child_count()))
            except self.GLib.Error:
                pass
        return out

    def close(self):
        self.listener.deregister("object:state-changed:showing")


def run(program, procs):
    bus = Sbernice()
    Atspi, shown, wait_for, tree = bus.Atspi, bus.shown, bus.wait_for, bus.tree

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    app = start([program], env=env)
    procs.append(app)

    def find_app():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            a = desktop.get_child_at_index(i)
            if a is not None and a.get_process_id() == app.pid:
                return a
        return None

    def window():
        a = find_app()
        wins = [w for w in (tree(a)[1:] if a else []) if w.get_name() == "Zorvilka"
                and w.get_role_name() in ("dialog", "frame")]
        return wins[0] if wins and len(tree(wins[0])) > 20 else None

    win = wait_for("window on the accessibility bus", window)
    objects = tree(win)

    def by(role, name=None):
        return [o for o in objects if o.get_role_name() == role
                and (name is None or o.get_name() == name)]

    def one(role, name):
        found = by(role, name)
        if len(found) != 1:
            raise Failure(f"{len(found)} objects {role} '{name}'")
        return found[0]

    failures = []

    def check(ok, message):
        if not ok:
            failures.append(message)

    # Each group box is named by its own caption.
    check(sorted(o.get_name() for o in by("panel")) == GROUPS,
          f"group boxes: {sorted(o.get_name() for o in by('panel'))}")
    vek = by("panel", "Věk")
    check(len(vek) == 1 and re.fullmatch(r"Dnes je \d{1,2}\.\d{1,2}\.\d{4}",
                                         vek[0].get_description()),
          "the age box's description is not 'Dnes je D.M.YYYY'")

    # Each result can be read as text, with what it is, and each group's caption too; both tell
    # their language, by which a screen reader can pick a voice.
    def results():
        out = []
        for o in objects:
            if "Text" in o.get_interfaces() and o.get_role_name() in ("label", "panel"):
                text = Atspi.Text.get_text(o, 0, -1)
                check(text == o.get_name(), f"text '{text}' != name '{o.get_name()}'")
                language = Atspi.Text.get_attribute_run(o, 0, False)[0].get("language")
                check(language == "cs", f"'{text}' in the language '{language}'")
                if o.get_role_name() == "label":
                    out.append(text)
        return sorted(out)

    check(results() == START_RESULTS, f"results at start: {results()}")

    # The credits line can be pressed, and pressing it opens the credits box.
    credits = one("push button", "Poděkování, 2026 tým Zorvilky")
    check(credits.get_description() == "Otevře poděkování, mezerníkem nebo Enterem",
          f"credits description: {credits.get_description()}")
    actions = [Atspi.Action.get_action_name(credits, i)
               for i in range(Atspi.Action.get_n_actions(credits))]
    check("Press" in actions, f"credits actions: {actions}")
    Atspi.Action.do_action(credits, actions.index("Press"))

    def credits_box():
        a = find_app()
        for w in (tree(a)[1:] if a else []):
            if any("Technická spolupráce" in (o.get_name() or "") for o in tree(w)):
                return w
        return None

    box = wait_for("credits box", credits_box)
    box_ok = [o for o in tree(box) if o.get_role_name() == "push button"]
    check(len(box_ok) == 1, f"{len(box_ok)} buttons in the credits box")
    Atspi.Action.do_action(box_ok[0], 0)
    wait_for("credits box to close", lambda: credits_box() is None)

    # After each OK the reading is announced.
    fields = {name: one("spin button", name) for name in ("Den", "Měsíc", "Rok")}
    ok = one("push button", "OK")
    for (den, mesic, rok), parts, occupation in READINGS:
        for name, value in zip(("Den", "Měsíc", "Rok"), (den, mesic, rok)):
            Atspi.Value.set_current_value(fields[name], value)
        del shown[:]
        Atspi.Action.do_action(ok, 0)

        def announced():
            return [n for role, n in shown
                    if role == "notification" and all(p in n for p in parts)]

        said = wait_for(f"announcement of {den}.{mesic}.{rok}", announced)
        print(f"announced: {said[0]}")
        labels = {o.get_name() for o in objects if o.get_role_name() == "label"}
        check(occupation in labels, f"no result label '{occupation}' after {den}.{mesic}.{rok}")

    bus.close()
    if failures:
        raise Failure("\n".join(failures))


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
    print("atspi_test: 1 passed, 0 failed")
