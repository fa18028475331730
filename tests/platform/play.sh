#!/usr/bin/env bash
# play.sh PLAY: runs that ./play in a folder of its own, with a stand-in for cmake that builds as it is told and a
# game that says what it was given. A build with nothing to do says nothing; a build's progress keeps to one line on
# a terminal and to a line each in a log; a build that fails shows why and starts no game.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
root=$folder/game
mkdir -p "$root/scripts" "$root/build/bin" "$folder/bin"
cp "$1" "$root/play"
printf '#!/bin/sh\n' >"$root/scripts/setup"
touch "$root/build/build.ninja"
printf '#!/bin/sh\necho "the game, with $*"\n' >"$root/build/bin/tivalune"
cat >"$folder/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
echo "[0/2] Re-checking globbed directories..."
case $BUILD in
nothing) echo "ninja: no work to do." ;;
some) printf '%s\n' "[1/3] Building CXX object a.o" "[2/3] Building CXX object b.o" "[3/3] Linking CXX executable bin/tivalune" ;;
broken)
    printf '%s\n' "[1/2] Building CXX object a.o" "FAILED: a.o" "a.cpp:1:1: error: expected ';'" \
        "ninja: build stopped: subcommand failed."
    exit 1
    ;;
esac
CMAKE
chmod +x "$root/play" "$root/scripts/setup" "$root/build/bin/tivalune" "$folder/bin/cmake"
export PATH=$folder/bin:$PATH

failed=0
# expect WHAT EXPECTED SEEN
expect() {
    if [[ $3 != "$2" ]]; then
        printf '%s: expected\n%q\nsaw\n%q\n' "$1" "$2" "$3" >&2
        failed=1
    fi
}
# Standard error alone, and standard output, when neither is a terminal.
in_a_log() { BUILD=$1 "$root/play" --screen 320x560 2>"$folder/stderr" >"$folder/stdout" || echo "status $?" >>"$folder/stdout"; }
# Both together on a terminal, its line ends as the terminal gives them.
on_a_terminal() { BUILD=$1 script -qec "$root/play --screen 320x560" /dev/null </dev/null || echo "status $?"; }

in_a_log nothing
expect "nothing to build, in a log" "" "$(<"$folder/stderr")"
expect "the game's arguments" "the game, with --screen 320x560" "$(<"$folder/stdout")"
expect "nothing to build, on a terminal" $'the game, with --screen 320x560\r' "$(on_a_terminal nothing)"

in_a_log some
expect "a build in a log" $'[1/3] Building CXX object a.o\n[2/3] Building CXX object b.o\n[3/3] Linking CXX executable bin/tivalune' \
    "$(<"$folder/stderr")"
expect "a build on a terminal" \
    $'\r\e[K[1/3] Building CXX object a.o\r\e[K[2/3] Building CXX object b.o\r\e[K[3/3] Linking CXX executable bin/tivalune\r\nthe game, with --screen 320x560\r' \
    "$(on_a_terminal some)"

expect "a failed build on a terminal" \
    $'\r\e[K[1/2] Building CXX object a.o\r\nFAILED: a.o\r\na.cpp:1:1: error: expected \';\'\r\nninja: build stopped: subcommand failed.\r\nstatus 1' \
    "$(on_a_terminal broken)"
exit $failed
