#!/usr/bin/env bash
# installed-game.sh CMAKE BUILD_FOLDER, on an X server of 1280 x 800:
# installs the game, moves the installation, and starts it from another folder as a player would.
set -euo pipefail

source "$(dirname "$0")/window.sh"

# Sets $box to a message box named Tivalune, if there is one. Its name is in UTF-8, which xdotool does not search.
find_box() {
    local id
    box=
    for id in $(xwininfo -root -tree | awk '$2 == "\"Tivalune\":" {print $1}'); do
        [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_DIALOG ]] && box=$id
    done
    return 0
}

# expect_refusal TEXT COMMAND...: the command fails and its last line holds the text. Where there is a display, the
# same line stands in a message box until it is closed: $box is that box, or empty if none came.
expect_refusal() {
    local said deadline=$((SECONDS + 60))
    box=
    "${@:2}" >"$work/said" 2>&1 &
    game_pid=$!
    while [[ ! $box ]] && kill -0 "$game_pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "neither ended nor showed a message: ${*:2}"
        sleep 0.1
        find_box
    done
    if [[ $box ]]; then
        kill -0 "$game_pid" || fail "'${*:2}' ended before its message box was closed"
        xdotool key --window "$box" Return
    fi
    wait "$game_pid" && fail "accepted: ${*:2}"
    game_pid=
    said=$(<"$work/said")
    [[ $said != *"ALSA"* && $said != *"AL lib"* ]] || fail "the sound libraries spoke: $said"
    [[ ${said##*$'\n'} == "tivalune: "*"$1"* ]] || fail "'${*:2}' said: $said"
}

"$1" --install "$2" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
game=$work/moved/bin/tivalune
cd /

expect_refusal "no display" env -u DISPLAY "$game"
[[ ! $box ]] || fail "a message box came without a display"
expect_refusal "--screen" "$game" --screen big
[[ $box ]] || fail "a bad setting showed no message box"
expect_refusal "/dev/null/save" "$game" --data-dir /dev/null/save
expect_refusal 'nor $HOME is an absolute path' env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME=here "$game"
[[ $box ]] || fail "a home that is no absolute path showed no message box"

stickers=$work/moved/share/tivalune/assets/textfile/stickerData.txt
cp "$stickers" "$work/stickers"
sed -i 100G "$stickers"  # an empty line after row 99
expect_refusal "stickerData.txt, row 100 (line 101)" "$game"
[[ $box ]] || fail "a broken table showed no message box"
cp "$work/stickers" "$stickers"

has_icon() { [[ $(xprop -id "$window" 32c _NET_WM_ICON) == *"= 128, 128,"* ]]; }

start_game "$game"
[[ $(xdotool getwindowgeometry "$window") == *421x736* ]] || fail "the window does not fit the monitor"
wait_until has_icon
[[ -d $XDG_DATA_HOME/tivalune ]] || fail "no data folder"

# A second copy on the same save is refused and leaves it as it was. The first is stopped meanwhile, so that any change
# can only be the second's.
save_files() { (cd "$XDG_DATA_HOME/tivalune" && ls -l --time-style=full-iso && md5sum zibDB*); }
kill -STOP "$game_pid"
held_pid=$game_pid
before=$(save_files)
expect_refusal "the data folder $XDG_DATA_HOME/tivalune is in use by another copy of the game" "$game"
[[ $box ]] || fail "a second copy showed no message box"
[[ $(save_files) == "$before" ]] || fail "the second copy changed the save: $(save_files)"
game_pid=$held_pid held_pid=
kill -CONT "$game_pid"

# With no window manager, unmapping is minimising.
xdotool windowunmap "$window"
wait_until logged "deactivateCallback()"
xdotool windowmap "$window"
wait_until logged "アプリ復帰。"

end_game

# A crash frees the save for the next start.
start_game "$game"
kill -KILL "$game_pid"
wait "$game_pid" || true
start_game "$game"
end_game

rm -r "$work/moved/share/tivalune"
expect_refusal "assets are missing" "$game"
