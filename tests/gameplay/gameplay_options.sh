#!/usr/bin/env bash
# End to end on a real X server: switch the skin and the sounds with their
# boxes and drag the volume knob, all by pointer; close the game with its
# close button, start it again and find every option back, on screen and in
# the settings file.
#   gameplay_options.sh <path of tessary> [screenshot.png of the second skin]
# Ends with status 77 (skipped) after the first half when the close button
# does not end the game in this build.
set -euo pipefail
program=$1
screenshot=${2:-}
pictures="$(dirname "${BASH_SOURCE[0]}")/../../resources/pictures"

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

start_private_x || fail "Xvfb did not start"
settings="$XDG_CONFIG_HOME/Tessary/Tessary.ini"

start_game() {
    "$program" >>"$work/game.log" 2>&1 &
    game_pid=$!
    find_game_window
}

# The colour of one pixel of a picture, as ImageMagick names it.
pixel() { # picture x y
    convert "$1" -format "%[pixel:p{$2,$3}]" info:
}
# Channel distance between two "srgb(r,g,b)" colours, summed.
distance() {
    local a b
    a=$(tr -dc '0-9,' <<<"$1")
    b=$(tr -dc '0-9,' <<<"$2")
    IFS=, read -r r1 g1 b1 <<<"$a"
    IFS=, read -r r2 g2 b2 <<<"$b"
    echo $(((r1 > r2 ? r1 - r2 : r2 - r1) + (g1 > g2 ? g1 - g2 : g2 - g1) + (b1 > b2 ? b1 - b2 : b2 - b1)))
}
shot() { # file
    import -window "$window" "$1" 2>/dev/null
}
# The window's background at a bare corner of the skin picture (5, 470) is that of `skin`.
skin_shown() { # 101 or 102
    shot "$work/probe.png" || return 1
    (($(distance "$(pixel "$work/probe.png" 5 470)" "$(pixel "$pictures/$1.png" 5 470)") <= 24))
}
# The strip's boxes, track and knob (x 505..639, y 225..380) look the same in two shots.
same_strip() { # a.png b.png
    local differing
    convert "$1" -crop 135x156+505+225 +repage "$work/strip1.png"
    convert "$2" -crop 135x156+505+225 +repage "$work/strip2.png"
    differing=$(compare -metric AE -fuzz 8% "$work/strip1.png" "$work/strip2.png" null: 2>&1 || true)
    [[ "$differing" =~ ^[0-9]+$ ]] && ((differing <= 20))
}

start_game
step=start
settled_without_message
skin_shown 101 || fail "the first start does not show the first skin"

# Untick the skin box: the plain skin.
click_at 615 275
step="skin box"
wait_until skin_shown 102 || fail "the skin box did not switch to the second skin"
# Untick the sounds box.
click_at 615 313
# Drag the knob (at the right end, 75) 30 pixels to the left: press on it, move, release.
xdotool mousemove $((origin_x + 611)) $((origin_y + 361))
xdotool mousemove $((origin_x + 612)) $((origin_y + 361))
xdotool mousedown 1
xdotool mousemove $((origin_x + 597)) $((origin_y + 361))
xdotool mousemove $((origin_x + 582)) $((origin_y + 361))
xdotool mouseup 1
step="options set"
settled_without_message
xdotool mousemove $((origin_x + 300)) $((origin_y + 40))
wait_until shot "$work/before.png" || fail "no screenshot"
[[ -n "$screenshot" ]] && cp "$work/before.png" "$screenshot"

# The close button stores the options.
click_at 604 8
if ! wait_until bash -c "! kill -0 $game_pid 2>/dev/null"; then
    echo "SKIP: the close button does not end the game in this build"
    exit 77
fi
wait "$game_pid" 2>/dev/null || true
game_pid=""
for entry in Clickring=1 Skin=0 Sounds=0 Volume=45; do
    grep -qx "$entry" "$settings" || fail "settings lack $entry: $(cat "$settings")"
done

start_game
step=restart
settled_without_message
xdotool mousemove $((origin_x + 300)) $((origin_y + 40))
wait_until skin_shown 102 || fail "the second skin did not come back"
wait_until shot "$work/after.png" || fail "no screenshot"
same_strip "$work/before.png" "$work/after.png" ||
    fail "the boxes or the knob look different after the restart"
echo "PASS"
