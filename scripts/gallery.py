#!/usr/bin/env python3
"""Screenshots of every screen a player reaches, in English and Chinese, at four window shapes, with an
index page: scripts/gallery.py [--qx build/qx] [--out build/gallery] [--jobs 4] [--only NAME,...].

Each screen is reached through the pointer, as a player reaches it: the menu's buttons, shots at the
sky until the shells run out, the back button. The win panel comes from a run of the autoplay driver
through level 1 in the window (it closes the stand-in videos as a player does), whose presses are then
replayed up to the frame before its continue. The reward screens that only come late in the game open
from the strip of the test scene RewardPanels. qx runs under SDL's offscreen driver, several at once."""

import argparse
import concurrent.futures
import html
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

SHAPES = [(540, 960), (1080, 2340), (1280, 720), (1024, 768)]
LANGUAGES = ["en", "cn"]
MENU = "ButtonCanvas/MenuPanel/"
SEED = 7
START_FRAME = 70  # after the cannon's first model change
WIN_FPS = 15  # the level-1 run: fewer frames to draw for the same play


def tap(frame, target):
    """A press and release on a scene object (a path) or at a point (x, y in pixels from bottom-left)."""
    where = {"object": target} if isinstance(target, str) else {"x": target[0], "y": target[1]}
    return [dict(frame=frame, action="down", **where), dict(frame=frame + 1, action="up", **where)]


def taps(*steps):
    events = []
    for frame, target in steps:
        events += tap(frame, target)
    return events


def ui_scale(width, height):
    """Canvas units to pixels: the canvas fits 720 x 1280 inside the window."""
    return min(width / 720, height / 1280)


def swipe_shop_carousel(frame, width, height):
    """A finger dragged right to left across the cannon shop's carousel: the next cannon comes to the
    middle."""
    scale = ui_scale(width, height)
    y = height / 2 + 190 * scale
    steps = 10
    xs = [width / 2 + (160 - 320 * i / steps) * scale for i in range(steps + 1)]
    events = [{"frame": frame, "action": "down", "x": xs[0], "y": y}]
    events += [{"frame": frame + 1 + i, "action": "move", "x": x, "y": y} for i, x in enumerate(xs[1:])]
    return events + [{"frame": frame + steps + 1, "action": "up", "x": xs[-1], "y": y}]


def sky(width, height):
    return (width * 0.5, height * 0.93)


def stack(width, height):
    return (width * 0.5, height * 0.45)


# name: (title, scene, frames, pointer script maker (width, height) -> events)
SCREENS = {
    "start": ("Start screen", None, 60, lambda w, h: []),
    "tutorial": ("Tutorial step (a new player's first START)", None, START_FRAME + 60,
                 lambda w, h: taps((START_FRAME, MENU + "BtnPlay"))),
    "battle": ("Battle, a shell in flight", None, START_FRAME + 100,
               lambda w, h: taps((START_FRAME, MENU + "BtnPlay"), (START_FRAME + 80, stack(w, h)))),
    "lose": ("Lost panel (every shell fired at the sky)", None, START_FRAME + 60 + 40 * 12 + 180,
             lambda w, h: taps((START_FRAME, MENU + "BtnPlay"),
                               *[(START_FRAME + 60 + 40 * i, sky(w, h)) for i in range(12)])),
    "back": ("Back panel (Esc in battle)", None, START_FRAME + 90,
             lambda w, h: taps((START_FRAME, MENU + "BtnPlay")) + [{"frame": START_FRAME + 60, "action": "back"}]),
    "settings": ("Settings", None, START_FRAME + 40, lambda w, h: taps((START_FRAME, MENU + "BtnSetting"))),
    "cannon-shop": ("Cannon shop", None, START_FRAME + 40,
                    lambda w, h: taps((START_FRAME, MENU + "ShopButtons/BtnShop"))),
    "video": ("Stand-in rewarded video (the cannon shop's video button)", None, START_FRAME + 120,
              lambda w, h: taps((START_FRAME, MENU + "ShopButtons/BtnShop")) +
              swipe_shop_carousel(START_FRAME + 30, w, h) +
              taps((START_FRAME + 80, "ButtonCanvas/ShopPanel/BtnVideo"))),
    "super-fire-shop": ("Super-fire shop", None, START_FRAME + 40,
                        lambda w, h: taps((START_FRAME, MENU + "ShopButtons/BtnSuperFire"))),
    "scene-shop": ("Scene shop", None, START_FRAME + 40,
                   lambda w, h: taps((START_FRAME, MENU + "ShopButtons/BtnScene"))),
    "collection": ("Collections", None, START_FRAME + 40,
                   lambda w, h: taps((START_FRAME, MENU + "ShopButtons/BtnCollection"))),
    "grade": ("The last sub-level's grade, before the win panel", None, None, None),
    "win": ("Win panel", None, None, None),
}
# The test scene's strip: control number -> (name, title).
PREVIEWS = {
    1: ("spin-wheel", "Spin wheel"),
    2: ("simple-spin", "Win panel's simple spin"),
    3: ("offer-new-cannon", "Offer: a new cannon"),
    4: ("trial-super-cannon", "Trial: super cannon"),
    5: ("trial-again", "Trial again"),
    6: ("reward-diamonds", "Reward menu: diamonds"),
    7: ("reward-cannon", "Reward menu: a cannon"),
    9: ("rate-us", "Rate us"),
}
# The spin wheel turns as it opens and shows its NEXT control when it stops.
SETTLED = {"spin-wheel": 500}
for number, (name, title) in PREVIEWS.items():
    SCREENS[name] = (title, "RewardPanels", SETTLED.get(name, 100),
                     lambda w, h, n=number: taps((40, f"PreviewCanvas/Open{n}")))


