#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a scratch prefix and builds the Debian package, then checks
# the desktop entry and AppStream data validate cleanly, every file is where
# the desktop looks for it, and the package declares what the program needs.
# Usage: check-package.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1 source=$2
id=io.github.contarello.Contarello
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
check() {
    if "${@:2}"; then echo "ok   - $1"; passes=$((passes + 1)); else echo "FAIL - $1"; failures=$((failures + 1)); fi
}
quiet_valid() { # validator output must be empty of warnings and errors
    ! "$@" 2>&1 | grep -E '^(W|E):|warning|error' >&2
}

check "desktop entry validates" quiet_valid desktop-file-validate "$source/resources/desktop/$id.desktop"
check "AppStream metainfo validates" quiet_valid appstreamcli validate --no-net "$source/resources/desktop/$id.metainfo.xml"

libdir=$(cmake -L -N "$build" 2>/dev/null | sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p')
expected=(bin/contarello "${libdir:-lib}/contarello/contarello_sound.so" share/applications/$id.desktop share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 22 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in "${expected[@]}"; do check "cmake --install puts $f" test -f "$work/prefix/$f"; done

(cd "$build" && cpack --config CPackConfig.cmake -B "$work/deb" >/dev/null) || { echo "FAIL - cpack"; exit 1; }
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
check "package binary is stripped" bash -c "dpkg-deb -x '$deb' '$work/x' && ! file '$work/x/usr/bin/contarello' | grep -q 'not stripped'"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
