#!/usr/bin/env bash
# first-play.sh GAME, on an X server of 1280 x 1200: plays from the title through the tutorial with the real mouse,
# in a window that is resized on the way, and finds the save at the next start.
set -euo pipefail
source "$(dirname "$0")/window.sh"

# Where the stage lies in the window.
left=0 percent=50

point_at() { xdotool mousemove --window "$window" $((left + $1 * percent / 100)) $(($2 * percent / 100)) sleep 0.1; }
drag() { point_at "$1" "$2"; xdotool mousedown 1 sleep 0.1; point_at "$3" "$4"; xdotool mouseup 1; }
click() { drag "$1" "$2" "$1" "$2"; }
going_to() { logged "次のシーンのクラス:$1"; }

# The game's pace is not known, so each round makes every move, and the one whose turn it is counts.
leave_title() {
    click 576 298  # closes the promotion
    click 320 965
    going_to GameScene || going_to SelectScene
}
play_tutorial() {
    click 345 780  # turns a page, takes the parasol from the table, or answers the pop-up
    drag 92 953 535 750
    click 320 1030
    going_to SelectScene
}

start_game "$1" --screen 320x560
wait_until leave_title
going_to GameScene || fail "a new player did not get the tutorial"
xdotool windowsize "$window" 680 840
left=100 percent=75
wait_until play_tutorial
end_game

left=0 percent=50
start_game "$1" --screen 320x560
wait_until leave_title
going_to GameScene && fail "the tutorial was not saved"
end_game
