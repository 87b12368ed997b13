#!/usr/bin/env bash
# Runs the desktop game in a real window, with a real mouse and keyboard.
# Usage: xvfb-run -a -s '-screen 0 800x548x24' window_test.sh GAME splash|shell_route|fullscreen|bad_start|no_sound_card
set -euo pipefail
game=$1
assets=$(dirname "$game")/assets
scratch=$(mktemp -d)
pid=

finish() {
    local status=$?
    [[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true
    ((status == 0)) || grep -v '^asset:' "$scratch/log" | tail -n 30
    rm -rf "$scratch"
}
trap finish EXIT

cd "$scratch"
touch log
export XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $*"
    exit 1
}

find_window() { window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Sunny Babysitter$'); }
shoot() { import -window "$window" "$1"; }

# Whether two pictures look alike from afar.
alike() {
    local difference
    difference=$(convert "$1" "$2" -alpha off -resize '12x20!' -metric RMSE -compare -format '%[distortion]' info:)
    awk "BEGIN { exit !($difference < 0.03) }"
}

# until_logged TEXT [COMMAND...] repeats the command until the log gains that text. The game ignores input while things
# glide in, and how long that takes depends on how busy the machine is.
until_logged() {
    local text=$1 deadline=$((SECONDS + 90))
    shift
    until tail -n "+$((lines_seen + 1))" log | grep -F "$text" >/dev/null; do
        ((SECONDS < deadline)) || fail "the log never said \"$text\""
        "$@"
        sleep 0.4
    done
    lines_seen=$((lines_seen + $(tail -n "+$((lines_seen + 1))" log | grep -nF "$text" | sed -n '1s/:.*//p')))
}
lines_seen=0

# Points are on the 768 x 1024 canvas, y up. In the 700 x 500 window the game is 300 wide, from x = 200.
point_at() { xdotool mousemove --window "$window" $((200 + $1 * 300 / 768)) $((500 - $2 * 500 / 1024)); }
click() { point_at "$1" "$2" && xdotool click 1; }
escape() { xdotool key Escape; }

# drag_map_to_end FROM_Y TO_Y drags until the map has moved and will go no further.
drag_map_to_end() {
    local moved=false
    for _ in {1..40}; do
        shoot before.png
        point_at 384 "$1"
        xdotool mousedown 1
        for step in {1..8}; do
            point_at 384 $(($1 + ($2 - $1) * step / 8))
            sleep 0.05
        done
        xdotool mouseup 1
        sleep 1
        shoot after.png
        if ! alike before.png after.png; then
            moved=true
        elif $moved; then
            return
        fi
    done
    fail "the map did not move, or has no end"
}

splash() {
    # The splash is up for a fifth of a second, so the game is frozen as it starts to build the title screen.
    mkfifo pipe
    for _ in 1 2 3; do
        "$game" --verbose 2>pipe &
        pid=$!
        exec {reader}<pipe
        while read -r -u "$reader" line && [[ $line != 'screen: MainScreen' ]]; do echo "$line" >>log; done
        kill -STOP "$pid"
        find_window
        shoot splash.png
        kill -KILL "$pid"
        wait "$pid" || true
        exec {reader}<&-

        [[ $(identify -format %wx%h splash.png) == 300x500 ]] || fail "the window is not 3:5 and as tall as fits"
        ! alike splash.png "$(find "$assets" -name Splash.png)" || return 0
    done
    fail "the window did not show the splash"
}

shell_route() {
    "$game" --verbose >printed 2>log &
    pid=$!
    find_window
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 700 500 windowfocus "$window"

    until_logged "music: MAIN  SCREEN.mp3"
    until_logged "host: SaveImageAndroidJNI" click 55 734
    picture=$XDG_DATA_HOME/sunny-babysitter/Image_Save.png
    [[ $(identify -format '%m %wx%h' "$picture") == 'PNG 768x1280' ]] || fail "no picture was saved, as the player sees it"

    until_logged "screen: CharacterSelection" click 423 611
    until_logged "sound: Boy_Smile.mp3" click 578 350
    until_logged "host: displayInterstitial"
    until_logged "screen: CharacterSelection" click 56 964
    until_logged "sound: Baby_Smile.mp3" click 198 350
    until_logged "music: level screen.mp3"

    sleep 3 # the iris opens and the map glides to its start
    drag_map_to_end 850 100
    drag_map_to_end 100 850

    until_logged "screen: CharacterSelection" escape
    until_logged "screen: MainScreen" escape
    until_logged "host: getInstance" escape
    wait "$pid" || fail "the game did not quit cleanly"
    pid=

    grep -qF "$picture" printed || fail "sharing did not say where the picture is"
    [[ -s $XDG_DATA_HOME/sunny-babysitter/settings.json ]] || fail "no settings were saved"
    ! grep -E '^(bad asset|error):' log || fail "the game reported a problem"
}

# With no window manager either, the game fills the display, centred between black bars.
fullscreen() {
    "$game" --fullscreen --verbose 2>log &
    pid=$!
    find_window
    until_logged "screen: MainScreen"
    sleep 1
    [[ $(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }') == 800x548 ]] ||
        fail "the window does not fill the display"

    # The 3:5 surface is 329 wide, from x = 235.
    import -window root screen.png
    brightness() { convert screen.png -crop "$1" -format '%[fx:mean]' info:; }
    awk "BEGIN { exit !($(brightness 230x548+0+0) < 0.01 && $(brightness 230x548+570+0) < 0.01 &&
                        $(brightness 160x548+240+0) > 0.2 && $(brightness 160x548+400+0) > 0.2) }" ||
        fail "the game is not centred on the display"
}

# refused TEXT COMMAND...: the command fails with one line, which holds the text.
refused() {
    local text=$1
    shift
    ! timeout 60 "$@" >log 2>&1 || fail "$* succeeded"
    [[ $(wc -l <log) == 1 && $(<log) == *"$text"* ]] || fail "$* should say \"$text\" in one line"
}

bad_start() {
    refused "no assets folder at nowhere" "$game" --assets nowhere
    refused "needs a folder" "$game" --assets
    refused "unknown option --loud" "$game" --loud
    refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$game"
}

# The game says nothing of it, and is still heard when something else is wrong.
no_sound_card() {
    cp -rs "$(realpath "$assets")" assets
    find assets -name MS_btnplay.png -delete
    SDL_AUDIODRIVER=alsa AUDIODEV=absent "$game" --assets assets >log 2>&1 &
    pid=$!
    until_logged "MS_btnplay.png: missing"
    ! grep -q ALSA log || fail "the sound library's complaints got through"
}

"$2"
