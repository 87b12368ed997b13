#!/usr/bin/env bash
# Feeds tools/check_programs.sh small scripts and package lists, and checks what it lets pass.
set -euo pipefail
checker=$(dirname "$(readlink -f "$0")")/../../tools/check_programs.sh
command -v dpkg-query >/dev/null && dpkg-query --show x11-utils >/dev/null 2>&1 || exit 77
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect passes|fails LIST SCRIPT [TEXT]: the checker passes or fails on that script with that list, printing the text.
expect() {
    local outcome=$1 list=$2 script=$3 text=${4-}
    printf '%s\n' "$list" | tr ' ' '\n' >"$scratch/packages.txt"
    printf '%s\n' "$script" >"$scratch/script.sh"
    local printed status=0
    printed=$("$checker" --list "$scratch/packages.txt" "$scratch/script.sh" 2>&1) || status=$?
    if [[ $outcome == passes ]] && ((status != 0)) || [[ $outcome == fails ]] && ((status == 0)) ||
        [[ $outcome == fails && ($(wc -l <<<"$printed") != 1 || $printed != *"$text"*) ]]; then
        echo "FAILED: expected it to $outcome with [$list] on: $script"
        echo "  it said (status $status): $printed"
        failures=$((failures + 1))
    fi
}

# A program from a package that is not listed, wherever the command stands.
for script in 'xwininfo -root' 'echo "$(true | xwininfo -root)"' 'x=$((1 + $(xwininfo | wc -l)))' \
    'timeout 5 env -u DISPLAY xwininfo' '[[ -n $(xwininfo) ]] && echo' 'case $1 in a) xwininfo ;; esac'; do
    expect fails 'xauth' "$script" 'xwininfo: called by'
    expect passes 'xauth x11-utils' "$script"
done
expect fails '' 'xwininfo' 'comes from x11-utils'
# Brought as a dependency of a listed package, or by every Debian.
expect passes 'x11-utils' 'xwininfo | grep x | sed p | awk 1 | sort'
expect passes '' 'grep -c . /dev/null; readlink -f . >/dev/null'
# No package has it.
expect fails '' 'no-such-program-anywhere --now' 'no-such-program-anywhere: called by'
# Words that are not commands: looked for first, redirection targets, case patterns, arrays, arithmetic, tests.
expect passes '' 'command -v no-such-program-1 >/dev/null && no-such-program-1'
expect passes '' 'echo 2>no-such-program-2 | cat <no-such-program-3; exec {fd}<&-'
expect passes '' "$(printf '%s\n' 'case $1 in' 'no-such-program-4 | no-such-program-5) echo ;;' 'esac')"
expect passes '' 'list=(no-such-program-6 "$x"); ((no_such_program + 1)); [[ -n $x && no-such-program-7 ]]'
expect passes '' "echo 'no-such-program-8; no-such-program-9' \"no-such-program-10 | x\" # no-such-program-11"
expect passes '' "$(printf '%s\n' 'helper() { echo; }' 'helper' 'for x in {1..3}; do echo "$x"; done')"

((failures == 0)) && echo "All cases passed"
