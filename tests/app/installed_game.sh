#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts the installed copy, without a window, from a
# folder that has nothing to do with the sources: it must read the content installed beside it, run its
# frames without a warning or an error, and come with a valid desktop entry that starts it and an icon.
#   installed_game.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"

fail() {
    echo "installed_game: $1" >&2
    [ -f "$work/run.log" ] && sed 's/^/    /' "$work/run.log" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy "$prefix/bin/marvolk" --headless --frames 120 2>"$work/run.log" ||
    fail "the installed game exited with $?"
grep -qF "Reading content from $prefix/share/marvolk/content and $prefix/share/marvolk/generated." "$work/run.log" ||
    fail "the installed game did not read the content installed beside it"
! grep -qE '^(warning|error): ' "$work/run.log" || fail "the installed game logged a warning or an error"

entry="$prefix/share/applications/marvolk.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$prefix/bin/marvolk\"" "$entry" || fail "the desktop entry does not start the installed program"
icon=$(sed -n 's/^Icon=//p' "$entry")
python3 -c 'import sys, xml.etree.ElementTree as xml; sys.exit(xml.parse(sys.argv[1]).getroot().tag != "{http://www.w3.org/2000/svg}svg")' \
    "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "the icon '$icon' is missing or not a picture"
