# Sourced by the tests that run the real game on an X server.

work=$(mktemp -d)
game_pid=
held_pid=  # a copy of the game that a test has stopped, to be ended with it
trap 'if [[ $game_pid ]]; then kill -KILL "$game_pid"; cat "$work/log"; fi; [[ ! $held_pid ]] || kill -KILL "$held_pid"; rm -rf "$work"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

wait_until() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        kill -0 "$game_pid" || fail "the game ended before: $*"
        ((SECONDS < deadline)) || fail "never happened: $*"
        sleep 0.1
    done
}

export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
# Graphics drivers are not what is tested, and they leak.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

logged() { grep -qF "$1" "$work/log"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Tivalune$'); }

# start_game PROGRAM ARGUMENT...: sets $window.
start_game() {
    "$@" --verbose 2>"$work/log" &
    game_pid=$!
    wait_until find_window
}

end_game() {
    kill -TERM "$game_pid"
    wait "$game_pid" || fail "exit code $?"
    game_pid=
    logged "exitCallback()" || fail "the app was not told that it ends"
}
