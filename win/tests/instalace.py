#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installer and the installed program under Wine, as a user meets them.

In a Wine prefix of its own: installs silently, starts the installed program, types birth dates
into it one key at a time and presses Enter, reads every result back through the Windows API
(ctenar.exe) and compares it with the Linux tool's reading (zorvilka-cli --json); then Ctrl+C,
the credits box by keyboard, Ctrl+Q, and a silent uninstall that must leave nothing behind.
Run under an X server of its own (scripts/displej.sh); needs xdotool, and ImageMagick for the
screenshot.
"""
import argparse
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

# Birth dates as typed (day, month, year) and as they must be read: the first day the program
# accepts, the last day of 1999, the days before and on the Chinese new year of 2000, values
# brought into range, and the window's starting date.
DATA = [
    (("1", "1", "1900"), (1, 1, 1900)),
    (("31", "12", "1999"), (31, 12, 1999)),
    (("4", "2", "2000"), (4, 2, 2000)),
    (("5", "2", "2000"), (5, 2, 2000)),
    (("45", "13", "1850"), (31, 12, 1900)),
    (("15", "6", "1980"), (15, 6, 1980)),
]
# The window's result labels and the tool's JSON keys for the same values.
VYSLEDKY = {
    "Label4": "stastne", "Label5": "vek", "Label7": "rokzivota", "Label8": "pohlavi",
    "Label9": "textmista", "Label10": "textpovolani", "Label11": "textznameni",
    "Label12": "textcina",
}
POLE = {"SpinEdit1": "den", "SpinEdit2": "mesic", "SpinEdit3": "rok"}
PODEKOVANI = "© 2026 tým Zorvilky\nTechnická spolupráce: vývojáři Kelmory"

chyby = []


def lokaly(kam, jmena):
    """The environment that gives programs the locales `jmena` ("sk_SK.UTF-8"): LOCPATH at
    locales made with localedef into `kam` (seconds each), since the system may lack them."""
    os.makedirs(kam, exist_ok=True)
    for jmeno in jmena:
        zdroj, kodovani = jmeno.split(".")
        # Status 1 is a warning about the locale's sources, with the locale made.
        r = subprocess.run(["localedef", "-i", zdroj, "-f", kodovani, os.path.join(kam, jmeno)],
                           stderr=subprocess.DEVNULL)
        if r.returncode not in (0, 1) or not os.path.isdir(os.path.join(kam, jmeno)):
            sys.exit(f"localedef could not make {jmeno}")
    return {"LOCPATH": kam}


def over(podminka, zprava):
    if not podminka:
        chyby.append(zprava)
        print("FAIL:", zprava, flush=True)
    return podminka


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--wine", required=True)
    a.add_argument("--instalator", required=True)
    a.add_argument("--ctenar", required=True)
    a.add_argument("--cli", required=True)
    a.add_argument("--snimek", help="where to save a screenshot of the window after OK")
    args = a.parse_args()

    zacatek = time.monotonic()
    tmp = tempfile.mkdtemp(prefix="zorvilka-wine-")
    env = dict(os.environ, WINEPREFIX=os.path.join(tmp, "wine"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    # A Czech Windows: the program speaks the UI language's language, and Wine's C locale is
    # English.
    env.update(lokaly(os.path.join(tmp, "locale"), ["cs_CZ.UTF-8"]), LANG="cs_CZ.UTF-8",
               LC_ALL="cs_CZ.UTF-8")
    c = os.path.join(env["WINEPREFIX"], "drive_c")
    program = os.path.join(c, "Program Files", "Zorvilka")
    klic = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvilka"
    bezi = None

    def wine(*prikaz, **kw):
        return subprocess.run([args.wine, *prikaz], env=env, timeout=120, **kw)

    def wineserver(*prikaz):
        subprocess.run([os.path.join(os.path.dirname(args.wine), "wineserver"), *prikaz], env=env)

    def ctenar(prikaz, cekej=True):
        r = wine(args.ctenar, prikaz, capture_output=True, text=True)
        if r.returncode != 0:
            return None
        return json.loads(r.stdout) if r.stdout.strip() else {}

    def klavesy(*klavesy):
        # One key at a time: xdotool drops repeated keys sent together.
        for k in klavesy:
            subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
            time.sleep(0.08)

    def napis(text):
        klavesy(*text.replace("-", "minus").replace("+", "plus"))

    def lnk():
        return [os.path.join(d, f) for d, _, fs in os.walk(c) for f in fs
                if f.lower().endswith(".lnk") and "zorvilka" in f.lower()]

    try:
        wine("wineboot", "--init", check=True)
        # A desktop of Wine's own, which draws the windows' frames: X has no window manager here.
        wine("reg", "add", r"HKCU\Software\Wine\Explorer", "/v", "Desktop", "/d", "Default",
             "/f", check=True, capture_output=True)
        wine("reg", "add", r"HKCU\Software\Wine\Explorer\Desktops", "/v", "Default", "/d",
             "640x480", "/f", check=True, capture_output=True)
        wineserver("-k")
        print(f"prefix ready in {time.monotonic() - zacatek:.1f} s", flush=True)

        t = time.monotonic()
        wine(args.instalator, "/S", check=True)
        print(f"installed in {time.monotonic() - t:.1f} s", flush=True)
        exe = os.path.join(program, "bin", "zorvilka.exe")
        over(os.path.isfile(exe), f"no {exe}")
        over(os.path.isfile(os.path.join(program, "LICENCE.txt")), "no LICENCE.txt")
        zastupci = lnk()
        over(any("Start Menu" in z for z in zastupci), f"no Start menu shortcut: {zastupci}")
        over(wine("reg", "query", klic, capture_output=True).returncode == 0,
             "no uninstall entry")

        t = time.monotonic()
        bezi = subprocess.Popen([args.wine, r"C:\Program Files\Zorvilka\bin\zorvilka.exe"],
                                env=env)
        if not over(ctenar("cekej") is not None, "the window did not appear"):
            return
        print(f"window up in {time.monotonic() - t:.1f} s", flush=True)
        okno = subprocess.run(["xdotool", "search", "--sync", "--name", "^Zorvilka$"],
                              capture_output=True, text=True, timeout=30).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", okno[0]], check=True)
        time.sleep(0.5)
        texty = ctenar("texty")
        over(texty["fokus"] == "Button1", f"the OK button has no focus at start: {texty}")

        dnes = datetime.date.today()
        for i, (napsano, cteno) in enumerate(DATA):
            # The focus is on OK at start, on the year field after a reading.
            klavesy(*(["Tab"] if i == 0 else ["shift+Tab", "shift+Tab"]))
            for j, cast in enumerate(napsano):
                if j:
                    klavesy("Tab")
                napis(cast)
            klavesy("Return")
            time.sleep(0.3)
            texty = ctenar("texty")
            datum = ".".join(map(str, cteno))
            cli = json.loads(subprocess.run(
                [args.cli, "--lang", "cs", "--json", "--today", f"{dnes.day}.{dnes.month}.{dnes.year}", datum],
                capture_output=True, text=True, check=True).stdout)
            for label, k in VYSLEDKY.items():
                over(texty[label] == str(cli[k]),
                     f"{'.'.join(napsano)}: {label} shows {texty[label]!r}, the tool {cli[k]!r}")
            for pole, k in POLE.items():
                over(texty[pole] == str(cli[k]),
                     f"{'.'.join(napsano)}: {pole} shows {texty[pole]!r}, read {cli[k]!r}")
            over(texty["fokus"] == "SpinEdit3", f"Enter moved the focus: {texty['fokus']}")
            over(cli["textcina"] in texty["Hlaseni"], f"not announced: {texty['Hlaseni']!r}")
            print(f"{'.'.join(napsano):>12} -> {datum:>10}: "
                  + ", ".join(texty[label] for label in VYSLEDKY), flush=True)
            if cteno == (15, 6, 1980) and args.snimek:
                # The pointer away from the window, where it shows no tip.
                subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
                time.sleep(0.3)
                x, y, w, h = map(int, texty["okno"].split())
                subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                                "+repage", args.snimek], check=True)

        # Ctrl+C in the year field, which holds the selection the reading left: the reading.
        klavesy("ctrl+c")
        time.sleep(0.3)
        schranka = (ctenar("schranka") or {}).get("text", "").replace("\r\n", "\n")
        radky = schranka.splitlines()
        over(radky[:1] == ["Datum vašeho narození: 15.6.1980"], f"copied: {schranka!r}")
        for k in VYSLEDKY.values():
            over(any(r.endswith(f": {cli[k]}") for r in radky), f"{k} not copied: {schranka!r}")

        # Escape does nothing; the credits line is next after the year field: Space and Enter
        # open its box, Enter and Escape close it.
        klavesy("Escape")
        over(ctenar("texty") is not None, "Escape closed the window")
        klavesy("Tab")
        over(ctenar("texty")["fokus"] == "Label6", "Tab does not reach the credits line")
        for otevri, zavri in (("space", "Return"), ("Return", "Escape")):
            klavesy(otevri)
            time.sleep(0.5)
            okenko = ctenar("okenko")
            over(okenko is not None and okenko["text"] == PODEKOVANI,
                 f"{otevri}: no credits box: {okenko}")
            klavesy(zavri)
            time.sleep(0.5)
            over(ctenar("okenko") is None, f"{zavri} did not close the credits box")

        klavesy("ctrl+q")
        for _ in range(100):
            if ctenar("konec") is not None:
                break
            time.sleep(0.1)
        over(ctenar("konec") is not None, "Ctrl+Q did not close the window")
        bezi.wait(timeout=30)
        bezi = None

        # The uninstaller copies itself away and returns at once: wait until it is done.
        t = time.monotonic()
        wine(os.path.join(program, "Uninstall.exe"), "/S", check=True)
        for _ in range(300):
            if not os.path.exists(program):
                break
            time.sleep(0.1)
        print(f"uninstalled in {time.monotonic() - t:.1f} s", flush=True)
        over(not os.path.exists(program), f"left behind: {program}")
        over(not lnk(), f"shortcuts left behind: {lnk()}")
        over(wine("reg", "query", klic, capture_output=True).returncode != 0,
             "the uninstall entry is left behind")
    finally:
        if bezi:
            bezi.kill()
        wineserver("-k")
        shutil.rmtree(tmp, ignore_errors=True)
        print(f"{time.monotonic() - zacatek:.1f} s in all", flush=True)



if __name__ == "__main__":
    main()
    if chyby:
        sys.exit(f"{len(chyby)} failures")
    print("OK")
