#!/usr/bin/env python3
"""Memory of qx in a window over a long run: the resident size of a run of --frames N against that of a
run of 600 frames, both in the offscreen driver (software GL). Memory is flat when the long run peaks
within 10 % of the short one. Prints both sizes and their ratio; exits 1 when the ratio is above 1.1.

    bench/windowed_memory.py QX_BINARY [--frames 10000] [--work DIR]

CI runs a shorter variant (tests/CMakeLists.txt); the full 10,000 frames take minutes."""

import argparse
import os
import subprocess
import sys
import tempfile

REFERENCE_FRAMES = 600
ALLOWED_GROWTH = 1.10


def peak_rss_kib(qx, frames, work):
    """Runs qx for `frames` frames in the offscreen window and returns its peak resident size in KiB."""
    data = os.path.join(work, f"data-{frames}")
    shot = os.path.join(work, f"last-{frames}.png")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    # --screenshot steps fixed frames of 1/60 s with no sleeping, the fastest way through many frames.
    process = subprocess.Popen([qx, "--frames", str(frames), "--screenshot", shot, "--draw-every-frame", "--data-dir", data], env=env)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"windowed_memory: qx --frames {frames} exited with status {process.returncode}")
    return usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("qx")
    parser.add_argument("--frames", type=int, default=10000)
    parser.add_argument("--work", default=None, help="folder for the runs' data (a new temporary one by default)")
    args = parser.parse_args()
    if args.frames <= REFERENCE_FRAMES:
        sys.exit(f"windowed_memory: --frames must be above {REFERENCE_FRAMES}")
    with tempfile.TemporaryDirectory(prefix="qx-memory-") as scratch:
        work = args.work or scratch
        os.makedirs(work, exist_ok=True)
        reference = peak_rss_kib(args.qx, REFERENCE_FRAMES, work)
        long_run = peak_rss_kib(args.qx, args.frames, work)
    ratio = long_run / reference
    print(f"frames {REFERENCE_FRAMES}: {reference / 1024:.1f} MiB peak")
    print(f"frames {args.frames}: {long_run / 1024:.1f} MiB peak")
    print(f"ratio {ratio:.3f} (flat when <= {ALLOWED_GROWTH})")
    return 0 if ratio <= ALLOWED_GROWTH else 1


if __name__ == "__main__":
    sys.exit(main())
