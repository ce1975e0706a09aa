#!/usr/bin/env bash
# Starts the real program under Xvfb, bare and under the openbox window manager, and checks
# its shape, placement, size hints, colours, dragging, the fault box and the exit code.
# Usage: window_e2e_test.sh path/to/zolk
set -uo pipefail
zolk="$1"
source "$(dirname "$0")/../../scripts/display.sh"
source "$(dirname "$0")/../check.sh"

# Starts zolk on the current display (with the arguments given) and sets wid to its window,
# or fails.
start_zolk() {
    "$zolk" "$@" >"$work/zolk.log" 2>&1 &
    zolk_pid=$!
    wid=""
    for _ in $(seq 300); do
        wid=$(zolk_windows | head -1)
        [[ -n "$wid" ]] && break
        sleep 0.1
    done
    sleep 1
    [[ -n "$wid" ]]
}

# Waits for zolk to end and sets code to its exit code ("" if it did not end).
wait_zolk() {
    code=""
    for _ in $(seq 50); do
        if ! kill -0 "$zolk_pid" 2>/dev/null; then
            wait "$zolk_pid"
            code=$?
            zolk_pid=""
            return
        fi
        sleep 0.1
    done
}

position() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'; }
# The shape's extents on the screen, as WIDTHxHEIGHT+X+Y: xwininfo gives them relative to
# the window.
shape_of() {
    local w h dx dy x y
    read -r w h dx dy < <(xwininfo -id "$1" -shape |
        sed -n 's/.*[Ww]indow shape extents: *\([0-9]*\)x\([0-9]*\)+\([-0-9]*\)+\([-0-9]*\).*/\1 \2 \3 \4/p' | head -1)
    read -r x y < <(position)
    echo "${w}x${h}+$((x + dx))+$((y + dy))"
}
# Drags with a button from (x, y) by (dx, dy) in ten steps: each motion arrives while the
# window may still be on its way.
drag() {
    local button="$1" x="$2" y="$3" dx="$4" dy="$5" steps=()
    for i in $(seq 10); do steps+=(mousemove $((x + dx * i / 10)) $((y + dy * i / 10)) sleep 0.01); done
    xdotool mousemove "$x" "$y" mousedown "$button" "${steps[@]}" mouseup "$button"
    sleep 0.5
}
equal_size_hints() {
    local hints min max
    hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    echo "size hints: minimum $min, maximum $max"
    [[ -n "$min" && "$min" == "$max" && "$min" == "530 by 845" ]]
}

echo "== 1600x1200, no window manager"
start_display 1600x1200
check "the window appears" start_zolk || { cat "$work/zolk.log"; exit 1; }
shape=$(shape_of "$wid")
echo "shape: $shape"
check "the window's shape is the outline where it stood on a maximised window" test "$shape" = "530x845+232+125"
check "the task bar name is the program's" test "$(xprop -id "$wid" _NET_WM_NAME | cut -d'"' -f2)" = "ZOLK"
check "outside the outline: the screen's background" test "$(pixel 100 100)" = "255,255,255"
check "the cut corner is outside" test "$(pixel 232 125)" = "255,255,255"
check "the margin is black" test "$(pixel 240 500)" = "0,0,0"
check "the page is dark grey" test "$(pixel 300 900)" = "107,107,107"
check "the shown tab is gray" test "$(pixel 252 166)" = "128,128,128"
check "a hidden tab is silver" test "$(pixel 327 166)" = "192,192,192"
read -r x0 y0 < <(position)
drag 3 240 500 50 40
read -r x1 y1 < <(position)
echo "window moved from $x0,$y0 to $x1,$y1"
check "a right-button drag on the margin moves the window" test $((x1 - x0)),$((y1 - y0)) = 50,40
# The exit image at (724, 106) of the layout: (495, 10) in the window.
xdotool mousemove $((x1 + 505)) $((y1 + 20)) click 1
wait_zolk
check "a left click on the exit image ends the program with 0" test "$code" = "0"
stop_display

echo "== 1600x1200 under openbox"
start_display 1600x1200 openbox
check "the window appears under openbox" start_zolk || { cat "$work/zolk.log"; exit 1; }
shape=$(shape_of "$wid")
echo "shape: $shape"
check "the outline stands where it stood" test "$shape" = "530x845+232+125"
check "minimum and maximum size are equal" equal_size_hints
# A fault: 1e200 typed into w of the triangle makes J = w^4 / 46.19 overflow.
xdotool mousemove 359 167 click 1 # the Geometry tab; the focus moves to w
sleep 0.3
xdotool key ctrl+a type 1e200
box=""
for _ in $(seq 50); do
    box=$(zolk_windows | grep -v "^$wid\$" | head -1)
    [[ -n "$box" ]] && break
    sleep 0.1
