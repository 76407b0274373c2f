#!/usr/bin/env bash
# install_test.sh <build folder>, with DISPLAY set (ctest runs it under Xvfb).
# Installs into a temporary prefix whose name has a space, the way a user's folder may, checks what lands
# where, then starts the installed program from a write-protected prefix and checks that it runs and that
# nothing changed beside it.
set -euo pipefail
build=$1
title='Korvel: Zendrathon (Pentavox) Simulator'
title_pattern='^Korvel: Zendrathon \(Pentavox\) Simulator$' # xdotool matches names by regular expression

work=$(mktemp -d)
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

prefix="$work/my prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

# --- Layout
program="$prefix/lib/zendrathon"
[ -x "$program/zendrathon" ] && [ -f "$program/zendrathon" ] || fail "no executable $program/zendrathon"
for f in Config.ini Readme.txt Whatsnew.txt Graphics/Skin1/Skin.ini Graphics/Manual/1.bmp Sound/Start.wav; do
    [ -f "$program/$f" ] || fail "missing $program/$f"
done
[ -x "$prefix/bin/zendrathon" ] || fail "no launcher $prefix/bin/zendrathon"

# Each icon is a PNG of exactly the size its folder names.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zendrathon.png"
    if [ ! -f "$icon" ]; then
        fail "missing $icon"
    elif [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
        fail "$icon is not a PNG"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
        fail "$icon is $(png_size "$icon")"
    fi
done

# --- Menu entry
entry="$prefix/share/applications/zendrathon.desktop"
if [ ! -f "$entry" ]; then
    fail "missing $entry"
else
    for line in "Type=Application" "Name=$title" "Exec=\"$prefix/bin/zendrathon\"" "Icon=zendrathon" \
        "Categories=Game;ArcadeGame;"; do
        grep -qxF -- "$line" "$entry" || fail "$entry lacks the line: $line"
    done
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
    else
        echo "desktop-file-validate not found (package desktop-file-utils); the entry's syntax is not checked"
    fi
fi

# --- Manual page: it names the installed program folder
manual="$prefix/share/man/man6/zendrathon.6.gz"
if [ ! -f "$manual" ]; then
    fail "missing $manual"
else
    gzip -dc "$manual" | grep -qF ".I $prefix/lib/zendrathon/" || fail "$manual does not name $prefix/lib/zendrathon/"
fi

# --- The installed program runs from a read-only folder and writes only to the user's configuration
home="$work/home"
mkdir -p "$home/.config/Velmora"
printf '[General]\nSkin=1\nSoundMode=2\nSplashScreen=0\n' >"$home/.config/Velmora/KorvelQ50.conf"
chmod -R a-w "$prefix"
# Root ignores the missing write permission, so the folder is also compared before and after.
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
before=$(snapshot)

cd "$work" # not the program folder: the launcher must find it on its own
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR HOME="$home" "$prefix/bin/zendrathon" >"$work/program.log" 2>&1 &
program_pid=$!
shown=
for _ in $(seq 150); do
    if xdotool search --onlyvisible --name "$title_pattern" >/dev/null 2>&1; then
        shown=yes
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.2
done
[ -n "$shown" ] || fail "the installed program showed no window titled '$title'"
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the installed program ended by itself"
# Its pictures and sounds are read against the current folder.
[ "$(readlink "/proc/$program_pid/cwd")" = "$(readlink -f "$program")" ] ||
    fail "the program runs in $(readlink "/proc/$program_pid/cwd"), not in its own folder"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=

[ "$(snapshot)" = "$before" ] || {
    fail "the program changed its installed folder:"
    diff <(echo "$before") <(snapshot) || true
}
grep -qx 'Skin=1' "$home/.config/Velmora/KorvelQ50.conf" || fail "the stored settings were lost"
if [ "$failures" -ne 0 ]; then
    echo "--- program output"
    cat "$work/program.log"
    exit 1
fi
echo "install: layout, menu entry, manual page and a read-only run are fine"
