#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: the window or the page read by the screen reader Orca.

Runs Orca in Czech, with its default settings, beside the window (or the page in Chromium); types
a date and presses Return, then Return again on the same date; and reads what speech-dispatcher
handed to the synthesizer, after the punctuation rules, from its own log: the reading with the
place and the occupation the results show, spoken once for each Return, and no punctuation read
out; in the window, nothing else after Return, and every group's caption in Orca's flat review.

Orca refuses to start beside another Orca of the same user, so the test runs in a process
namespace of its own (unshare), with its own X server and session bus (scripts/displej.sh), its
own home and XDG folders, a window manager that activates windows as a desktop would (openbox),
and a speech-dispatcher that it starts itself on the null sound device.

Usage: orca_test.py window PROGRAM
       orca_test.py page SITE SERVER CLI
SERVER is web/serve.mjs, which serves the built site SITE; CLI is zorvilka-cli, which gives the
place and the occupation the page shows.
Set ZORVILKA_ORCA_LOGS=DIR to keep Orca's and speech-dispatcher's logs there, and
ZORVILKA_ORCA_LOCALES=DIR to keep there the Czech locale made when the system lacks it.
"""
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

LIMIT_S = 100  # for the whole run; CTest's limit is above it
WAIT_S = 20  # for any one thing to happen
HERE = os.path.dirname(os.path.abspath(__file__))
DISPLEJ = os.path.join(HERE, "..", "scripts", "displej.sh")
LOCALE = "cs_CZ.UTF-8"
DATE = ("3", "11", "1992")
# The window's group captions.
GROUPS = ["Datum vašeho narození", "Šťastné číslo", "Věk", "Znamení", "V minulém životě jste",
          "žil(a) kolem roku", "byl(a)", "žil(a) na místě zvaném", "pracoval(a) jako"]
# What the window's reading of DATE begins with.
READING = "Datum narození 3. 11. 1992."
# Punctuation read out: by Orca or speech-dispatcher as words, or left in the text for the
# synthesizer, which at Orca's default level ("most") reads colons and brackets by name.
PUNCTUATION = re.compile(r"dvojtečk|závork|[:()\[\]]", re.I)


class Failure(Exception):
    pass


def on_timeout(*_):
    raise Failure(f"the test took more than {LIMIT_S} s")


def outside(argv):
    """Starts this script again in a PID namespace of its own, under its own X server and bus."""
    unshare = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.getuid() != 0:
        unshare.insert(1, "--map-root-user")
    env = dict(os.environ, ZORVILKA_ORCA_INSIDE="1")
    cmd = unshare + [DISPLEJ, "--size", "1280x1024", "--", sys.executable, __file__] + argv
    return subprocess.run(cmd, env=env).returncode


def czech_locale(tmp):
    """The environment that gives a program LOCALE: the system's, or one made with localedef
    into ZORVILKA_ORCA_LOCALES (kept for later runs; seconds to make) or else into `tmp`."""
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    env = {"LANG": LOCALE, "LC_ALL": LOCALE, "LANGUAGE": "cs"}
    if "cs_CZ.utf8" in names:
        return env
    folder = os.environ.get("ZORVILKA_ORCA_LOCALES") or os.path.join(tmp, "locale")
    if not os.path.isdir(os.path.join(folder, LOCALE)):
        made = tempfile.mkdtemp(dir=tmp)
        # Status 1 is a warning about the locale's sources, with the locale made.
        run = subprocess.run(["localedef", "-i", "cs_CZ", "-f", "UTF-8",
                              os.path.join(made, LOCALE)], stderr=subprocess.DEVNULL)
        if run.returncode not in (0, 1) or not os.listdir(made):
            raise Failure(f"localedef could not make {LOCALE}")
        os.makedirs(folder, exist_ok=True)
        try:
            os.rename(os.path.join(made, LOCALE), os.path.join(folder, LOCALE))
        except OSError:  # made meanwhile by another run
            pass
    env["LOCPATH"] = folder
    return env


class Run:
    """The processes of one run, and its logs."""

    def __init__(self, tmp):
        self.tmp = tmp
        self.procs = []
        self.env = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                     "XDG_STATE_HOME"):
            path = os.path.join(tmp, name.lower())
            os.makedirs(path)
            self.env[name] = path
        self.env.update(czech_locale(tmp))
        self.env.pop("ZORVILKA_ORCA_INSIDE", None)
        self.sd_log = os.path.join(tmp, "speechd")
        self.orca_log = os.path.join(tmp, "orca.log")
        self.sd_read = 0
        self.said = []

    def start(self, argv, **kwargs):
        kwargs.setdefault("env", self.env)
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        proc = subprocess.Popen(argv, **kwargs)
        self.procs.append(proc)
        return proc

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(3)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()

    def speech_dispatcher(self):
        """Started here: Debian's own start-up waits for a sound card that is not there."""
        conf = os.path.join(self.tmp, "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", conf)
        with open(os.path.join(conf, "speechd.conf"), "a") as f:
            f.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        sock = os.path.join(self.tmp, "speechd.sock")
        os.makedirs(self.sd_log)
        self.start(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-S", sock, "-l", "5",
                    "-L", self.sd_log])
        wait_for("speech-dispatcher", lambda: os.path.exists(sock))
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + sock

    def orca(self):
        prefs = os.path.join(self.tmp, "orca")
        os.makedirs(prefs)
        # Orca's debug file written line by line, so that it can be read while Orca runs.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write("import orca.debug\n"
                    "if orca.debug.debugFile:\n"
                    "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
        self.start(["orca", "-u", prefs, "--debug-file=" + self.orca_log])
        wait_for("Orca", lambda: "ORCA: Starting registry" in read(self.orca_log))

    def spoken(self):
        """What speech-dispatcher has handed to its synthesizer so far, one text an item: the
        text after its punctuation and symbol rules, as its level-5 log records it."""
        with open(os.path.join(self.sd_log, "speech-dispatcher.log"), "rb") as f:
            f.seek(self.sd_read)
            data = f.read()
        end = data.rfind(b"\n[")  # a whole entry only; entries may span lines
        if end > 0:
            self.sd_read += end + 1
            self.said += re.findall(r"\] speechd: +unescaped ssml '(.*?)' to '<speak>",
                                    data[:end + 1].decode("utf-8", "replace"), re.S)
        return self.said


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


