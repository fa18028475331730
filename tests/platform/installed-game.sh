#!/usr/bin/env bash
# installed-game.sh CMAKE BUILD_FOLDER, on an X server of 1280 x 800:
# installs the game, moves the installation, and starts it from another folder as a player would.
set -euo pipefail

work=$(mktemp -d)
game_pid=
trap 'if [[ $game_pid ]]; then kill -KILL "$game_pid"; cat "$work/log"; fi; rm -rf "$work"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

wait_until() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        kill -0 "$game_pid" || fail "the game ended before: $*"
        ((SECONDS < deadline)) || fail "never happened: $*"
        sleep 0.1
    done
}

# expect_refusal TEXT COMMAND...: the command fails and its last line holds the text.
expect_refusal() {
    local said
    said=$("${@:2}" 2>&1) && fail "accepted: ${*:2}"
    [[ ${said##*$'\n'} == "tivalune: "*"$1"* ]] || fail "'${*:2}' said: $said"
}

"$1" --install "$2" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
game=$work/moved/bin/tivalune
cd /
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
# Graphics drivers are not what is tested, and they leak.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

expect_refusal "no display" env -u DISPLAY "$game"
expect_refusal "--screen" "$game" --screen big
expect_refusal "/dev/null/save" "$game" --data-dir /dev/null/save

"$game" --verbose 2>"$work/log" &
game_pid=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Tivalune$'); }
has_icon() { [[ $(xprop -id "$window" 32c _NET_WM_ICON) == *"= 128, 128,"* ]]; }
logged() { grep -qF "$1" "$work/log"; }

wait_until find_window
[[ $(xdotool getwindowgeometry "$window") == *421x736* ]] || fail "the window does not fit the monitor"
wait_until has_icon
[[ -d $XDG_DATA_HOME/tivalune ]] || fail "no data folder"

# With no window manager, unmapping is minimising.
xdotool windowunmap "$window"
wait_until logged "deactivateCallback()"
xdotool windowmap "$window"
wait_until logged "アプリ復帰。"

kill -TERM "$game_pid"
wait "$game_pid" || fail "exit code $?"
game_pid=
logged "exitCallback()" || fail "the app was not told that it ends"

rm -r "$work/moved/share/tivalune"
expect_refusal "assets are missing" "$game"
