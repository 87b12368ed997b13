#!/usr/bin/env bash
# Remakes the README's pictures from the walkthroughs: five screens a row, half the girl's and half the boy's.
#     tools/screenshots.sh
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

cmake --preset release --log-level=WARNING
cmake --build --preset release --target walkthrough
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# child, script, shot: the screens of each row, left to right.
first_steps=(
    "girl shell shell-02-title"
    "boy shell shell-07-map-middle"
    "girl level-01 level-01-11-toy"
    "boy level-03 level-03-04-lathered"
    "girl level-04 level-04-05-brushing"
)
further_on=(
    "boy level-13 level-13-04-till"
    "girl level-10 level-10-07-stethoscope"
    "boy level-11 level-11-13-colours-on-the-line"
    "girl level-05 level-05-10-stickers"
    "boy level-15 level-15-16-racing"
)

row() {
    local name=$1
    shift
    local pictures=()
    for screen in "$@"; do
        read -r child script shot <<<"$screen"
        [[ -d $shots/$child-$script ]] ||
            build/release/walkthrough --child "$child" --shots "$shots/$child-$script" \
                "tests/walkthroughs/$script.play" >/dev/null
        pictures+=("$shots/$child-$script/$shot.png")
    done
    montage "${pictures[@]}" -tile "${#pictures[@]}x1" -geometry 384x640+6+6 -background white \
        -quality 82 "docs/screenshots/$name.jpg"
    echo "docs/screenshots/$name.jpg"
}

row first-steps "${first_steps[@]}"
row further-on "${further_on[@]}"
