#!/usr/bin/env bash
# The full-display mode on an X server whose display really switches: Xorg
# with the dummy driver, given a 640x480 mode. Maximise switches to 640x480
# with the window at 0,0; restore switches back and puts the window back;
# closing in the mode gives the display back, and the next start switches
# again. Skips (status 77) where Xorg cannot start.
#   game_full_display.sh <path of tessary>
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"

command -v Xorg >/dev/null || { echo "SKIP: Xorg is not installed"; exit 77; }
cat >"$work/xorg.conf" <<'CONF'
Section "Device"
 Identifier "card"
 Driver "dummy"
 VideoRam 65536
EndSection
Section "Monitor"
 Identifier "monitor"
 HorizSync 5.0-100.0
 VertRefresh 5.0-200.0
EndSection
Section "Screen"
 Identifier "screen"
 Device "card"
 Monitor "monitor"
 DefaultDepth 24
 SubSection "Display"
  Depth 24
  Virtual 1920 1200
  Modes "1024x768"
 EndSubSection
EndSection
CONF
exec 3>"$work/display"
Xorg -config "$work/xorg.conf" -configdir "$work/none" -logfile "$work/xorg.txt" -novtswitch \
    -displayfd 3 -nolisten tcp -noreset >"$work/xorg.out" 2>&1 &
xvfb_pid=$! # the cleanup ends it
wait_until test -s "$work/display" || true
exec 3>&-
[[ -s "$work/display" ]] || { echo "SKIP: Xorg did not start: $(tail -n3 "$work/xorg.out")"; exit 77; }
export DISPLAY=":$(head -n1 "$work/display")"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER

screen_size() { xrandr --current | sed -n 's/.*current \([0-9]*\) x \([0-9]*\).*/\1x\2/p'; }
screen_is() { [[ "$(screen_size)" == "$1" ]]; }
output=$(xrandr --current | awk '/ connected/ { print $1; exit }')
xrandr --newmode tessary640x480 25.175 640 656 752 800 480 490 492 525 -hsync -vsync
xrandr --addmode "$output" tessary640x480
screen_is 1024x768 || fail "the display starts at $(screen_size)"

start_game() {
    "$program" >>"$work/game.log" 2>&1 &
    game_pid=$!
    find_game_window
}
place_is() { # x y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ "$X" == "$1" && "$Y" == "$2" ]]
}

step="maximise"
start_game
start_x=$origin_x
start_y=$origin_y
click_at 569 8
wait_until screen_is 640x480 || fail "maximise left the display at $(screen_size)"
wait_until place_is 0 0 || fail "the window is at $X,$Y in the full-display mode"
origin_x=0
origin_y=0
import -window root "$work/full_display.png"

step="restore"
click_at 569 8
wait_until screen_is 1024x768 || fail "restore left the display at $(screen_size)"
wait_until place_is "$start_x" "$start_y" || fail "restored to $X,$Y, not $start_x,$start_y"
origin_x=$X
origin_y=$Y

step="close in the mode"
click_at 569 8
wait_until screen_is 640x480 || fail "maximise again left the display at $(screen_size)"
origin_x=0
origin_y=0
click_at 604 8
wait_until ended "$game_pid" || fail "the game did not end"
game_pid=""
wait_until screen_is 1024x768 || fail "closing left the display at $(screen_size)"

step="start in the mode"
start_game
wait_until screen_is 640x480 || fail "the start left the display at $(screen_size)"
wait_until place_is 0 0 || fail "the window starts at $X,$Y"
origin_x=0
origin_y=0
click_at 569 8
wait_until screen_is 1024x768 || fail "restore after the start left the display at $(screen_size)"
wait_until place_is "$start_x" "$start_y" || fail "restored to $X,$Y after the start"
kill -TERM "$game_pid"
wait_until ended "$game_pid" || fail "the game did not end"
game_pid=""
echo "PASS: 640x480 and back, by the buttons, the close and the start"