START = time.monotonic()


def wait_for(what, test, wait=WAIT_S):
    deadline = time.monotonic() + wait
    while time.monotonic() < deadline:
        found = test()
        if found:
            print(f"{time.monotonic() - START:5.1f} s: {what}", flush=True)
            return found
        time.sleep(0.1)
    raise Failure(f"no {what} within {wait} s")


def keys(run, *names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60"] + name.split(), env=run.env,
                       check=True)
        time.sleep(0.15)


def type_text(run, text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], env=run.env, check=True)


def inside(argv):
    signal.signal(signal.SIGALRM, on_timeout)
    signal.signal(signal.SIGTERM, on_timeout)
    signal.alarm(LIMIT_S)
    tmp = tempfile.mkdtemp(prefix="zorvilka-orca-")
    run = Run(tmp)
    try:
        run.start(["openbox", "--sm-disable"])
        run.speech_dispatcher()
        run.orca()
        if argv[0] == "window":
            window(run, argv[1])
        else:
            page(run, *argv[1:4])
    finally:
        signal.alarm(0)
        run.stop()
        keep = os.environ.get("ZORVILKA_ORCA_LOGS")
        if keep:
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(tmp, keep, ignore=shutil.ignore_patterns("S.*", "*.sock"),
                            ignore_dangling_symlinks=True, symlinks=True)
        shutil.rmtree(tmp, ignore_errors=True)


def settle(run, quiet=1.0):
    """Waits until Orca has said nothing new for `quiet` seconds."""
    count, since = len(run.spoken()), time.monotonic()
    deadline = since + WAIT_S
    while time.monotonic() < deadline:
        time.sleep(0.1)
        if len(run.spoken()) != count:
            count, since = len(run.spoken()), time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
    raise Failure(f"Orca still speaking after {WAIT_S} s")


def said_after(run, mark):
    return run.spoken()[mark:]


def expect_reading(run, mark, parts, what):
    """The speech after `mark` once it holds all of `parts`."""

    def heard():
        said = " | ".join(said_after(run, mark))
        return said if all(p in said for p in parts) else None

    try:
        return wait_for(what, heard)
    except Failure:
        raise Failure(f"no {what}; heard: {' | '.join(said_after(run, mark))}")


def atspi():
    import gi  # once the environment names the bus

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    Atspi.init()
    return Atspi


def window_results(pid):
    """The window's results as screen readers read them ("what it is: value"), by what they
    are."""
    Atspi = atspi()
    desktop = Atspi.get_desktop(0)
    apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
    app = next(a for a in apps if a is not None and a.get_process_id() == pid)
    out, stack = {}, [app]
    while stack:
        o = stack.pop()
        if o.get_role_name() == "label" and ": " in (o.get_name() or ""):
            what, value = o.get_name().split(": ", 1)
            out[what] = value
        stack.extend(o.get_child_at_index(i) for i in range(o.get_child_count()))
    return out


