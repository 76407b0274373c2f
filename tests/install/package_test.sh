#!/usr/bin/env bash
# package_test.sh <build folder> <version>
# Builds the Debian package as the README says, then checks its control fields, that it holds exactly what
# `cmake --install --prefix /usr` lays out plus Debian's documents, that lintian finds no error and the
# program hardened, and that the command unpacked into a temporary root checks the shipped skins clean.
set -euo pipefail
build=$1
version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
deb="$work/out/zendrathon_${version}_amd64.deb"
if [ ! -f "$deb" ]; then
    echo "FAIL: no $(basename "$deb"); cpack made:"
    ls "$work/out"
    exit 1
fi

# --- Control fields
field() { dpkg-deb --field "$deb" "$1"; }
for expected in "Package=zendrathon" "Version=$version" "Architecture=amd64" "Section=games"; do
    [ "$(field "${expected%%=*}")" = "${expected#*=}" ] ||
        fail "${expected%%=*} is '$(field "${expected%%=*}")', not '${expected#*=}'"
done
[[ "$(field Maintainer)" =~ ^[^\<\>]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] ||
    fail "the maintainer '$(field Maintainer)' is not 'Name <address>'"

# Depends names the package of every library the program links, found the way the system finds them, the
# fonts the windows ask for by name and the sound library the program opens while it runs.
depends=$(field Depends)
depends_on() { [[ " $depends," == *" $1 "* || " $depends," == *" $1,"* ]]; }
unpacked="$work/root"
dpkg-deb --extract "$deb" "$unpacked"
program="$unpacked/usr/lib/zendrathon/zendrathon"
for soname in $(readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    # awk reads the whole list: leaving early would end ldconfig by SIGPIPE, which pipefail counts as failure.
    path=$(ldconfig -p | awk -v soname="$soname" '$1 == soname && /x86-64/ && !found { print $NF; found = 1 }')
    owner=
    for candidate in "$path" "/usr$path" "${path#/usr}"; do
        owner=$(dpkg-query --search "$candidate" 2>/dev/null | cut -d: -f1) && break
    done
    if [ -z "$owner" ]; then
        fail "no installed package holds $soname ($path)"
    else
        depends_on "$owner" || fail "Depends lacks $owner, which holds $soname: $depends"
    fi
done
for package in fonts-dejavu-core fonts-liberation2; do
    depends_on "$package" || fail "Depends lacks $package: $depends"
done
# SDL and SDL_mixer are opened while the program runs, each function by its name: Depends asks for the
# lowest version that has all of them, as the libraries' symbols files date each function.
functions=$(strings "$program" | grep -E '^(SDL|Mix)_[A-Za-z0-9_]+$' | sort -u)
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
    symbols=$(dpkg-query --control-path "$package" symbols)
    lowest=
    for function in $functions; do
        since=$(awk -v symbol="$function@Base" '$1 == symbol { print $2 }' "$symbols")
        if [ -n "$since" ] && { [ -z "$lowest" ] || dpkg --compare-versions "$since" gt "$lowest"; }; then
            lowest=$since
        fi
    done
    if [ -z "$lowest" ]; then
        fail "the program takes no function from $package"
    else
        depends_on "$package (>= $lowest)" || fail "Depends lacks $package (>= $lowest): $depends"
    fi
done

# --- Contents: what `cmake --install` lays out for /usr, and Debian's documents beside it
DESTDIR="$work/reference" cmake --install "$build" --prefix /usr >/dev/null
expected=$({
    (cd "$work/reference" && find . ! -type d)
    printf '%s\n' ./usr/share/doc/zendrathon/copyright ./usr/share/doc/zendrathon/changelog.gz \
        ./usr/share/lintian/overrides/zendrathon
} | sort)
contents=$(dpkg-deb --fsys-tarfile "$deb" | tar --list --verbose)
actual=$(awk '$1 !~ /^d/ { print $6 }' <<<"$contents" | sort)
[ "$actual" = "$expected" ] || {
    fail "the package's files differ from the install's (< package, > install):"
    diff <(echo "$actual") <(echo "$expected") || true
}
awk '$2 != "root/root" || $1 ~ /^.....w|^........w/ { print }' <<<"$contents" | grep . &&
    fail "files above are not root's or are writable by others"

entry="$unpacked/usr/share/applications/zendrathon.desktop"
grep -qxF 'Exec="/usr/bin/zendrathon"' "$entry" || fail "the menu entry does not start /usr/bin/zendrathon"
# A new version needs its changelog entry.
head_line=$(gzip -dc "$unpacked/usr/share/doc/zendrathon/changelog.gz" | sed -n 1p)
[[ "$head_line" == "zendrathon ($version) "* ]] || fail "the changelog's latest entry is '$head_line'"

# --- lintian, with its notes: the program is built with Debian's hardening flags
lintian_status=0
lintian --display-info --fail-on error "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"
grep -q ' hardening-' "$work/lintian.log" && fail "lintian finds the program not hardened"

# --- The unpacked command tells the package's version, finds its own folder and checks every shipped skin
# clean
program_version=$("$unpacked/usr/bin/zendrathon" --version)
[ "$program_version" = "Korvel: Zendrathon (Pentavox) Simulator $version" ] ||
    fail "the program says '$program_version', the package's version is $version"
if ! (cd "$work" && QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/zendrathon" --check-skin >"$work/check.log" 2>&1)
then
    fail "the unpacked program's --check-skin failed:"
    cat "$work/check.log"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package: $(basename "$deb"), its fields, contents and the unpacked program are fine"
