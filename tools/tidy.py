#!/usr/bin/env python3
"""Runs clang-tidy, with the checks of .clang-tidy, over the sources of the folders it is given.

usage: tools/tidy.py [BUILD_DIR] [FOLDER...]

The build folder must have been configured (its compile_commands.json is read). The compile commands
name the precompiled header that the compiler made; clang-tidy reads the plain header in its place.
Without folders it reads the whole of src/, which is kept free of findings. Exits non-zero on any finding.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = ["src"]
# Warning flags that only the compiler of the build knows, and -Werror, which would turn clang's own
# warnings into errors that hide the checks' findings.
GCC_ONLY = {"-Winvalid-pch", "-Wno-stringop-overflow", "-Wno-restrict", "-Werror"}
ANSI = re.compile(r"\x1b\[[0-9;]*m")
PRECOMPILED = ROOT / "src/engine/core/precompiled.h"


def plain_command(entry):
    """The entry with the compiler's precompiled header swapped for the header it was made from."""
    words = entry["command"].split(" ")
    out = []
    for index, word in enumerate(words):
        if word in GCC_ONLY:
            continue
        out.append(str(PRECOMPILED) if index and words[index - 1] == "-include" else word)
    return dict(entry, command=" ".join(out))


def main():
    if not shutil.which("run-clang-tidy"):
        print("tidy: clang-tidy is missing: apt-get install clang-tidy", file=sys.stderr)
        return 2
    args = sys.argv[1:]
    build = Path(args.pop(0)) if args and not args[0].startswith("src/") else ROOT / "build"
    folders = args or FOLDERS
    entries = json.loads((build / "compile_commands.json").read_text())
    chosen = [plain_command(e) for e in entries
              if any(Path(e["file"]).resolve().is_relative_to(ROOT / f) for f in folders)]
    if not chosen:
        print("tidy: no sources in " + ", ".join(folders), file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as scratch:
        (Path(scratch) / "compile_commands.json").write_text(json.dumps(chosen))
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "3")
        run = subprocess.run(["run-clang-tidy", "-quiet", "-p", scratch, "-j", jobs],
                             cwd=ROOT, capture_output=True, text=True)
    lines = [ANSI.sub("", line) for line in run.stdout.splitlines() if not line.startswith("clang-tidy")]
    # A finding in a header shows once for every file that includes it.
    findings = sorted({line for line in lines if ": warning: " in line or ": error: " in line})
    print("\n".join(findings))
    print(f"tidy: {len(chosen)} files, {len(findings)} findings", file=sys.stderr)
    return 1 if findings or run.returncode else 0


if __name__ == "__main__":
    sys.exit(main())
