#!/usr/bin/env python3
"""Start-up of qx, measured from outside, against its goals:
  headless      `qx --headless --frames 1` on a fresh data folder, wall time to exit    goal < 50 ms
  first frame   `qx --frames 1` in the offscreen window, wall time to exit              goal < 300 ms
  window peak   peak resident size of 120 frames in the offscreen window               goal < 120 MiB
Each time is the median of --runs runs (the minimum is printed too); a new data folder for every run.

    bench/startup.py QX_BINARY [--runs 15]"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run(qx, arguments, work, index, env=None):
    data = os.path.join(work, f"data-{index}")
    shutil.rmtree(data, ignore_errors=True)
    start = time.perf_counter()
    process = subprocess.Popen([qx, *arguments, "--data-dir", data], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"startup: qx {' '.join(arguments)} failed: {process.stderr.read().decode(errors='replace')}")
    return seconds, usage.ru_maxrss / 1024.0


def report(name, values, unit, goal):
    median = statistics.median(values)
    verdict = "ok" if median < goal else "over"
    print(f"{name:<12} median {median:8.1f} {unit}  min {min(values):8.1f} {unit}  goal < {goal} {unit}  {verdict}")
    return median < goal


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("qx")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    offscreen = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    with tempfile.TemporaryDirectory(prefix="qx-startup-") as work:
        shot = os.path.join(work, "shot.png")
        headless = [run(args.qx, ["--headless", "--frames", "1"], work, i)[0] * 1e3 for i in range(args.runs)]
        first = [run(args.qx, ["--frames", "1"], work, i, offscreen)[0] * 1e3 for i in range(args.runs)]
        peaks = [run(args.qx, ["--frames", "120", "--screenshot", shot, "--draw-every-frame"], work, i, offscreen)[1]
                 for i in range(max(3, args.runs // 5))]
    met = [report("headless", headless, "ms", 50), report("first frame", first, "ms", 300),
           report("window peak", peaks, "MiB", 120)]
    return 0 if all(met) else 1


if __name__ == "__main__":
    sys.exit(main())
