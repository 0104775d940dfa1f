#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks zorvilka-cli's Chinese sign on the day before and the day of every Chinese new year
1900..2099 against the dates of python3-lunardate, an independent source."""
import datetime
import json
import subprocess
import sys

from lunardate import LunarDate

ANIMALS = ["Myš", "Bůvol", "Tygr", "Králík", "Drak", "Had", "Kůň", "Koza", "Opice", "Kohout",
           "Pes", "Kanec"]


def main(cli):
    dates, expected = [], []
    for year in range(1900, 2100):
        new_year = LunarDate(year, 1, 1).toSolarDate()
        eve = new_year - datetime.timedelta(days=1)
        for day, animal in ((eve, ANIMALS[(year - 1901) % 12]), (new_year, ANIMALS[(year - 1900) % 12])):
            dates.append(f"{day.day}.{day.month}.{day.year}")
            expected.append(animal)
    # The Czech names, whatever the locale of whoever runs the test.
    run = subprocess.run([cli, "--lang", "cs", "--json", "--today", "31.12.2099"],
                         input="\n".join(dates), capture_output=True, text=True, check=False)
    if run.returncode != 0:
        print(run.stderr)
        return 1
    got = [json.loads(line)["textcina"] for line in run.stdout.splitlines()]
    wrong = [(d, e, g) for d, e, g in zip(dates, expected, got) if e != g]
    for d, e, g in wrong:
        print(f"{d}: expected {e}, got {g}")
    print(f"{len(dates) - len(wrong)} passed, {len(wrong)} failed")
    return 1 if wrong or len(got) != len(dates) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
