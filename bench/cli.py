#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvilka-cli over every date 1900..2099 (74,400 lines) in text and in JSON mode: median wall
time of N runs taken in turn, against the tool's start-up alone (empty input), and peak resident
memory of each mode at 1x, 10x and 100x that input.
Usage: bench/cli.py [runs] [build-dir]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def dates():
    return "".join(f"{d}.{m}.{y}\n" for y in range(1900, 2100) for m in range(1, 13)
                   for d in range(1, 32)).encode()


def run(command, input_path):
    """Wall time and CPU time (user + system) in ms of one run, output thrown away."""
    with open(input_path, "rb") as vstup, open(os.devnull, "wb") as vystup:
        start = time.perf_counter()
        p = subprocess.Popen(command, stdin=vstup, stdout=vystup)
        _, status, usage = os.wait4(p.pid, 0)
        wall = (time.perf_counter() - start) * 1000
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command} ended with {os.waitstatus_to_exitcode(status)}")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000


def peak_memory(command, input_path):
    """Peak resident memory in KiB, by /usr/bin/time: a small parent, so that its own memory
    (which the kernel carries over into a child's figure) does not hide the tool's."""
    with open(input_path, "rb") as vstup, tempfile.NamedTemporaryFile("r") as report:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, *command], stdin=vstup,
                       stdout=subprocess.DEVNULL, check=True)
        return int(report.read().split()[-1])


def main(argv):
    runs = int(argv[1]) if len(argv) > 1 else 21
    build = argv[2] if len(argv) > 2 else "build"
    subprocess.run(["cmake", "--build", build, "--target", "zorvilka-cli"], check=True,
                   stdout=subprocess.DEVNULL)
    tool = os.path.join(build, "cli", "zorvilka-cli")
    modes = {"text": [], "json": ["--json"]}
    with tempfile.TemporaryDirectory() as tmp:
        inputs = {}
        for times in (0, 1, 10, 100):
            inputs[times] = os.path.join(tmp, f"{times}.txt")
            with open(inputs[times], "wb") as f:
                f.write(dates() * times)

        tool = [tool, "--today", "1.1.2100"]
        # Taken in turn, so that a busy moment of the machine falls on every mode alike.
        runs_of = {"start-up": (tool, inputs[0]),
                   **{mode: (tool + args, inputs[1]) for mode, args in modes.items()}}
        wall = {what: [] for what in runs_of}
        cpu = {what: [] for what in runs_of}
        for _ in range(runs):
            for what, (command, input_path) in runs_of.items():
                w, c = run(command, input_path)
                wall[what].append(w)
                cpu[what].append(c)
        print(f"74,400 dates, median of {runs} runs (start-up: empty input):")
        m = {}
        for what in runs_of:
            m[what] = statistics.median(wall[what]), statistics.median(cpu[what])
            print(f"  {what:8} wall {m[what][0]:6.1f} ms, CPU {m[what][1]:6.1f} ms")
        for i, kind in enumerate(("wall", "CPU")):
            print(f"  json / text, {kind}: {m['json'][i] / m['text'][i]:.2f} x; without the "
                  f"start-up: {(m['json'][i] - m['start-up'][i]) / (m['text'][i] - m['start-up'][i]):.2f} x")

        print("peak memory:")
        for times in (1, 10, 100):
            figures = ", ".join(f"{mode} {peak_memory(tool + args, inputs[times]):,} KiB"
                                for mode, args in modes.items())
            print(f"  {74400 * times:>9,} lines: {figures}")


if __name__ == "__main__":
    main(sys.argv)
