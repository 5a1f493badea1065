# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that make fresh Debian roots (fresh-root and
# web-toolchain). Sourcing runs nothing.

# debian_root RELEASE DIR MIRROR: a minbase root of the release in DIR, with
# the apt sources a Debian machine of that release has (its updates and
# security archives, but for unstable, which has none) and the host's DNS.
debian_root() {
    local release=$1 root=$2 mirror=$3
    debootstrap --variant=minbase "$release" "$root" "$mirror" || return
    case $release in
    sid | unstable)
        echo "deb $mirror $release main" >"$root/etc/apt/sources.list"
        # The mirror's unstable Release file can be past its Valid-Until date.
        echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99fresh-root"
        ;;
    *)
        printf '%s\n' "deb $mirror $release main" "deb $mirror $release-updates main" \
            "deb ${mirror%/debian}/debian-security $release-security main" >"$root/etc/apt/sources.list"
        ;;
    esac
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}
