# Sourced by the scripts that show the real window: starts an X server of its own.
#   start_display WIDTHxHEIGHT [openbox]
# starts Xvfb on a free display with a white root (so that the window's black margin is
# never mistaken for the background), exports DISPLAY, and with "openbox" starts that
# window manager on it and waits until it has taken over. stop_display ends both.
# The caller's EXIT trap should call stop_display.
display_pids=()
display_settings=""

start_display() {
    local size="$1" wm="${2:-}" fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -wr -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    display_pids+=($!)
    for _ in $(seq 100); do [[ -s "$fdfile" ]] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$fdfile")"
    rm -f "$fdfile"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # Settings of their own: what the window shows never depends on a user's remembered units.
    if [[ -z "${ZOLK_KEEP_SETTINGS:-}" ]]; then
        display_settings=$(mktemp -d)
        export XDG_CONFIG_HOME="$display_settings"
    fi
    if [[ "$wm" == openbox ]]; then
        openbox --sm-disable >/dev/null 2>&1 &
        display_pids+=($!)
        # The manager announces itself through a supporting-check window on the root.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
    fi
}

stop_display() {
    local pid
    for pid in "${display_pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    display_pids=()
    [[ -n "$display_settings" ]] && rm -rf "$display_settings"
    display_settings=""
}
