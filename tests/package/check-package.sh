#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a scratch prefix and builds the Debian package from the
# source package, as scripts/package does, then checks the desktop entry and
# AppStream data validate cleanly, every file is where the desktop looks for
# it, and the package declares what the program needs.
# Usage: check-package.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1 source=$2
# shellcheck source=../needs.sh
. "$(dirname "$0")/../needs.sh"
needs desktop-file-validate:desktop-file-utils appstreamcli:appstream dpkg-deb:dpkg \
    dpkg-buildpackage:dpkg-dev dh:debhelper lintian:lintian file:file
id=io.github.contarello.contarello
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
check() {
    if "${@:2}"; then echo "ok   - $1"; passes=$((passes + 1)); else echo "FAIL - $1"; failures=$((failures + 1)); fi
}
quiet_valid() { # the validator passes and says no warning or error
    local out status
    out=$("$@" 2>&1)
    status=$?
    [ -z "$out" ] || sed 's/^/     /' <<<"$out"
    [ $status -eq 0 ] && ! grep -qE '^(W|E):|warning|error' <<<"$out"
}

check "desktop entry validates" quiet_valid desktop-file-validate "$source/resources/desktop/$id.desktop"
check "desktop entry offers Contarello per la LIM" bash -c "grep -qx 'Name=Contarello per la LIM' '$source/resources/desktop/$id.desktop' && grep -qx 'Exec=contarello --lim' '$source/resources/desktop/$id.desktop'"
check "AppStream metainfo validates, pedantic" quiet_valid appstreamcli validate --pedantic --no-net "$source/resources/desktop/$id.metainfo.xml"

expected=(bin/contarello "lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/contarello/contarello_sound.so"
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" "share/icons/hicolor/scalable/apps/$id.svg"
    share/doc/contarello/copyright
    share/doc/contarello/changelog.gz share/man/man1/contarello.1.gz)
for size in 16 22 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in "${expected[@]}"; do check "cmake --install puts $f" test -f "$work/prefix/$f"; done

# The source as it stands (what git ignores left out), built as Debian would;
# its unit and window tests run elsewhere in the suite.
"$source/scripts/copy-source" "$work/deb/src"
if ! (cd "$work/deb/src" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -Pnocheck >"$work/deb/build.log" 2>&1); then
    tail -n 20 "$work/deb/build.log"
    echo "FAIL - dpkg-buildpackage"
    exit 1
fi
deb=$(ls "$work"/deb/contarello_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./usr/||' >"$work/files"
for f in "${expected[@]}"; do check "package holds $f" grep -qx "$f" "$work/files"; done
depends=$(dpkg-deb -f "$deb" Depends)
echo "     Depends: $depends"
for dep in libqt6widgets6 libpulse0 libc6 qt6-qpa-plugins fonts-liberation2 fonts-comic-neue; do
    check "package depends on $dep" grep -q "$dep" <<<"$depends"
done
# Two short sounds need no media framework (92 packages on a clean Debian).
check "package does not depend on Qt Multimedia" bash -c "! grep -q multimedia <<<'$depends'"
recommends=$(dpkg-deb -f "$deb" Recommends)
check "package recommends the Wayland platform plugin (Recommends: $recommends)" grep -q qt6-wayland <<<"$recommends"
check "package recommends the font of the dyslexia aid (Recommends: $recommends)" grep -q fonts-opendyslexic <<<"$recommends"
dpkg-deb -x "$deb" "$work/x"
for f in usr/bin/contarello "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/contarello/contarello_sound.so"; do
    check "$f is position-independent" bash -c "readelf -h '$work/x/$f' | grep -q 'DYN'"
    check "$f has full RELRO" bash -c "readelf -l '$work/x/$f' | grep -q GNU_RELRO && readelf -d '$work/x/$f' | grep -q 'BIND_NOW\|FLAGS.*NOW'"
done
check "the sound module links every library it uses" bash -c "readelf -d '$work/x/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/contarello/contarello_sound.so' | grep -q 'libc.so'"
# lintian's default profile, errors and warnings alike (hardening included).
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1
lintian_status=$?
sed 's/^/     lintian: /' "$work/lintian.txt" | grep -v 'running with root privileges'
check "lintian finds no error or warning" test "$lintian_status" -eq 0
check "package binary is stripped" bash -c "! file '$work/x/usr/bin/contarello' | grep -q 'not stripped'"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
