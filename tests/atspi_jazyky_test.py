#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window in every language as a screen reader meets it, through the AT-SPI bus.

Starts the program with the locale a user of each language of po/LINGUAS sets (by LANG, and by
LANGUAGE and LC_ALL over another language's LANG), and reads back through AT-SPI
every group's caption, each field's name, the results (at start and after OK for a table of
dates), their language, the age box's description and the announcement, against what the
catalogue and the engine give for that language (the helper program ocekavane_okno). The X server and the buses
are atspi_test.py's.

Usage: scripts/displej.sh -- atspi_jazyky_test.py PROGRAM CTENI
"""
import datetime
import json
import locale
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_test  # noqa: E402
from atspi_test import Failure, start, stop  # noqa: E402


def languages():
    """The translations' languages, as po/LINGUAS lists them (Czech, the source, is not)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "po", "LINGUAS")
    with open(path, encoding="utf-8") as f:
        return [line.split()[0] for line in f if line[:1].isalpha()]


def user_locale(lang):
    """The locale a user of `lang` sets: its usual country's, in UTF-8 (uk: uk_UA.UTF-8)."""
    return locale.normalize(f"{lang}.UTF-8")


LANGS = languages()
# The locale as a user sets it, and the language the window must speak: every language by LANG,
# then LANGUAGE before LANG and LC_ALL before LANG, each over the first language's LANG.
LOCALES = [({"LANG": user_locale(lang)}, lang) for lang in LANGS] + [
    ({"LANG": user_locale(LANGS[0]), "LANGUAGE": LANGS[-1]}, LANGS[-1]),
    ({"LC_ALL": user_locale(LANGS[-1]), "LANG": user_locale(LANGS[0])}, LANGS[-1]),
]
DATES = [(31, 12, 1999), (5, 2, 2000), (1, 1, 1900), (15, 6, 1980)]
# The result labels and the reading's JSON keys for the same values.
RESULTS = {
    "Label4": "stastne", "Label5": "vek", "Label7": "rokzivota", "Label8": "pohlavi",
    "Label9": "textmista", "Label10": "textpovolani", "Label11": "textznameni",
    "Label12": "textcina",
}
FIELDS = ("Label1", "Label2", "Label3")


def run(program, ocekavane, procs):
    bus = atspi_test.Sbernice()
    Atspi, shown, wait_for, tree = bus.Atspi, bus.shown, bus.wait_for, bus.tree

    failures = []

    def check(ok, message):
        if not ok:
            failures.append(message)
            print("FAIL:", message, flush=True)

    def reference(lang, date):
        today = datetime.date.today()
        out = subprocess.run([ocekavane, lang, "{}.{}.{}".format(*date),
                              f"{today.day}.{today.month}.{today.year}"],
                             capture_output=True, text=True, check=True).stdout
        return json.loads(out)

    for locale, lang in LOCALES:
        env = {k: v for k, v in os.environ.items()
               if k not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        env.update(locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        app = start([program], env=env, stderr=subprocess.DEVNULL)
        procs.append(app)
        where = f"{locale}"

        def window():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                a = desktop.get_child_at_index(i)
                if a is not None and a.get_process_id() == app.pid:
                    wins = [w for w in tree(a)[1:] if w.get_name() == "Zorvilka"
                            and w.get_role_name() in ("dialog", "frame")]
                    return wins[0] if wins and len(tree(wins[0])) > 20 else None
            return None

        objects = tree(wait_for(f"window in {where}", window))

        def by(role):
            return [o for o in objects if o.get_role_name() == role]

        ref = reference(lang, (15, 6, 1980))
        popisky = ref["popisky"]

        def labels():
            """The results: the labels but the fields' captions."""
            return {o.get_name() for o in by("label")} - {popisky[f] for f in FIELDS}

        groups = sorted(v for k, v in popisky.items() if k.startswith("GroupBox"))
        check(sorted(o.get_name() for o in by("panel")) == groups,
              f"{where}: group boxes {sorted(o.get_name() for o in by('panel'))}, not {groups}")
        names = [popisky[f] for f in FIELDS]
        spins = {o.get_name(): o for o in by("spin button")}
        check(sorted(spins) == sorted(names), f"{where}: fields {sorted(spins)}, not {names}")
        check(any(o.get_name() == popisky["OK"] for o in by("push button")), f"{where}: no OK")
        check(any(o.get_name() == popisky["podekovaniJmeno"] for o in by("push button")),
              f"{where}: no credits line '{popisky['podekovaniJmeno']}'")
        age = [o for o in by("panel") if o.get_name() == popisky["GroupBox3"]]
        check(len(age) == 1 and age[0].get_description() == popisky["dnesJe"],
              f"{where}: the age box's description is not '{popisky['dnesJe']}'")
        start_results = {f"{ref['coToJe'][k]}: {ref['vychozi'][k]}" for k in RESULTS}
        check(labels() == start_results, f"{where}: results at start {sorted(labels())}")
        for o in objects:
            if "Text" in o.get_interfaces() and o.get_role_name() in ("label", "panel"):
                language = Atspi.Text.get_attribute_run(o, 0, False)[0].get("language", "")
                check(language.split("-")[0] == lang,
                      f"{where}: '{o.get_name()}' in the language '{language}'")

        ok = [o for o in by("push button") if o.get_name() == popisky["OK"]][0]
        for date in DATES:
            ref = reference(lang, date)
            for name, value in zip(names, date):
                Atspi.Value.set_current_value(spins[name], value)
            del shown[:]
            Atspi.Action.do_action(ok, 0)
            said = wait_for(f"announcement of {date} in {where}",
                            lambda: [n for role, n in shown if role == "notification"])
            check(said[-1] == ref["ohlaseni"],
                  f"{where} {date}: announced {said[-1]!r}, not {ref['ohlaseni']!r}")
            expected = {f"{ref['coToJe'][k]}: {ref['cteni'][key]}" for k, key in RESULTS.items()}
            check(labels() == expected,
                  f"{where} {date}: results {sorted(labels())}, not {sorted(expected)}")
            print(f"{lang} {'.'.join(map(str, date))}: {said[-1]}", flush=True)
        stop(app)
        procs.remove(app)

    bus.close()
    if failures:
        raise Failure("\n".join(failures))


if __name__ == "__main__":
    program, ocekavane = sys.argv[1], sys.argv[2]
    try:
        atspi_test.main(program, lambda p, procs: run(p, ocekavane, procs))
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
    print("atspi_jazyky_test: 1 passed, 0 failed")
