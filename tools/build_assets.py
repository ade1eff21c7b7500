"""Makes the asset package from its sources, again only where a source changed.

Every module among the sources that defines `build(package)` is a recipe. Each runs in a process
of its own; a ledger remembers which sources it read and which files it wrote.
"""

import argparse
import functools
import hashlib
import importlib
import json
import multiprocessing
import os
import re
import sys
import traceback
from pathlib import Path

VERBATIM = "package"  # The folder of sources that are copied as they stand.


@functools.cache
def fingerprint(path):
    """Changes when the file does."""
    return hashlib.sha1(path.read_bytes()).hexdigest() if path.is_file() else None


def find_recipes(sources):
    """The module names of all recipes."""
    return [
        ".".join(path.relative_to(sources).with_suffix("").parts)
        for path in sorted(sources.rglob("*.py"))
        if re.search(r"^def build\(", path.read_text(encoding="utf-8"), re.MULTILINE)
    ]


def run_recipe(sources, output, name):
    """Runs one recipe and returns its ledger entry, or None when it failed."""
    opened = set()

    def note_file(event, arguments):
        if event == "open" and "__pycache__" not in str(arguments[0]):
            opened.add(str(arguments[0]))

    sys.addaudithook(note_file)
    sys.path.insert(0, str(sources))
    try:
        package = importlib.import_module("kit.package").Package(output)
        importlib.import_module(name).build(package)
    except Exception:
        print(f"The recipe {name} failed:\n{traceback.format_exc()}", file=sys.stderr, flush=True)
        return None

    modules = {getattr(module, "__file__", None) or "" for module in list(sys.modules.values())}
    read = {Path(path) for path in opened | modules if Path(path).is_relative_to(sources)}
    return {
        "read": {str(path.relative_to(sources)): fingerprint(path) for path in sorted(read)},
        "wrote": package.written,
    }


def is_current(entry, sources, output):
    """Whether a recipe's files are all there and were made from the present sources."""
    unchanged = all(fingerprint(sources / name) == mark for name, mark in entry["read"].items())
    return unchanged and all((output / name).exists() for name in entry["wrote"])


def copy_verbatim(sources, output):
    """Copies the files that need no recipe and returns their ledger entry."""
    folder = sources / VERBATIM
    names = [str(path.relative_to(folder)) for path in folder.rglob("*") if path.is_file()]
    for name in names:
        content, copy = (folder / name).read_bytes(), output / name
        if not copy.exists() or copy.read_bytes() != content:
            copy.parent.mkdir(parents=True, exist_ok=True)
            copy.write_bytes(content)
    return {"read": {}, "wrote": names}


def find_clashes(ledger):
    """A line for every file that two recipes wrote."""
    makers = {}
    return [
        f"{name} is made by both {makers[name]} and {recipe}"
        for recipe, entry in ledger.items()
        for name in entry["wrote"]
        if makers.setdefault(name, recipe) != recipe
    ]


def all_written(ledger):
    return {name for entry in ledger.values() for name in entry["wrote"]}


def update(sources, output, old):
    """Brings the package up to date. Returns the new ledger and the recipes that failed."""
    recipes = find_recipes(sources)
    ledger = {
        name: old[name]
        for name in recipes
        if name in old and is_current(old[name], sources, output)
    }
    stale = [name for name in recipes if name not in ledger]
    if stale:
        with multiprocessing.Pool(maxtasksperchild=1) as pool:
            entries = pool.map(functools.partial(run_recipe, sources, output), stale, chunksize=1)
        ledger.update({name: entry for name, entry in zip(stale, entries) if entry})
    ledger[VERBATIM] = copy_verbatim(sources, output)

    for name in all_written(old) - all_written(ledger):
        (output / name).unlink(missing_ok=True)
    return ledger, [name for name in stale if name not in ledger]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--ledger", type=Path, required=True)
    options = parser.parse_args()

    # Recipes already run side by side, and NumPy would start a thread per core in each.
    os.environ["OPENBLAS_NUM_THREADS"] = "1"
    try:
        old = json.loads(options.ledger.read_text())
    except (OSError, ValueError):
        old = {}
    ledger, failed = update(options.sources.resolve(), options.output.resolve(), old)
    options.ledger.write_text(json.dumps(ledger, indent=1))

    problems = find_clashes(ledger) + [f"{name} failed" for name in failed]
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    main()
