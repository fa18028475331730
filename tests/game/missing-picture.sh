#!/usr/bin/env bash
# missing-picture.sh ARTVIEW ART: a copy of the art without the picture of one stage's cut-in, a name that the game
# makes from the stage's tag and no drawing refers to, fails the check of that stage and of all the art, and the
# problem names it. The check of another stage passes.
set -euo pipefail
artview=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$2" "$copy/art"
pictures=$copy/art/stage/RAIN/pictures.yaml
sed -i '/^CUT_IN_STAGE_BMP_RAIN:/,/^$/d' "$pictures"
if grep -q CUT_IN_STAGE_BMP_RAIN "$pictures"; then
    echo "$pictures still has the cut-in" >&2
    exit 1
fi

missing='the art has no picture "CUT_IN_STAGE_BMP_RAIN" for the stage RAIN'
failed=0
# check STATUS PROBLEM FOLDER...: the check of those folders ends with STATUS, and PROBLEM is all that it reports.
check() {
    local expected=$1 problem=$2 status=0 said
    shift 2
    said=$("$artview" --art "$copy/art" --check "$@" 2>&1) || status=$?
    local told=${problem:+$problem$'\n'} count=0
    [[ $problem ]] && count=1
    if [[ $status != "$expected" || $said != "$told"*" definitions, "*" drawings, $count problems" ]]; then
        echo "artview --check $*: expected status $expected and \"${problem:-no problem}\", saw status $status and:" >&2
        echo "$said" >&2
        failed=1
    fi
}
check 1 "$missing" stage/RAIN
check 1 "$missing"
check 0 "" stage/CAT
exit $failed
