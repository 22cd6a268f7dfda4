#!/usr/bin/env python3
"""Writes a copy of the build's compilation database that clang can read.

The build uses GCC with precompiled headers. Clang cannot load GCC's .gch files, so the flags that ask
for them go, while the header the build force-includes stays as plain text; GCC-only warning switches
are silenced rather than listed, and -Werror goes because clang-tidy decides what fails. Deprecated calls
are left to GCC, which reports ours, while clang also reports those inside its standard library.
Usage: tidy_database.py SOURCE_DATABASE OUTPUT_DATABASE PROJECT_ROOT
"""
import json
import shlex
import sys

DROPPED = {"-fpch-preprocess", "-Winvalid-pch", "-Werror"}
FOLDERS = ("src/", "tools/", "bench/", "tests/", "fuzz/")


def main(source, output, root):
    root = root.rstrip("/") + "/"
    entries, seen = [], set()
    for entry in json.load(open(source)):
        path = entry["file"]
        if not path.startswith(root) or not path[len(root):].startswith(FOLDERS) or path in seen:
            continue
        seen.add(path)
        arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        kept = [argument for argument in arguments if argument not in DROPPED]
        # Ahead of "-o", so that they apply to the whole command.
        at = kept.index("-o") if "-o" in kept else len(kept)
        kept[at:at] = ["-Wno-unknown-warning-option", "-Wno-ignored-gch", "-Wno-deprecated-declarations"]
        entries.append({"directory": entry["directory"], "file": path, "arguments": kept})
    with open(output, "w") as out:
        json.dump(entries, out, indent=1)
    print(f"{len(entries)} sources")


if __name__ == "__main__":
    main(*sys.argv[1:])
