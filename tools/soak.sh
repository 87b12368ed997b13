#!/usr/bin/env bash
# Plays like a toddler under the sanitizers. In each round, for each child and each level (and the shell), a monkey takes
# over at a random point of the walkthrough for a minute of game time; each level is also played clumsily to its end.
#     tools/soak.sh [ROUNDS [FIRST]]    20 rounds from round 1, about ten hours of monkey play, unless given
# Each round plays seeds of its own, so a later run can go on where an earlier one ended.
# JOBS sets how many games run at once; all the cores by default.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
rounds=${1:-20}
first=${2:-1}
jobs=${JOBS:-$(nproc)}

cmake --preset check --log-level=WARNING
cmake --build --preset check --target walkthrough

# It plays a copy, so that building again meanwhile breaks no game.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp build/check/walkthrough build/check/libsunny.so "$scratch/"
ln -s "$PWD/build/check/assets" "$scratch/assets"
walkthrough=$scratch/walkthrough

list_runs() {
    RANDOM=$first
    for script in tests/walkthroughs/shell.play tests/walkthroughs/level-[0-9][0-9].play; do
        length=$("$walkthrough" "$script" | tail -n 1 | cut -d. -f1)
        for seed in $(seq "$first" $((first + rounds - 1))); do
            for child in boy girl; do
                echo "--child $child --seed $seed --monkey-from $((RANDOM % length)) $script"
                [[ $script == */shell.play ]] || echo "--child $child --seed $seed --clumsy $script"
            done
        done
    done
}

# shellcheck disable=SC2016
list_runs | xargs -P "$jobs" -L 1 bash -c '"$0" "$@" >/dev/null || { echo "failed: build/check/walkthrough $*"; exit 1; }' "$walkthrough"
echo "Nothing broke in $rounds rounds, from round $first."
