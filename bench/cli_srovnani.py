#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvilka-cli against another build of it (an earlier commit's, say): the CPU time (user +
system) of each over 967,200 dates (every day 1..31 of every month of 1900..2099, 13 times), in
text and in --json, output and errors thrown away; the median of N rounds, the two tools taken in
turn within each round so that a busy moment of the machine falls on both alike, and the ratio.
Usage: bench/cli_srovnani.py OTHER-TOOL [rounds] [build-dir]"""
import os
import statistics
import subprocess
import sys
import tempfile


def dates():
    return "".join(f"{d}.{m}.{y}\n" for y in range(1900, 2100) for m in range(1, 13)
                   for d in range(1, 32)).encode()


def cpu_ms(command, input_path):
    with open(input_path, "rb") as vstup, open(os.devnull, "wb") as nikam:
        p = subprocess.Popen(command, stdin=vstup, stdout=nikam, stderr=nikam)
        _, status, usage = os.wait4(p.pid, 0)
    # 1 is the exit status of input with a refused date (31.2.1900 and its like are read with a
    # note, 31.4.2099 past the tables is not); anything else is a failure.
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"{command} ended with {os.waitstatus_to_exitcode(status)}")
    return (usage.ru_utime + usage.ru_stime) * 1000


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    other = os.path.abspath(argv[1])
    rounds = int(argv[2]) if len(argv) > 2 else 7
    build = argv[3] if len(argv) > 3 else "build"
    subprocess.run(["cmake", "--build", build, "--target", "zorvilka-cli"], check=True,
                   stdout=subprocess.DEVNULL)
    tools = {"this": os.path.join(build, "cli", "zorvilka-cli"), "other": other}
    modes = {"text": [], "json": ["--json"]}
    env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")
    os.environ.update(env)
    with tempfile.NamedTemporaryFile(suffix=".txt") as vstup:
        vstup.write(dates() * 13)
        vstup.flush()
        cpu = {(t, m): [] for t in tools for m in modes}
        for _ in range(rounds):
            for mode, args in modes.items():
                for name, tool in tools.items():
                    cpu[name, mode].append(
                        cpu_ms([tool, "--today", "1.1.2100", *args], vstup.name))
    print(f"967,200 dates, CPU time, median of {rounds} interleaved rounds:")
    for mode in modes:
        this = statistics.median(cpu["this", mode])
        them = statistics.median(cpu["other", mode])
        print(f"  {mode:5} this {this:7.0f} ms, other {them:7.0f} ms, this / other {this / them:.2f} x")


if __name__ == "__main__":
    main(sys.argv)
