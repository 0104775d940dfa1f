#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installer and the installed program under Wine, as a user meets them.

In a Wine prefix and a home of their own (Wine's menu builder off): installs silently, starts the
installed program, types birth dates into it one key at a time and presses Enter, reads every
result back through the Windows API (ctenar.exe) and compares it with the Linux tool's reading
(zorvilka-cli --json); then Ctrl+C, the credits box by keyboard, Ctrl+Q, and a silent uninstall.
Then as a user clicks through it, by keyboard: the installer over an older installed copy (with
--stary, another version's installer, installed silently first) and over itself, each reading
back the "already installed" question (in Windows' language, naming the installed version and
its folder), answering it and starting the program from its last page, and the uninstaller. After each uninstall nothing is left: no file, shortcut, uninstall entry, nor any
registry key or value that names Zorvilka. With --stranky, saves a picture of every page.
Run under an X server of its own (scripts/displej.sh); needs xdotool, and ImageMagick for the
screenshots.
"""
import argparse
import datetime
import hashlib
import json
import os
import re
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
    a.add_argument("--verze", required=True, help="the installer's version")
    a.add_argument("--stary", help="an older version's installer to install over")
    a.add_argument("--stranky", help="a folder for pictures of the installer's pages")
    a.add_argument("--jen-instalator", action="store_true",
                   help="only the installer by hand, not the program's readings (which are Czech)")
    a.add_argument("--pripady", action="store_true",
                   help="only the cases beyond the usual way (see pripady)")
    a.add_argument("--nazvy", action="store_true",
                   help="only the install folders of names a command line reads otherwise and "
                        "of characters outside the ANSI code page (see nazvy)")
    a.add_argument("--jazyk", default="cs_CZ.UTF-8", help="the locale: Windows' language")
    a.add_argument("--texty", required=True,
                   help="the installer's own texts in each language (texty.nsh), for its question")
    args = a.parse_args()
    # Folder names in any script, whatever the locale of the test's run.
    sys.stdout.reconfigure(errors="backslashreplace")

    zacatek = time.monotonic()
    tmp = tempfile.mkdtemp(prefix="zorvilka-wine-")
    # A home of its own, and no menu builder: Wine writes nothing into the user's home (menu
    # entries, icons, file types).
    domov = os.path.join(tmp, "domov")
    env = dict(os.environ, WINEPREFIX=os.path.join(tmp, "wine"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d", HOME=domov,
               XDG_CONFIG_HOME=os.path.join(domov, ".config"),
               XDG_DATA_HOME=os.path.join(domov, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(domov, ".cache"))
    os.makedirs(domov)
    # Windows in a language: the program and the installer speak the UI language's language,
    # and Wine's C locale is English. Czech unless told.
    env.update(lokaly(os.path.join(tmp, "locale"), [args.jazyk]), LANG=args.jazyk,
               LC_ALL=args.jazyk)
    c = os.path.join(env["WINEPREFIX"], "drive_c")
    program = os.path.join(c, "Program Files", "Zorvilka")
    exe = os.path.join(program, "zorvilka.exe")
    klic = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvilka"
    bezi = None

    def wine(*prikaz, **kw):
        return subprocess.run([args.wine, *prikaz], env=env, timeout=120, **kw)

    def wineserver(*prikaz):
        subprocess.run([os.path.join(os.path.dirname(args.wine), "wineserver"), *prikaz], env=env)

    def ctenar(*prikaz):
        r = wine(args.ctenar, *prikaz, capture_output=True, text=True, encoding="utf-8")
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

    def cekej(podminka, sekund):
        konec = time.monotonic() + sekund
        while time.monotonic() < konec:
            if podminka():
                return True
            time.sleep(0.2)
        return podminka()

    def soubory_programu():
        return sorted(os.listdir(program)) if os.path.isdir(program) else []

    def hodnota(jmeno):
        """A text value of Zorvilka's uninstall entry, "" if none. From reg export, which
        writes UTF-16: reg query writes in the console's code page, which lacks most letters."""
        soubor = os.path.join(tmp, "klic.reg")
        if wine("reg", "export", klic, r"Z:" + soubor.replace("/", "\\"), "/y",
                capture_output=True).returncode != 0:
            return ""
        with open(soubor, "rb") as f:
            radky = f.read().decode("utf-16").splitlines()
        predpis = f'"{jmeno}"="'
        return next((re.sub(r"\\(.)", r"\1", r[len(predpis):-1]) for r in radky
                     if r.startswith(predpis)), "")

    def otazka():
        """The "already installed" question as the installer must ask it, in the installer's
        language (Windows' language), of the copy the uninstall entry names: whether to replace
        another version, or to install the same one again."""
        stejna = hodnota("DisplayVersion") == args.verze
        odinstalator = hodnota("UninstallString").strip('"')
        return text_instalatoru("ZORVILKA_ZNOVU" if stejna else "ZORVILKA_UZ_NAINSTALOVANA", {
            "$StaraVerze": hodnota("DisplayVersion"),
            "$StaraSlozka": odinstalator.rsplit("\\", 1)[0], "${VERZE}": args.verze})

    def text_instalatoru(nazev, dosad):
        """The installer's text `nazev` in the installer's language (Windows' language), each
        NSIS variable of `dosad` replaced by its value."""
        jazyk = {"cs": "CZECH", "en": "ENGLISH", "sk": "SLOVAK", "uk": "UKRAINIAN"}[args.jazyk[:2]]
        predpis = f"LangString {nazev} ${{LANG_{jazyk}}} "
        with open(args.texty, encoding="utf-8") as f:
            text = next(r[len(predpis):].strip()[1:-1] for r in f if r.startswith(predpis))
        for promenna, hodnota_ in dosad.items():
            text = text.replace(promenna, hodnota_)
        return text.replace("$\\n", "\n").replace('$\\"', '"')

    def zaznamy_odinstalace():
        """The uninstall entries that name Zorvilka."""
        # (in the console's code page: a letter it lacks comes as another byte)
        r = wine("reg", "query", r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall",
                 "/s", capture_output=True, text=True, errors="replace")
        zaznamy, klic_ = [], None
        for radek in r.stdout.splitlines():
            if radek.startswith("HKEY_"):
                klic_ = radek.strip()
            elif "DisplayName" in radek and "zorvilka" in radek.lower():
                zaznamy.append(klic_)
        return zaznamy

    def registr():
        """Every key and value of the registry's machine and user parts, as reg export writes."""
        text = ""
        for koren in ("HKLM", "HKCU"):
            soubor = os.path.join(tmp, "registr.reg")
            wine("reg", "export", koren, r"Z:" + soubor.replace("/", "\\"), "/y",
                 check=True, capture_output=True)
            with open(soubor, "rb") as f:
                text += f.read().decode("utf-16")
        return text

    def nic_nezustalo(po):
        over(not os.path.exists(program), f"{po}: left behind: {soubory_programu()}")
        over(not lnk(), f"{po}: shortcuts left behind: {lnk()}")
        soubory = [os.path.relpath(os.path.join(d, f), c) for d, _, fs in os.walk(c) for f in fs]
        soubory = [s for s in soubory if "zorvilka" in s.lower()]
        over(not soubory, f"{po}: files left behind: {soubory}")
        stopy = [r for r in registr().splitlines() if "zorvilka" in r.lower()]
        over(not stopy, f"{po}: the registry still names Zorvilka: {stopy}")

    strana = iter(range(1, 100))
    if args.stranky and os.path.isdir(args.stranky):
        # Only this run's pages.
        for stary in os.listdir(args.stranky):
            if stary.endswith(".png"):
                os.remove(os.path.join(args.stranky, stary))

    def obrazovka(nazev=None):
        """Wine's desktop, where the installer's windows are, as PNG; saved when named."""
        plocha = subprocess.run(["xdotool", "search", "--name", "Wine desktop"],
                                capture_output=True, text=True).stdout.split()
        png = subprocess.run(["import", "-window", plocha[0] if plocha else "root", "png:-"],
                             capture_output=True, check=True).stdout
        if nazev and args.stranky:
            os.makedirs(args.stranky, exist_ok=True)
            cesta = os.path.join(args.stranky, f"{next(strana):02d}-{nazev}.png")
            with open(cesta, "wb") as f:
                f.write(png)
        return png

    def snimek():
        """Wine's desktop as rows of pixels."""
        plocha = subprocess.run(["xdotool", "search", "--name", "Wine desktop"],
                                capture_output=True, text=True).stdout.split()
        rgb = subprocess.run(["import", "-window", plocha[0] if plocha else "root", "rgb:-"],
                             capture_output=True).stdout
        return [rgb[i:i + 640 * 3] for i in range(0, len(rgb), 640 * 3)]

    def ruzne(a, b):
        """How many rows of pixels differ: a blinking caret changes a dozen, a new page far more."""
        return abs(len(a) - len(b)) + sum(x != y for x, y in zip(a, b))

    def klid(nazev, predtim=None, sekund=30):
        """Waits until the screen has changed from `predtim` (a page goes) and then stays the
        same, but for a caret, for a second; saves it as `nazev` and returns it."""
        konec = time.monotonic() + sekund
        posledni, od = None, time.monotonic()
        while time.monotonic() < konec:
            ted = snimek()
            if predtim is not None and ruzne(ted, predtim) <= 20:
                od = time.monotonic()
            elif posledni is None or ruzne(ted, posledni) > 20:
                posledni, od = ted, time.monotonic()
            elif time.monotonic() - od >= 1.0:
                break
            time.sleep(0.2)
        else:
            print(f"{nazev}: the screen did not settle in {sekund} s", flush=True)
        obrazovka(nazev)
        return snimek()

    def spusteny_program(kolo):
        """The program the finish page started: its window is up; Ctrl+Q closes it."""
        if not over(ctenar("cekej") is not None, f"{kolo}: the finish page started no program"):
            return
        okno = subprocess.run(["xdotool", "search", "--sync", "--name", "^Zorvilka$"],
                              capture_output=True, text=True, timeout=30).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", okno[0]], check=True)
        time.sleep(0.5)
        texty = ctenar("texty")
        over(texty is not None and texty.get("SpinEdit3"), f"{kolo}: the started program's fields: {texty}")
        klavesy("ctrl+q")
        over(cekej(lambda: ctenar("konec") is not None, 20), f"{kolo}: Ctrl+Q did not close it")

    def popredi():
        """The foreground window (any program's): its caption and its focused control's text."""
        return ctenar("popredi") or {}

    def x_fokus():
        return subprocess.run(["xdotool", "getwindowfocus", "getwindowname"],
                              capture_output=True, text=True).stdout.strip()

    def stiskni(klavesa, kde):
        """`klavesa` on the installer's page `kde`, as a user presses it: once a Zorvilka
        window is in the foreground, with X's focus in it, as a click on it gives (X has no
        window manager here, and keys go nowhere while X focuses no window), and then until the
        page goes (the foreground window or its focused control changes). A key the page never
        got is said and pressed once more."""
        over(cekej(lambda: "Zorvilka" in popredi().get("titulek", ""), 30),
             f"{kde}: no Zorvilka window in the foreground: {popredi()}")
        pred = popredi()
        for pokus in range(2):
            subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                            f"^{re.escape(pred.get('titulek', ''))}$", "windowfocus", "--sync"])
            klavesy(klavesa)
            if cekej(lambda: popredi() != pred, 10):
                return
            print(f"{kde}: {klavesa} changed nothing in 10 s: the foreground {pred}, "
                  f"X's focus on {x_fokus()!r}", flush=True)
        over(False, f"{kde}: {klavesa} changed nothing")

    def klikej_instalator(kolo, dotaz=True):
        """The installer as a user goes through it, Enter on each page: the question about the
        installed copy (Yes), welcome, licence (Next), folder (Install), and the finish page
        with its box to start Zorvilka ticked. Without `dotaz`, no copy is there to ask about:
        the welcome page comes first, not the question the uninstall entry would give."""
        t = time.monotonic()
        pred = snimek()
        ceka = otazka()
        proces = subprocess.Popen([args.wine, args.instalator], env=env)
        pred = klid(f"{kolo}-{'dotaz' if dotaz else 'uvitani'}", pred)
        text = popredi().get("text", "").replace("\r\n", "\n")
        if dotaz:
            over(text == ceka, f"{kolo}: the question: {text!r}, not {ceka!r}")
        else:
            # A page's last line is "Zorvilka VERSION" (a message box's is its message).
            over(text == f"Zorvilka {args.verze}",
                 f"{kolo}: the first window says {text!r}, not a page's {'Zorvilka ' + args.verze!r}")
        kroky = (("dotaz", "uvitani"),) if dotaz else ()
        for tato, dalsi in kroky + (("uvitani", "licence"), ("licence", "slozka")):
            stiskni("Return", f"{kolo}-{tato}")
            pred = klid(f"{kolo}-{dalsi}", pred)
        stiskni("Return", f"{kolo}-slozka")
        # The files go in; the finish page follows by itself.
        cekej(lambda: os.path.isfile(os.path.join(program, "Uninstall.exe")), 60)
        klid(f"{kolo}-konec", pred)
        stiskni("Return", f"{kolo}-konec")
        proces.wait(timeout=60)
        print(f"{kolo}: installed by hand in {time.monotonic() - t:.1f} s", flush=True)
        spusteny_program(kolo)

    def klikej_odinstalator():
        """The uninstaller as a user goes through it: Uninstall, then Close."""
        t = time.monotonic()
        pred, zaklad, docasne_pred = snimek(), procesy(), docasne()
        subprocess.Popen([args.wine, os.path.join(program, "Uninstall.exe")], env=env)
        pred = klid("odinstalace-potvrzeni", pred)
        stiskni("Return", "odinstalace-potvrzeni")
        cekej(lambda: not os.path.exists(os.path.join(program, "zorvilka.exe")), 60)
        klid("odinstalace-hotovo", pred)
        stiskni("Return", "odinstalace-hotovo")
        over(cekej(lambda: procesy() <= zaklad, 60),
             f"the uninstaller's programs still run: {procesy() - zaklad}")
        zbylo = sorted(docasne() - docasne_pred)
        over(not zbylo, f"the uninstall by hand left in the temp folder: {zbylo}")
        print(f"uninstalled by hand in {time.monotonic() - t:.1f} s", flush=True)

    def cteni():
        """Silent install, the readings, Ctrl+C, the credits box, Ctrl+Q, silent uninstall."""
        nonlocal bezi
        t = time.monotonic()
        docasne_pred = docasne()
        wine(args.instalator, "/S", check=True)
        print(f"installed in {time.monotonic() - t:.1f} s", flush=True)
        over(os.path.isfile(exe), f"no {exe}")
        over(os.path.isfile(os.path.join(program, "LICENCE.txt")), "no LICENCE.txt")
        zastupci = lnk()
        over(any("Start Menu" in z for z in zastupci), f"no Start menu shortcut: {zastupci}")
        over(wine("reg", "query", klic, capture_output=True).returncode == 0,
             "no uninstall entry")

        t = time.monotonic()
        bezi = subprocess.Popen([args.wine, r"C:\Program Files\Zorvilka\zorvilka.exe"],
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
        odinstaluj(r"C:\Program Files\Zorvilka", pred=docasne_pred)
        print(f"uninstalled in {time.monotonic() - t:.1f} s", flush=True)
        nic_nezustalo("the silent uninstall")


    def procesy():
        """The Wine prefix's running programs, by their command lines (Wine's tasklist lists
        none): the processes whose environment has this prefix."""
        znacka = f"\0WINEPREFIX={env['WINEPREFIX']}\0".encode()
        nalezene = set()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if znacka not in b"\0" + f.read():
                        continue
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    nalezene.add(f.read().replace(b"\0", b" ").decode(errors="replace").strip())
            except OSError:
                pass
        return nalezene

    def docasne():
        """Every file and folder in the prefix's temp folders."""
        slozky = [os.path.join(c, "windows", "temp")] + [
            os.path.join(c, "users", u, "Temp") for u in os.listdir(os.path.join(c, "users"))]
        return {os.path.relpath(os.path.join(d, x), c) for s in slozky
                for d, ds, fs in os.walk(s) for x in ds + fs}

    def odinstaluj(slozka, v_miste=False, pred=None):
        """`slozka`'s Uninstall.exe /S: in place (_?=), which waits and returns the status, or
        as Windows runs it, which starts a copy of itself and returns at once; then waits until
        every program it started has ended, and says what it left in the temp folders (`pred`
        their listing before the install, else before this call)."""
        zaklad, pred = procesy(), docasne() if pred is None else pred
        # _?= takes the rest of the line, spaces too, unquoted (Wine would quote an argument
        # with spaces): the line as written, through no shell.
        prikaz = f'"{slozka}\\Uninstall.exe" /S' + (f" _?={slozka}" if v_miste else "")
        status = spust(prikaz)
        if not over(cekej(lambda: procesy() <= zaklad, 60),
                    f"{prikaz}: its programs still run: {procesy() - zaklad}"):
            wineserver("-k")
        zbylo = sorted(docasne() - pred)
        over(not zbylo, f"{prikaz}: left in the temp folder: {zbylo}")
        return status

    def spust(prikaz):
        """Runs the Windows command line `prikaz` as written (ctenar spust: CreateProcessW, no
        shell), and returns its exit status."""
        return wine(args.ctenar, "spust", prikaz).returncode

    def instaluj(slozka):
        """The installer /S /D=`slozka`: /D= takes the rest of the line, unquoted."""
        return spust(f'"Z:{args.instalator.replace("/", chr(92))}" /S /D={slozka}')

    def na_disku(cesta):
        return os.path.join(c, *cesta[3:].split("\\"))

    def cela(slozka, kde):
        """The copy in `slozka` is installed whole: its files, the uninstall entry and the Start
        menu shortcut both pointing at it."""
        soubory = sorted(os.listdir(na_disku(slozka))) if os.path.isdir(na_disku(slozka)) else []
        over(soubory == ["LICENCE.txt", "Uninstall.exe", "zorvilka.exe"],
             f"{kde}: {slozka} holds {soubory}")
        odinstalator = hodnota("UninstallString")
        over(odinstalator == f'"{slozka}\\Uninstall.exe"',
             f"{kde}: the uninstall entry names {odinstalator!r}")
        zaznamy = zaznamy_odinstalace()
        over(len(zaznamy) == 1, f"{kde}: uninstall entries {zaznamy}")
        cil = f"{slozka}\\zorvilka.exe"
        zastupci = [z for z in lnk() if "Start Menu" in z]
        cte = zastupce(zastupci[0]) if zastupci else {}
        over(cte.get("seznam", "").lower() == cil.lower(),
             f"{kde}: no Start menu shortcut to {cil}: {zastupci} {cte}")

    def zastupce(soubor):
        """What the shortcut `soubor` (a path on the disk) points at, read through the Windows
        API: GetPath's path ("cesta") and its item ID list's ("seznam")."""
        return ctenar("zastupce", "C:\\" + os.path.relpath(soubor, c).replace("/", "\\")) or {}

    def pripady():
        """The installer and the uninstaller where a user or a script goes further than the
        usual way: Zorvilka running while it is uninstalled, an old copy's uninstaller, a
        folder deleted by hand, /D= over an installed copy, folders that /D= makes."""
        nonlocal bezi
        vychozi = r"C:\Program Files\Zorvilka"
        pred = docasne()

        # Zorvilka runs: the uninstaller, silent, removes nothing and says so by its status.
        wine(args.instalator, "/S", check=True)
        bezi = subprocess.Popen([args.wine, vychozi + r"\zorvilka.exe"], env=env)
        over(ctenar("cekej") is not None, "the window did not appear")
        for v_miste in (False, True):
            kde = f"Uninstall.exe /S{' _?=' if v_miste else ''} while Zorvilka runs"
            status = odinstaluj(vychozi, v_miste)
            if v_miste:
                over(status == 2, f"{kde}: status {status}")
            cela(vychozi, kde)
        # Nor does the installer replace it, silent: it fails, and leaves the copy whole.
        status = wine(args.instalator, "/S").returncode
        over(status == 2, f"the installer /S while Zorvilka runs: status {status}")
        cela(vychozi, "the installer /S while Zorvilka runs")

        # By hand: the question to close it, Cancel (Escape) keeps the copy whole; closed, Retry
        # (Enter) uninstalls it.
        ceka = text_instalatoru("ZORVILKA_BEZI", {"$SlozkaProgramu": vychozi})
        for klavesa in ("Escape", "Return"):
            kolo = f"bezi-{klavesa.lower()}"
            obraz, zaklad = snimek(), procesy()
            subprocess.Popen([args.wine, vychozi + r"\Uninstall.exe"], env=env)
            obraz = klid(f"{kolo}-potvrzeni", obraz)
            stiskni("Return", f"{kolo}-potvrzeni")
            obraz = klid(f"{kolo}-zprava", obraz)
            text = popredi().get("text", "").replace("\r\n", "\n")
            over(text == ceka, f"{kolo}: the message: {text!r}, not {ceka!r}")
            if klavesa == "Return":
                wine("taskkill", "/im", "zorvilka.exe", capture_output=True)
                bezi.wait(timeout=30)
                bezi = None
            stiskni(klavesa, f"{kolo}-zprava")
            if klavesa == "Escape":
                klid(f"{kolo}-zruseno", obraz)
                cela(vychozi, f"{kolo}: Cancel")
            else:
                cekej(lambda: not os.path.exists(exe), 30)
                klid(f"{kolo}-hotovo", obraz)
            stiskni("Return", f"{kolo}-konec")
            over(cekej(lambda: procesy() <= zaklad, 30),
                 f"{kolo}: the uninstaller's programs still run: {procesy() - zaklad}")
        nic_nezustalo("Retry after Zorvilka was closed")

        # An old copy's uninstaller (a copy of the folder) leaves the installed copy's uninstall
        # entry and shortcut, run in its folder or as Windows runs it.
        wine(args.instalator, "/S", check=True)
        for v_miste in (True, False):
            stara = na_disku(r"C:\stara")
            shutil.rmtree(stara, ignore_errors=True)
            shutil.copytree(program, stara)
            odinstaluj(r"C:\stara", v_miste)
            zbylo = sorted(os.listdir(stara)) if os.path.isdir(stara) else []
            over(zbylo == (["Uninstall.exe"] if v_miste else []), f"C:\\stara holds {zbylo}")
            cela(vychozi, f"the old copy's uninstaller{' in place' if v_miste else ''}")
        shutil.rmtree(na_disku(r"C:\stara"), ignore_errors=True)

        # /D= over an installed copy moves it there: one copy, in that folder.
        jinde = r"C:\Jinde"
        status = wine(args.instalator, "/S", f"/D={jinde}").returncode
        over(status == 0, f"/S /D={jinde} over a copy: status {status}")
        over(not os.path.exists(program), f"/S /D={jinde}: {vychozi} holds {soubory_programu()}")
        cela(jinde, f"/S /D={jinde} over a copy")

        # The folder deleted by hand: no copy is there, a fresh install into the default folder
        # replaces the stale entry, silently and by hand.
        shutil.rmtree(na_disku(jinde))
        wine(args.instalator, "/S", check=True)
        cela(vychozi, "a silent install after the folder was deleted")
        over(not os.path.exists(na_disku(jinde)), f"{jinde} made again")
        shutil.rmtree(program)
        klikej_instalator("smazana", dotaz=False)
        cela(vychozi, "an install by hand after the folder was deleted")
        odinstaluj(vychozi, pred=pred)
        nic_nezustalo("the uninstall after the folder was deleted")

        # The folders /D= makes go with the uninstall, those that were there stay: (the install
        # folder, a folder there before, the folders left after the uninstall).
        for slozka, byla, zustane in (
                (r"C:\a\b\Zorvilka", None, []),
                (r"C:\jina\b\Zorvilka", r"C:\jina", [r"C:\jina"]),
                (r"C:\hotova", r"C:\hotova", [r"C:\hotova"])):
            if byla:
                os.makedirs(na_disku(byla))
            pred = docasne()
            wine(args.instalator, "/S", f"/D={slozka}", check=True)
            cela(slozka, f"/D={slozka}")
            odinstaluj(slozka, pred=pred)
            koren = slozka.split("\\")[1]
            zbylo = [os.path.relpath(d, c).replace("/", "\\") for d, _, _ in os.walk(na_disku("C:\\" + koren))]
            zbylo = ["C:\\" + z for z in zbylo]
            over(zbylo == zustane, f"/D={slozka}: left {zbylo}, not {zustane}")
            shutil.rmtree(na_disku("C:\\" + koren), ignore_errors=True)
            nic_nezustalo(f"the uninstall from {slozka}")

    def nazvy():
        """Install folders with names that a command line reads otherwise (cmd splits a line
        at &, drops ^ and expands %NAME%), each beside another program's folder where such a
        misreading leads, holding files of Zorvilka's names; and names outside the ANSI code
        page. Each installed silently and uninstalled silently, as Windows runs the uninstaller
        and in place: the other program's files stay, nothing of Zorvilka does (its files, the
        folders the install made, the uninstall entry, the Start menu shortcut), and status 0
        says exactly that. The uninstaller of a copy, given a folder that holds no Zorvilka,
        removes nothing, silent or by hand, and says so."""
        cizi_soubory = {"Uninstall.exe": b"another program's uninstaller\n",
                        "LICENCE.txt": b"another program's licence\n"}

        def cizi_zaloz(cizi):
            os.makedirs(na_disku(cizi), exist_ok=True)
            for jmeno, obsah in cizi_soubory.items():
                with open(os.path.join(na_disku(cizi), jmeno), "wb") as f:
                    f.write(obsah)

        def cizi_cely(cizi, kde):
            """The other program's folder holds its files as they were."""
            obsah = {}
            for jmeno in cizi_soubory:
                cesta = os.path.join(na_disku(cizi), jmeno)
                if os.path.isfile(cesta):
                    with open(cesta, "rb") as f:
                        obsah[jmeno] = f.read()
            over(obsah == cizi_soubory,
                 f"{kde}: another program's {cizi} holds {sorted(obsah)} of {sorted(cizi_soubory)}"
                 + ("" if set(obsah) == set(cizi_soubory) else ", the rest deleted"))

        def nainstalovana(slozka):
            """What is left of the copy in `slozka`: its files, its uninstall entry, the Start
            menu shortcut (with what it points at, both ways Wine reads it)."""
            zbylo = sorted(os.listdir(na_disku(slozka))) if os.path.isdir(na_disku(slozka)) else []
            if odinstalator := hodnota("UninstallString"):
                zbylo.append(f"the uninstall entry {odinstalator}")
            zbylo += [f"the shortcut {os.path.relpath(z, c)} {zastupce(z)}" for z in lnk()]
            return zbylo

        def odmita(slozka, cizi):
            """The copy in `slozka`, its uninstaller given another program's folder `cizi` (_?=,
            as a misread name gave it), removes nothing there nor of the copy: silent, status
            2; by hand, its message, OK, status 2."""
            prikaz = f'"{slozka}\\Uninstall.exe" /S _?={cizi}'
            status = spust(prikaz)
            over(status == 2, f"{prikaz}: status {status}")
            cizi_cely(cizi, prikaz)
            cela(slozka, prikaz)
            ceka = text_instalatoru("ZORVILKA_NENI_KOPIE", {"$INSTDIR": cizi})
            prikaz = f'"{slozka}\\Uninstall.exe" _?={cizi}'
            rucne = subprocess.Popen([args.wine, args.ctenar, "spust", prikaz], env=env)
            # The first window in this prefix: Wine's desktop comes with it, drawn after it.
            over(cekej(lambda: "Zorvilka" in popredi().get("titulek", ""), 30),
                 f"{prikaz}: no message: {popredi()}")
            klid("cizi-zprava")
            text = popredi().get("text", "").replace("\r\n", "\n")
            over(text == ceka, f"{prikaz}: the message {text!r}, not {ceka!r}")
            stiskni("Return", "cizi-zprava")
            try:
                status = rucne.wait(timeout=60)
            except subprocess.TimeoutExpired:
                # Not the message: a page, waiting for the user.
                status = None
                wineserver("-k")
            over(status == 2, f"{prikaz}: status {status}")
            cizi_cely(cizi, prikaz)
            cela(slozka, prikaz)

        # (the install folder, another program's folder where cmd's reading of its name leads,
        # or that holds the install folder, or None; whether the uninstaller runs in place;
        # whether it is given the other program's folder first).
        for slozka, cizi, v_miste, cizimu in (
                (r"C:\Tools & Games\Zorvilka", r"C:\Tools", False, True),
                (r"C:\Tools & Games\Zorvilka", r"C:\Tools", True, False),
                (r"C:\a^b\Zorvilka", r"C:\ab\Zorvilka", False, False),
                (r"C:\%OS%\Zorvilka", r"C:\Windows_NT\Zorvilka", False, False),
                (r"C:\100%\Zorvilka", r"C:\100%", False, False),
                ("C:\\Zorvilka_日本", None, False, False),
                ("C:\\Zorvilka_äöü", None, False, False)):
            kde = f"/D={slozka}, Uninstall.exe /S{' _?=' if v_miste else ''}"
            t = time.monotonic()
            if cizi:
                cizi_zaloz(cizi)
            pred = docasne()
            status = instaluj(slozka)
            if not over(status == 0, f"{kde}: the installer's status {status}"):
                continue
            cela(slozka, kde)
            if cizimu:
                odmita(slozka, cizi)
            status = odinstaluj(slozka, v_miste, pred=pred)
            if cizi:
                cizi_cely(cizi, kde)
            zbylo = nainstalovana(slozka)
            # In place the uninstaller cannot delete itself: it and its folder stay, for the
            # caller to delete (as the installer does).
            over(zbylo == (["Uninstall.exe"] if v_miste else []),
                 f"{kde}: still installed, status {status}: {zbylo}")
            over(status == 0, f"{kde}: status {status}")
            if not v_miste:
                # The folders the install made went too; another program's stays.
                casti = slozka.split("\\")
                for nad in ("\\".join(casti[:i]) for i in range(2, len(casti) + 1)):
                    if not (cizi and (cizi + "\\").startswith(nad + "\\")):
                        over(not os.path.exists(na_disku(nad)), f"{kde}: {nad} left")
            for koren in {slozka.split("\\")[1], (cizi or slozka).split("\\")[1]}:
                shutil.rmtree(os.path.join(c, koren), ignore_errors=True)
            if len(zbylo) > v_miste:
                # What a failed uninstall left would fail the next case too.
                wine("reg", "delete", klic, "/f", capture_output=True)
                for z in lnk():
                    os.remove(z)
            print(f"{kde}: {time.monotonic() - t:.1f} s", flush=True)

        # A copy whose program was deleted by hand is no copy to the installer (its uninstaller
        # would refuse the folder): it installs afresh, and its entry replaces the stale one.
        slozka = r"C:\Tools & Games\Zorvilka"
        over(instaluj(slozka) == 0, f"/D={slozka}: the installer failed")
        os.remove(os.path.join(na_disku(slozka), "zorvilka.exe"))
        status = instaluj(slozka)
        over(status == 0, f"/D={slozka} after zorvilka.exe was deleted: status {status}")
        cela(slozka, f"/D={slozka} after zorvilka.exe was deleted")
        odinstaluj(slozka)
        zbylo = nainstalovana(slozka)
        over(not zbylo, f"{slozka}: still installed: {zbylo}")
        # (The folder was there before that install: it stays, empty.)
        shutil.rmtree(na_disku(r"C:\Tools & Games"), ignore_errors=True)
        # Nor any file or registry key or value that names Zorvilka, anywhere.
        nic_nezustalo("the uninstalls from those folders")

    try:
        wine("wineboot", "--init", check=True)
        # A desktop of Wine's own, which draws the windows' frames: X has no window manager here.
        wine("reg", "add", r"HKCU\Software\Wine\Explorer", "/v", "Desktop", "/d", "Default",
             "/f", check=True, capture_output=True)
        wine("reg", "add", r"HKCU\Software\Wine\Explorer\Desktops", "/v", "Default", "/d",
             "640x480", "/f", check=True, capture_output=True)
        wineserver("-k")
        print(f"prefix ready in {time.monotonic() - zacatek:.1f} s", flush=True)

        if args.pripady:
            pripady()
            return
        if args.nazvy:
            nazvy()
            return
        if not args.jen_instalator:
            cteni()
        # As a user clicks through it: over an older copy, if given one, and over itself.
        predem = args.stary or args.instalator
        wine(predem, "/S", check=True)
        cekej(lambda: wine("reg", "query", klic, capture_output=True).returncode == 0, 30)
        print(f"installed {os.path.basename(predem)} silently: "
              f"{sorted(os.listdir(program)) if os.path.isdir(program) else 'nothing'}", flush=True)
        for kolo in (["stary"] if args.stary else []) + ["tentyz"]:
            klikej_instalator(kolo)
            over(os.path.isfile(exe), f"{kolo}: no {exe}; left {soubory_programu()}")
            over(soubory_programu() == ["LICENCE.txt", "Uninstall.exe", "zorvilka.exe"],
                 f"{kolo}: the program's folder holds {soubory_programu()}")
            zaznamy = zaznamy_odinstalace()
            over(len(zaznamy) == 1, f"{kolo}: uninstall entries {zaznamy}")
            verze = hodnota("DisplayVersion")
            over(verze == args.verze, f"{kolo}: the uninstall entry's version is {verze!r}")
            over(any("Start Menu" in z for z in lnk()), f"{kolo}: no Start menu shortcut: {lnk()}")
            over(wine("reg", "query", r"HKLM\Software\Zorvilka contributors",
                      capture_output=True).returncode != 0,
                 f"{kolo}: the key of 1.1.0's maker is left")

        klikej_odinstalator()
        nic_nezustalo("the uninstall")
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
