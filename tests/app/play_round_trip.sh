#!/usr/bin/env bash
# Plays the real program in a window on a virtual display, driven by key presses as a player would:
# the game opens at its main menu, Enter and Enter begin a first shift, the player walks, SIGTERM
# ends the game in good order, and the game starts again at its menu with the player's files intact.
#   play_round_trip.sh PATH_TO_MARVOLK
set -euo pipefail
game=$1
work=$(mktemp -d)
display=:$((90 + RANDOM % 400))
export XDG_DATA_HOME="$work/data" DISPLAY=$display SDL_AUDIODRIVER=dummy
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

fail() {
    echo "play_round_trip: $1" >&2
    sed 's/^/    /' "$work/run.log" >&2
    exit 1
}
# Waits up to $2 seconds for the log to hold $1.
await_log() {
    for _ in $(seq $(($2 * 10))); do grep -qF "$1" "$work/run.log" && return 0; sleep 0.1; done
    fail "no '$1' within $2 s"
}
start_game() {
    "$game" -screen-width 1280 -screen-height 720 -windowed 2>"$work/run.log" &
    pid=$!
    window=$(xdotool search --sync --name '^Marvolk$' | head -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 1
}
# Sends SIGTERM and expects a clean exit without a warning or an error.
stop_game() {
    kill -TERM "$pid"
    local code=0
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "the game exited with $code after SIGTERM"
    ! grep -qE '^(warning|error): ' "$work/run.log" || fail "the run logged a warning or an error"
}

start_game
# Return until the shift has begun: the first opens the duty picker, the second picks normal duty,
# and any more while the shift loads must do no harm.
for _ in $(seq 120); do
    grep -qF "[Shift loading] Ready" "$work/run.log" && break
    xdotool key Return
    sleep 0.5
done
await_log "[Shift loading] Ready" 5
xdotool keydown w
sleep 1.5
xdotool keyup w
stop_game

start_game
grep -qF "[Shift loading]" "$work/run.log" && fail "the second start went past the menu by itself"
stop_game
echo "play_round_trip: 1 passed, 0 failed"
