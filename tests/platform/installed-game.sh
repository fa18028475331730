#!/usr/bin/env bash
# installed-game.sh CMAKE BUILD_FOLDER, on an X server of 1280 x 800:
# installs the game, moves the installation, and starts it from another folder as a player would.
set -euo pipefail

source "$(dirname "$0")/window.sh"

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

expect_refusal "no display" env -u DISPLAY "$game"
expect_refusal "--screen" "$game" --screen big
expect_refusal "/dev/null/save" "$game" --data-dir /dev/null/save

has_icon() { [[ $(xprop -id "$window" 32c _NET_WM_ICON) == *"= 128, 128,"* ]]; }

start_game "$game"
[[ $(xdotool getwindowgeometry "$window") == *421x736* ]] || fail "the window does not fit the monitor"
wait_until has_icon
[[ -d $XDG_DATA_HOME/tivalune ]] || fail "no data folder"

# With no window manager, unmapping is minimising.
xdotool windowunmap "$window"
wait_until logged "deactivateCallback()"
xdotool windowmap "$window"
wait_until logged "アプリ復帰。"

end_game

rm -r "$work/moved/share/tivalune"
expect_refusal "assets are missing" "$game"
