#!/usr/bin/env python3
"""Writes the cannon's content below assets/: the turret models "Turrets/Cannon_01" to "Cannon_22" with
their clips and materials, the shell and effect templates under "Effects/RawArts/pp/", and the cannon
object "Battle/Cannon".

Deterministic: the same script writes the same bytes, so the committed files can be checked.

    tools/gen_cannon_content.py            # writes the files
    tools/gen_cannon_content.py --check    # exits 1 when a committed file differs from what it would write
"""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # nothing but the assets is written
from cannon_content import cannon, effects, turrets  # noqa: E402


def to_text(value, depth=0):
    """JSON with one member per line, lists of plain values (positions, colours, keys) on one line."""
    pad, inner = " " * depth, " " * (depth + 1)
    if isinstance(value, dict) and value:
        members = [f"{inner}{json.dumps(key)}: {to_text(item, depth + 1)}" for key, item in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + pad + "}"
    if isinstance(value, list) and any(isinstance(item, (dict, list)) for item in value):
        if all(isinstance(item, list) and not any(isinstance(x, (dict, list)) for x in item) for item in value):
            return json.dumps(value, ensure_ascii=False)
        return "[\n" + ",\n".join(inner + to_text(item, depth + 1) for item in value) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def render(value):
    return (to_text(value) + "\n").encode("utf-8")


def run(description, modules):
    """The command line of a content generator: writes the files that `modules` generate (JSON values, or
    bytes as they stand) below --out, or with --check names the files there that differ. Returns the exit
    status."""
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, default=root / "assets")
    parser.add_argument("--check", action="store_true", help="compare with the files in --out, write nothing")
    args = parser.parse_args()

    files = {}
    for module in modules:
        for path, value in module.generate().items():
            if path in files:
                raise SystemExit(f"{path}: written twice")
            files[path] = value if isinstance(value, bytes) else render(value)

    differing = []
    for relative, data in sorted(files.items()):
        path = args.out / relative
        if args.check:
            if not path.is_file() or path.read_bytes() != data:
                differing.append(path)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    for path in differing:
        print(f"{path}: differs from what tools/{Path(sys.argv[0]).name} writes", file=sys.stderr)
    return 1 if differing else 0


def main():
    return run(__doc__, (turrets, effects, cannon))


if __name__ == "__main__":
    sys.exit(main())
