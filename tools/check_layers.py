#!/usr/bin/env python3
"""Fails when an include crosses the layers of docs/architecture.md.

A header includes only from its own area and the areas before it in LAYERS, and no library header
but the standard library's, glm's and fmt's. A .cpp file may also include from a later area where
docs/architecture.md lists that file under "Calls against the layers". Only engine/host sees SDL.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = [
    "engine/core", "engine/scene", "engine/locale", "engine/input", "engine/physics", "engine/audio",
    "engine/render", "engine/ui", "engine/host",
    "frame", "carving", "potatoes", "progression", "persistence", "presentation", "app",
]
HEADER_LIBRARIES = ("glm/", "fmt/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def area_of(path):
    text = path.as_posix()
    for index in range(len(LAYERS) - 1, -1, -1):
        if text == LAYERS[index] or text.startswith(LAYERS[index] + "/"):
            return index
    return None


def allowed_exceptions():
    """Source files listed in the architecture page as calling against the layers."""
    page = (ROOT / "docs/architecture.md").read_text(encoding="utf-8")
    section = page.split("## Calls against the layers", 1)
    if len(section) < 2:
        return set()
    body = section[1].split("\n## ", 1)[0]
    return set(re.findall(r"`(src/[^`]+\.cpp)`", body))


def main():
    exceptions = allowed_exceptions()
    problems = []
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(ROOT / "src")
        own = area_of(relative)
        if own is None:
            problems.append(f"src/{relative}: outside every area")
            continue
        text = path.read_text(encoding="utf-8")
        for quote, name in INCLUDE.findall(text):
            if quote == "<":
                if name.startswith("SDL") and not LAYERS[own] == "engine/host":
                    problems.append(f"src/{relative}: only engine/host includes SDL ({name})")
                elif path.suffix == ".h" and "/" in name and not name.startswith(HEADER_LIBRARIES):
                    problems.append(f"src/{relative}: a header includes the library header <{name}>")
                elif path.suffix == ".h" and name.endswith(".h") and "/" not in name:
                    problems.append(f"src/{relative}: a header includes the library header <{name}>")
                continue
            target = area_of(Path(name))
            if target is None:
                problems.append(f"src/{relative}: includes \"{name}\", which is in no area")
            elif target > own and not (path.suffix == ".cpp" and f"src/{relative.as_posix()}" in exceptions):
                problems.append(f"src/{relative}: {LAYERS[own]} may not include {name} ({LAYERS[target]})")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
