#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The build's check of the translations (po/preklady.py kontrola) is at least as strict as
`msgfmt --check`: each small PO file below that msgfmt rejects stops it too, with the file and
the line; the one msgfmt accepts passes. A file with a byte that is not UTF-8 is named with its
line, not met with a traceback.

Usage: check_po_rules.py SOURCE-DIR
Prints each case that went otherwise, and exits 1 if there is any."""
import subprocess
import sys
import tempfile
from pathlib import Path

HLAVICKA = (b'msgid ""\nmsgstr ""\n"Language: xx\\n"\n"MIME-Version: 1.0\\n"\n'
            b'"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n\n')
SABLONA = HLAVICKA + (b'msgctxt "k"\nmsgid "Jedna"\nmsgstr ""\n\n'
                      b'msgctxt "k"\nmsgid "Dva\\n"\nmsgstr ""\n')
DOBRY = b'msgctxt "k"\nmsgid "Jedna"\nmsgstr "One"\n\nmsgctxt "k"\nmsgid "Dva\\n"\nmsgstr "Two\\n"\n'

# (what it is, the translation after its header, what the check must say, with the line)
PRIPADY = [
    ("a trailing newline lost", DOBRY.replace(b'"Two\\n"', b'"Two"'), "xx.po:14:"),
    ("a trailing newline gained", DOBRY.replace(b'"One"', b'"One\\n"'), "xx.po:10:"),
    ("a leading newline gained", DOBRY.replace(b'"One"', b'"\\nOne"'), "xx.po:10:"),
    ("a duplicate entry", DOBRY + b'\nmsgctxt "k"\nmsgid "Jedna"\nmsgstr "Uno"\n', "xx.po:16:"),
    ("an unknown escape", DOBRY.replace(b'"One"', b'"On\\qe"'), "xx.po:10:"),
    ("a byte that is not UTF-8", DOBRY.replace(b'"Two\\n"', b'"Tw\xf6\\n"'), "xx.po:14: not UTF-8"),
]


def main():
    preklady = Path(sys.argv[1]) / "po" / "preklady.py"
    chyby = []
    with tempfile.TemporaryDirectory() as tmp:
        po = Path(tmp)
        (po / "LINGUAS").write_text("xx\n")
        (po / "zorvilka.pot").write_bytes(SABLONA)
        for nazev, text, ocekavane in [("a good file", DOBRY, None)] + PRIPADY:
            (po / "xx.po").write_bytes(HLAVICKA + text)
            msgfmt = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", po / "xx.po"],
                                    capture_output=True, text=True, errors="replace")
            nase = subprocess.run([sys.executable, preklady, "kontrola", po],
                                  capture_output=True, text=True, errors="replace")
            if (msgfmt.returncode == 0) != (ocekavane is None):
                chyby.append(f"{nazev}: msgfmt --check says {msgfmt.returncode}: {msgfmt.stderr}")
            if ocekavane is None:
                if nase.returncode != 0:
                    chyby.append(f"{nazev}: refused: {nase.stderr}")
            elif nase.returncode != 1 or ocekavane not in nase.stderr or "Traceback" in nase.stderr:
                chyby.append(f"{nazev}: status {nase.returncode}, not {ocekavane!r}: {nase.stderr}")
    for c in chyby:
        print("FAIL:", c)
    sys.exit(1 if chyby else 0)


if __name__ == "__main__":
    main()