def run_qx(qx, arguments, log):
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", LP_NUM_THREADS="2")
    done = subprocess.run([qx] + arguments, env=environment, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, timeout=600)
    log.write_text(done.stdout)
    if done.returncode != 0:
        raise RuntimeError(f"qx {' '.join(arguments)} failed:\n{done.stdout}")
    return done.stdout


def common(language, width, height, data):
    return ["--lang", language, "--window", f"{width}x{height}", "--seed", str(SEED), "--data-dir", str(data)]


def shoot(qx, work, out, name, language, shape):
    width, height = shape
    key = f"{name}-{language}-{width}x{height}"
    picture = out / (key + ".png")
    title, scene, frames, script = SCREENS[name]
    if name in ("grade", "win"):
        return shoot_win(qx, work, picture, key, language, shape, name == "grade")
    arguments = common(language, width, height, work / ("data-" + key))
    arguments += ["--frames", str(frames), "--screenshot", str(picture)]
    if scene:
        arguments += ["--scene", scene]
    events = script(width, height)
    if events:
        script_file = work / (key + ".json")
        script_file.write_text(json.dumps(events))
        arguments += ["--pointer-script", str(script_file)]
    output = run_qx(qx, arguments, work / (key + ".log"))
    missed = [line for line in output.splitlines() if "pointer script" in line]
    return key, missed


def shoot_win(qx, work, picture, key, language, shape, grade):
    """Autoplay through level 1 in the window, then the same presses again, stopped while the win panel
    is up: the last press of the first run is the win panel's continue. The driver reads the win panel
    for 60 frames (4 s here) and the panel comes 3 s after the grade, so the grade shows 54 frames
    before that press."""
    width, height = shape
    presses = work / (key + "-presses.json")
    played = common(language, width, height, work / ("data-" + key + "-played"))
    played += ["--fixed-fps", str(WIN_FPS), "--frames", "4000", "--screenshot", str(work / (key + "-end.png")),
               "--autoplay", "--autoplay-levels", "1", "--record-pointer", str(presses)]
    output = run_qx(qx, played, work / (key + "-played.log"))
    if "1 levels completed" not in output:
        return key, ["the autoplay did not complete level 1: " + output.strip().splitlines()[-1]]
    events = json.loads(presses.read_text())
    last = events[-1]["frame"]
    script = [event for event in events if event["frame"] < last - 1]
    presses.write_text(json.dumps(script))
    replayed = common(language, width, height, work / ("data-" + key))
    replayed += ["--fixed-fps", str(WIN_FPS), "--frames", str(last - (54 if grade else 2)),
                 "--screenshot", str(picture),
                 "--pointer-script", str(presses)]
    run_qx(qx, replayed, work / (key + ".log"))
    return key, []


def index_page(out, names):
    rows = []
    for name in names:
        cells = []
        for language in LANGUAGES:
            for width, height in SHAPES:
                file = f"{name}-{language}-{width}x{height}.png"
                label = f"{language} {width}x{height}"
                if (out / file).exists():
                    cells.append(f'<td><a href="{file}"><img src="{file}" alt="{label}" title="{label}" '
                                 f'style="height:{240 if height > width else 150}px"></a><br>{label}</td>')
                else:
                    cells.append(f"<td>{label}: missing</td>")
        rows.append(f"<tr><th>{html.escape(SCREENS[name][0])}</th>{''.join(cells)}</tr>")
    page = ("<!doctype html><meta charset=\"utf-8\"><title>QX screens</title>"
            "<style>body{font-family:sans-serif;background:#222;color:#eee}td,th{padding:4px;"
            "vertical-align:bottom;text-align:center;font-size:12px}img{border:1px solid #555}</style>"
            f"<h1>QX: every screen, English and Chinese, four window shapes</h1><table>{''.join(rows)}</table>")
    (out / "index.html").write_text(page, encoding="utf-8")


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--qx", default=str(root / "build" / "qx"))
    parser.add_argument("--out", default=str(root / "build" / "gallery"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--only", default="", help="comma-separated screen names")
    options = parser.parse_args()
    names = [name for name in SCREENS if not options.only or name in options.only.split(",")]
    out = pathlib.Path(options.out)
    out.mkdir(parents=True, exist_ok=True)
    work = pathlib.Path(tempfile.mkdtemp(prefix="qx-gallery-"))
    jobs = [(name, language, shape) for name in names for language in LANGUAGES for shape in SHAPES]
    # The long level-1 runs first, so the short ones fill in around them.
    jobs.sort(key=lambda job: job[0] not in ("grade", "win"))
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        futures = [pool.submit(shoot, options.qx, work, out, *job) for job in jobs]
        for future in concurrent.futures.as_completed(futures):
            try:
                key, missed = future.result()
            except (RuntimeError, subprocess.TimeoutExpired) as error:
                failures.append(str(error))
                continue
            for line in missed:
                failures.append(f"{key}: {line}")
    index_page(out, names)
    shutil.rmtree(work, ignore_errors=True)
    print(f"gallery: {len(jobs)} pictures in {out}, index {out / 'index.html'}")
    for failure in failures:
        print("gallery: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
