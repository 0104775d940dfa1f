#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a program on the current X display and reports, as "<ms> <KiB>", the time until its
first top-level window is mapped (waited for through X events, not polled) and the process's
peak resident memory half a second later; then ends the program."""
import os
import signal
import subprocess
import sys
import time

from Xlib import X, display


def main(argv):
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    start = time.monotonic()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while True:
        event = d.next_event()
        if event.type == X.MapNotify and event.event == root:
            shown = time.monotonic()
            break
    time.sleep(0.5)
    with open(f"/proc/{proc.pid}/status") as status:
        peak = next(line.split()[1] for line in status if line.startswith("VmHWM:"))
    proc.send_signal(signal.SIGTERM)
    proc.wait()
    print(f"{(shown - start) * 1000:.1f} {peak}")


if __name__ == "__main__":
    main(sys.argv[1:])