def window(run, program):
    env = dict(run.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    app = run.start([program], env=env)
    # The OK button, which has the focus at start, spoken: Orca follows the window.
    mark = len(run.spoken())
    wait_for("window in Orca's focus", lambda: any("OK" in s for s in said_after(run, mark)))
    time.sleep(0.5)
    # Tab from OK to the day field, which selects its number, so typing replaces it.
    for value in DATE:
        keys(run, "Tab")
        type_text(run, value)
    results = read_twice(run, [READING, "povolání"])
    shown = window_results(app.pid)
    check(results, [f"místo {shown['žil(a) na místě zvaném']}",
                    f"povolání {shown['pracoval(a) jako']}"], window_noise=True)
    # Flat review, the whole window line by line (keypad plus twice), names every group. Read
    # from what Orca sends to speech, which it sends at once: spoken, it would take seconds.
    log_at = len(read(run.orca_log))

    def review_said():
        return re.findall(r"SPEECH OUTPUT: '(.*)'", read(run.orca_log)[log_at:])

    keys(run, "KP_Add KP_Add")
    try:
        wait_for("flat review to the credits line", lambda: "Poděkování" in " ".join(review_said()))
    except Failure:
        pass  # told below with what was said
    review = " | ".join(review_said())
    print(f"flat review: {review}")

    # The captions on screen keep their brackets, which the review reads out by name.
    def words(text):
        text = re.sub(r"levá závorka|pravá závorka|dvojtečka|tři tečky|\W+", " ", text)
        return " ".join(text.split())

    missing = [g for g in GROUPS if words(g) not in words(review)]
    if missing:
        raise Failure(f"flat review without the captions {missing}")


def read_twice(run, parts):
    """Return pressed twice, the same date read again: what was said after each press, once
    it holds all of `parts` (or the wait is over: `check` then tells what was said)."""
    results = {}
    for turn in ("first", "again"):
        settle(run)
        mark = len(run.spoken())
        keys(run, "Return")
        try:
            expect_reading(run, mark, parts, f"reading after Return ({turn})")
        except Failure:
            pass  # told by check, with the rest
        settle(run)  # whatever else comes after the reading
        results[turn] = said_after(run, mark)
    return results


def check(results, parts, window_noise):
    """Each turn's speech: the reading with `parts`, no punctuation read out, and in the
    window nothing but the reading and the key's echo."""
    failures = []
    for turn, said in results.items():
        print(f"{turn}: " + " | ".join(said))
        text = " ".join(said)
        missing = [p for p in parts if p not in text]
        if missing:
            failures.append(f"{missing} not in the reading ({turn})")
        if PUNCTUATION.search(text):
            failures.append(f"punctuation read out ({turn}): {text}")
        if window_noise:
            noise = [s for s in said if s.strip() and READING not in s
                     and s.strip().lower() != "enter"]
            if noise:
                failures.append(f"more than the reading after Return ({turn}): {noise}")
    if failures:
        raise Failure("\n".join(failures))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def page(run, site, server, cli):
    expected = json.loads(subprocess.run(
        [cli, "--lang", "cs", "--json", "--today", "16.12.2026", ".".join(DATE)],
        capture_output=True, text=True, check=True).stdout)
    port = free_port()
    run.start(["node", server, site, str(port)])

    def listening():
        try:
            socket.create_connection(("127.0.0.1", port), 0.2).close()
            return True
        except OSError:
            return False

    wait_for("web server", listening)
    profile = os.path.join(run.tmp, "chromium")
    os.makedirs(os.path.join(profile, "Default"))
    # No "Translate this page?" bar, spoken in English over the page.
    with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
        json.dump({"translate": {"enabled": False}}, f)
    run.start(["chromium", "--no-sandbox", "--test-type", "--force-renderer-accessibility",
               "--user-data-dir=" + profile, "--no-first-run", "--no-default-browser-check",
               "--disable-features=Translate", "--lang=cs", "--disable-gpu",
               "--window-position=0,0", "--window-size=1200,1000",
               f"http://127.0.0.1:{port}/"])
    # Orca reads the page from the top once it has loaded, and stays in browse mode while it
    # does: Control stops the reading; Tab then takes the focus to the day field, in view, and
    # Orca to focus mode, where what is typed goes to the field.
    wait_for("the page loaded in Orca", lambda: "Dokončeno načítání" in " ".join(run.spoken()),
             WAIT_S * 2)
    wait_for("Orca reading the page", lambda: "WEB: Doing SayAll" in read(run.orca_log))
    keys(run, "Control_L")
    settle(run, 0.5)
    # Orca leaves its reading of the page only when the speech that Control cut off reports
    # back, which may come after the Tab: the field then gets the focus in browse mode
    # ("Not using focus mode because we're in SayAll"). Out of the field and back, as a user
    # would, then brings focus mode.
    for pokus in range(3):
        log_at = len(read(run.orca_log))
        if pokus:
            keys(run, "shift+Tab")
            settle(run, 0.5)
        keys(run, "Tab")
        try:
            wait_for("Orca in focus mode in the day field",
                     lambda: re.search(r"WEB: Using focus mode because \[[^|\]]+ \| Den\]",
                                       read(run.orca_log)[log_at:]),
                     WAIT_S if pokus == 2 else 5)
            break
        except Failure:
            if pokus == 2:
                raise
    settle(run, 0.5)
    type_text(run, DATE[0])
    for value in DATE[1:]:
        keys(run, "Tab")
        type_text(run, value)
    # The page's wording is its own; the reading is there when its place and occupation are.
    parts = [expected["textmista"], expected["textpovolani"]]
    results = read_twice(run, parts)
    check(results, parts, window_noise=False)


SKIP = 77  # for CTest: the page is not built


def main(argv):
    if argv[0] == "page" and not os.path.isfile(os.path.join(argv[1], "index.html")):
        print(f"orca_test page: skipped, no page built in {argv[1]}")
        return SKIP
    if os.environ.get("ZORVILKA_ORCA_INSIDE") != "1":
        return outside(argv)
    try:
        inside(argv)
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        return 1
    print(f"orca_test {argv[0]}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
