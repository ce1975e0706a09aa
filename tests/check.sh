# Sourced by the shell tests, after scripts/display.sh: check DESCRIPTION COMMAND... runs the
# command, prints PASS or FAIL with the description and counts; summary prints the closing
# line and fails if any check failed; pixel X Y reads the screen; zolk_windows and
# stop_zolk find and end the program started into $zolk_pid. A scratch folder $work and
# the program started into $zolk_pid go, with the display, when the test ends.
passed=0
failed=0
work=$(mktemp -d)
zolk_pid=""
cleanup() {
    [[ -n "$zolk_pid" ]] && kill "$zolk_pid" 2>/dev/null
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

# The visible ZOLK windows of the program started into $zolk_pid, one id per line.
zolk_windows() { xdotool search --onlyvisible --pid "$zolk_pid" --name '^ZOLK$' 2>/dev/null; }

# Ends the program started into $zolk_pid and forgets it.
stop_zolk() {
    kill "$zolk_pid" 2>/dev/null
    wait "$zolk_pid" 2>/dev/null
    zolk_pid=""
}

pixel() { # x y: "r,g,b" of the screen
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

check() {
    local what="$1"
    shift
    if "$@"; then
        echo "PASS: $what"
        passed=$((passed + 1))
    else
        echo "FAIL: $what"
        failed=$((failed + 1))
    fi
}

summary() {
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 ]]
}
