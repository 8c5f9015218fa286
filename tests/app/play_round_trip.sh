#!/usr/bin/env bash
# Plays the real program in a window on a virtual display, driven by key presses as a player would:
# the game opens at its main menu, Enter and Enter begin a first shift, the player walks, SIGTERM
# ends the game in good order and saves, the game starts again at its menu, the player continues the
# shift and stands where they stood.
#   play_round_trip.sh PATH_TO_MARVOLK PATH_TO_MARVOLK_SAVE_POSE
set -euo pipefail
game=$1 save_pose=$2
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

# The pose in the newest save: "x y z yaw pitch".
saved_pose() {
    local newest
    newest=$(find "$work/data" -name '*.sav' -printf '%T@ %p\n' | sort -n | tail -n 1 | cut -d' ' -f2-)
    [ -n "$newest" ] || fail "no save was written"
    "$save_pose" "$newest" || fail "the save cannot be read"
}

start_game
# Return until the shift has begun: the first opens the duty picker, the second picks normal duty,
# and any more while the shift loads must do no harm.
for _ in $(seq 360); do
    grep -qF "[Shift loading] Ready" "$work/run.log" && break
    xdotool key Return
    sleep 0.5
done
await_log "[Shift loading] Ready" 10
xdotool keydown w
sleep 1.5
xdotool keyup w
stop_game

left=$(saved_pose)

start_game
grep -qF "[Shift loading]" "$work/run.log" && fail "the second start went past the menu by itself"
# With a save, continue is the first-selected control: one Enter resumes the shift.
xdotool key Return
await_log "[Shift loading] Ready" 180
grep -qF "[Android session] resume" "$work/run.log" || fail "the continued shift did not resume the save"
sleep 1
stop_game
found=$(saved_pose)
# Within 5 cm and a degree of where the first run left the player.
awk -v a="$left" -v b="$found" 'BEGIN {
    split(a, p); split(b, q)
    d = sqrt((p[1] - q[1]) ^ 2 + (p[2] - q[2]) ^ 2 + (p[3] - q[3]) ^ 2)
    y = p[4] - q[4]; if (y < 0) y = -y
    exit !(d < 0.05 && (y < 1 || y > 359))
}' || fail "the player was left at $left and continued at $found"
echo "play_round_trip: left at $left, continued at $found"
echo "play_round_trip: 1 passed, 0 failed"
