#!/usr/bin/env bash
# Installs the calculator as a user would: with cmake --install into a scratch prefix, and
# as the Debian package CPack makes, unpacked into a scratch root. Checks the files, their
# validators, the package's control fields, and starts each installed program from another
# folder under Xvfb to its first frame.
# Usage: install_test.sh BUILD_FOLDER SOURCE_FOLDER
set -uo pipefail
build="$1"
source="$2"
source "$source/scripts/display.sh"
source "$source/tests/check.sh"

id=org.zolk.Zolk
# The files a prefix must hold; prints what is missing.
complete() {
    local prefix="$1" f missing=0
    for f in bin/zolk share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/mime/packages/$id.xml share/man/man1/zolk.1 share/doc/zolk/copyright; do
        [[ -f "$prefix/$f" ]] || { echo "missing $f"; missing=1; }
    done
    for size in 16 32 48 64 128 256; do
        f="share/icons/hicolor/${size}x${size}/apps/$id.png"
        if [[ ! -f "$prefix/$f" ]]; then
            echo "missing $f"
            missing=1
        elif [[ "$(identify -format '%wx%h' "$prefix/$f")" != "${size}x${size}" ]]; then
            echo "$f is not ${size}x${size}"
            missing=1
        fi
    done
    return $missing
}
# Starts an installed zolk from a folder of its own and waits, up to 40 s, until its window
# shows and its black margin is on the screen.
starts() {
    local program="$1" wid="" margin=""
    mkdir -p "$work/elsewhere"
    (cd "$work/elsewhere" && exec "$program") >"$work/zolk.log" 2>&1 &
    zolk_pid=$!
    for _ in $(seq 400); do
        [[ -z "$wid" ]] &&
            wid=$(zolk_windows | head -1)
        if [[ -n "$wid" ]]; then
            margin=$(pixel 240 500)
            [[ "$margin" == "0,0,0" ]] && break
        fi
        sleep 0.1
    done
    stop_zolk
    [[ -n "$wid" && "$margin" == "0,0,0" ]] || {
        echo "window ${wid:-none}, margin pixel ${margin:-none}"
        cat "$work/zolk.log"
        return 1
    }
}

start_display 1600x1200

echo "== cmake --install"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1
check "cmake --install succeeds" test $? -eq 0
check "the program, the desktop entry, the metadata and six icons are installed" complete "$prefix"
check "the desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
no_hints() { [[ -z "$(desktop-file-validate "$1" 2>&1)" ]]; }
check "the desktop entry gives no hint either" no_hints "$prefix/share/applications/$id.desktop"
man_reads() { man --warnings -l "$1" >/dev/null 2>"$work/man.log" && [[ ! -s "$work/man.log" ]]; }
check "the manual page reads without a warning" man_reads "$prefix/share/man/man1/zolk.1"
check "the AppStream metadata is valid" appstreamcli validate --no-net --pedantic \
    "$prefix/share/metainfo/$id.metainfo.xml"
check "the installed program starts from another folder" starts "$prefix/bin/zolk"

# The file type: the desktop entry opens it, the MIME package names it by its glob.
mime_known() {
    local share="$1" copy="$work/mime-$RANDOM"
    mkdir -p "$copy/mime" && cp -r "$share/mime/packages" "$copy/mime/" &&
        update-mime-database "$copy/mime" &&
        grep -q 'application/x-zolk-calculation' "$copy/mime/globs2" &&
        grep -q '\*\.zolk' "$copy/mime/globs2"
}
check "the desktop entry opens calculation files" \
    grep -qx 'MimeType=application/x-zolk-calculation;' "$prefix/share/applications/$id.desktop"
check "the desktop entry passes a file" grep -qx 'Exec=zolk %f' \
    "$prefix/share/applications/$id.desktop"
check "the MIME package names *.zolk" mime_known "$prefix/share"

echo "== the Debian package"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") \
    >"$work/cpack.log" 2>&1
deb=$(ls "$work"/package/zolk_*.deb 2>/dev/null | head -1)
check "cpack makes a .deb" test -n "$deb"
[[ -n "$deb" ]] || { cat "$work/cpack.log"; summary; exit 1; }
echo "package: $(basename "$deb")"
field() { dpkg-deb -f "$deb" "$1"; }
check "named zolk" test "$(field Package)" = "zolk"
check "versioned 0.2-1" test "$(field Version)" = "0.2-1"
check "built for this architecture" test "$(field Architecture)" = "$(dpkg --print-architecture)"
echo "depends: $(field Depends)"
depends_on_qt() { field Depends | grep -q 'libqt6widgets6' && field Depends | grep -q 'libc6'; }
check "its dependencies come from the linked libraries" depends_on_qt
check "it has a maintainer, a section and a description" \
    test -n "$(field Maintainer)" -a "$(field Section)" = "science" -a -n "$(field Description)"
root="$work/root"
dpkg-deb -x "$deb" "$root"
check "the package holds the same files under /usr" complete "$root/usr"
copyright_is_machine_readable() {
    local f="$root/usr/share/doc/zolk/copyright"
    head -1 "$f" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
        grep -q '^Files: \*$' "$f" && grep -q '^Copyright: ' "$f" && grep -q '^License: ' "$f"
}
check "the package says who holds the rights" copyright_is_machine_readable
check "the packaged desktop entry is valid" desktop-file-validate "$root/usr/share/applications/$id.desktop"
check "the packaged metadata is valid" appstreamcli validate --no-net \
    "$root/usr/share/metainfo/$id.metainfo.xml"
check "the packaged program starts from another folder" starts "$root/usr/bin/zolk"

# A double click in a file manager: gio opens the file with the application that the
# installed desktop entry and MIME package name for it, and the window shows the file.
# The file gives the length alone, so the title also says which groups it leaves out.
opens_on_double_click() {
    local share="$root/usr/share" file="$work/double click.zolk" wid=""
    printf '{"format": "zolk-calculation", "version": 1, "length": "250"}\n' >"$file"
    update-mime-database "$share/mime" >/dev/null 2>&1 &&
        update-desktop-database "$share/applications" >/dev/null 2>&1 || return 1
    (cd "$work/elsewhere" && XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/data-home" \
        PATH="$root/usr/bin:$PATH" gio open "$file") >"$work/gio.log" 2>&1
    for _ in $(seq 400); do
        wid=$(xdotool search --onlyvisible --name '^ZOLK — double click\.zolk( \(.*\))?$' 2>/dev/null | head -1)
        [[ -n "$wid" ]] && break
        sleep 0.1
    done
    pkill -f "$root/usr/bin/zolk" 2>/dev/null
    [[ -n "$wid" ]] || { cat "$work/gio.log"; return 1; }
}
check "a calculation file opens with the program on a double click" opens_on_double_click

summary