done
check "a fault shows its box" test -n "$box"
if [[ -n "$box" ]]; then
    sleep 0.5
    transient=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    echo "box $box, transient for $transient, main window $(printf '0x%x' "$wid")"
    check "the box belongs to the calculator window" test "$((transient))" = "$wid"
    read -r bx by bw bh < <(xwininfo -id "$box" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')
    cx=$((bx + bw / 2))
    cy=$((by + bh / 2))
    echo "box centre $cx,$cy; window centre $((232 + 265)),$((125 + 422))"
    centred() { ((cx >= 497 - 3 && cx <= 497 + 3 && cy >= 547 - 3 && cy <= 547 + 3)); }
    check "the box stands over the calculator" centred
    xdotool key Return # the box has the focus
    sleep 0.5
fi
check "closing the box gives the focus back to the calculator" test "$(xdotool getactivewindow)" = "$wid"
xdotool key alt+F4
wait_zolk
check "the window manager's close (Alt+F4) ends the program with 0" test "$code" = "0"
stop_display

echo "== 1366x768 under openbox"
start_display 1366x768 openbox
check "the window appears on the small screen" start_zolk || { cat "$work/zolk.log"; exit 1; }
read -r x0 y0 < <(position)
echo "placed at $x0,$y0"
check "placed at the top, where the outline fits best" test "$x0,$y0" = "232,0"
xdotool mousemove 359 42 click 1 # the Geometry tab
sleep 0.3
# Len at (373, 881) of the layout is at (144, 785) in the window: below the screen's edge.
drag 1 240 400 0 -150
read -r x1 y1 < <(position)
echo "dragged to $x1,$y1"
check "the margin drags the window above the screen's top" test "$y1" = "-150"
check "after the drag the Length field is on the screen" test "$(pixel $((x1 + 188)) $((y1 + 795)))" = "192,192,192"
stop_zolk

echo "== 1366x768 under openbox, by keyboard alone"
check "the window appears again" start_zolk || { cat "$work/zolk.log"; exit 1; }
xdotool windowactivate --sync "$wid" 2>/dev/null
sleep 0.3
xdotool key ctrl+Tab # to the Geometry page
sleep 0.3
# Tab through the page until the window moves: the focus has reached the Length field, the
# one control below the screen's edge.
presses=0
for _ in $(seq 40); do
    xdotool key Tab
    presses=$((presses + 1))
    sleep 0.15
    read -r x2 y2 < <(position)
    [[ "$y2" != 0 ]] && break
done
echo "moved to $x2,$y2 after $presses Tab presses"
check "the window moves up, by no more than it overhangs the screen" test "$y2" -lt 0 -a "$y2" -ge $((768 - 845))
check "the focused Length field is on the screen" test "$(pixel $((x2 + 188)) $((y2 + 795)))" = "192,192,192"
# Len stands at 785 in the window, 19 high.
len_bottom_on_screen() { (( y2 + 785 + 19 <= 768 )); }
check "the whole field, to its lower edge" len_bottom_on_screen
# Back towards the top: once the focused control shows whole where the window stood, it
# goes back there.
for _ in $(seq 40); do
    xdotool key shift+Tab
    sleep 0.15
    read -r x3 y3 < <(position)
    [[ "$y3" == 0 ]] && break
done
check "Shift+Tab back to the top brings the window back" test "$y3" = "0"
stop_zolk

echo "== 1366x768 under openbox: the tab row stays on the screen"
# The tab row stands 40 pixels below the window's top: on the screen while y >= -40.
tabs_on_screen() { local x y; read -r x y < <(position); ((y >= -40)); }
for page in Material Geometry Bending Buckling Disclaimer; do
    printf '{"format": "zolk-calculation", "version": 1, "page": "%s"}\n' "$page" >"$work/$page.zolk"
    check "the window opens a file saved on the $page page" start_zolk "$work/$page.zolk" ||
        { cat "$work/zolk.log"; exit 1; }
    check "its tab row is on the screen" tabs_on_screen
    stop_zolk
done
check "the window appears once more" start_zolk "$work/Disclaimer.zolk" || { cat "$work/zolk.log"; exit 1; }
xdotool windowactivate --sync "$wid" 2>/dev/null
sleep 0.3
for step in 1 2 3 4 5; do
    xdotool key ctrl+Tab
    sleep 0.3
    check "after page change $step the tab row is on the screen" tabs_on_screen
done
xdotool key ctrl+n
sleep 0.3
check "after New the tab row is on the screen" tabs_on_screen
stop_zolk

summary
