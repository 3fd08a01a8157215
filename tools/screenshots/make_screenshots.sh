#!/usr/bin/env bash
# Makes the README's three screenshots from the real program: the sign-in window, a word problem
# being answered and the scores screen with its ladders. The game runs in a private X display
# with its accessibility bus on; play_for_screenshots.py signs in a known player, plays a
# ten-problem game on level three with real clicks, and saves the pictures.
#
#   bash tools/screenshots/make_screenshots.sh [output-folder]     (default: docs/screenshots)
set -euo pipefail

for program in Xvfb xdotool dbus-daemon import /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    if ! command -v "$program" >/dev/null; then
        echo "make_screenshots.sh needs $program (Debian packages: xvfb xdotool dbus" \
            "at-spi2-core imagemagick python3-gi gir1.2-atspi-2.0)" >&2
        exit 1
    fi
done

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
output=${1:-$source_dir/docs/screenshots}
mkdir -p "$output"
output=$(cd "$output" && pwd)

cd "$source_dir"
cmake --preset play >/dev/null
cmake --build --preset play >/dev/null

work=$(mktemp -d)
pids=()
finish() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        # What the accessibility bus started (its registry) goes with it.
        for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do
            kill "$child" 2>/dev/null || true
        done
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

# The game folder: the bank, the cues, and a score file that knows Ada on level three with a
# few ten-problem games, so that both ladders show.
folder=$work/game
mkdir -p "$folder" "$work/runtime"
chmod 700 "$work/runtime"
cp resources/numbp2.dat resources/sounds/*.wav "$folder/"
{
    printf '"Ben Okafor","02-11-2024",-1,#FALSE#,820\r\n'
    for score in 940 1010 1080 1120; do
        printf '"Ada Lovelace","02-11-2024",1,#FALSE#,%s\r\n' "$score"
    done
    printf '"Chloe Martin","02-12-2024",3,#TRUE#,450\r\n'
} >"$folder/kovra.txt"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '\n' <"$work/display")"

export XDG_RUNTIME_DIR=$work/runtime
dbus-daemon --session --nofork --address="unix:path=$work/runtime/bus" --print-address=3 \
    3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done
# Qt follows the desktop's accessibility switch.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

(cd "$folder" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    exec "$source_dir/build/play/corvanta") >"$work/game.log" 2>&1 </dev/null &
game=$!
pids+=("$game")

if ! /usr/bin/python3 "$source_dir/tools/screenshots/play_for_screenshots.py" "$game" "$output"; then
    echo "The game's output:" >&2
    cat "$work/game.log" >&2
    exit 1
fi
