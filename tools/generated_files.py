"""The way the generators that write their files one by one put them down: `put` writes a file, or, after
`check_only()`, compares it with the committed one and notes it when it differs, so that `--check`
tells whether the committed assets are still what the generator writes."""

import os
import sys

_checking = False
_differing = []


def check_only():
    global _checking
    _checking = True


def put(path, data):
    """Writes `data` (bytes) to `path`, or in check mode notes `path` when its bytes differ."""
    if _checking:
        try:
            with open(path, "rb") as committed:
                same = committed.read() == data
        except OSError:
            same = False
        if not same:
            _differing.append(os.path.normpath(path))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def finish(generator):
    """The exit status: 1 when a checked file differs, naming each one."""
    for path in _differing:
        print(f"{path}: differs from what tools/{generator} writes", file=sys.stderr)
    return 1 if _differing else 0
