# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # (phase's $log and $phase_name are its callers')
# Sourced by the scripts: how a long step is reported, and the figures a
# benchmark gives. Sourcing runs nothing.

# phase DESCRIPTION COMMAND...: runs COMMAND with its output added to $log,
# saying "NAME: DESCRIPTION ... done in N s" (NAME is $phase_name). On a
# failure it shows the log's last $phase_tail lines (10 unless set), keeps the
# log (no EXIT trap removes it) and exits 1.
phase() {
    local what=$1 start=$SECONDS
    shift
    printf '%s: %s ... ' "$phase_name" "$what"
    if "$@" >>"$log" 2>&1; then
        echo "done in $((SECONDS - start)) s"
    else
        echo "failed after $((SECONDS - start)) s"
        tail -n "${phase_tail:-10}" "$log" | sed "s/^/$phase_name:   /" >&2
        trap - EXIT
        echo "$phase_name: the whole log is $log" >&2
        exit 1
    fi
}

# stat3 COLUMN FILE: the column's minimum, median and maximum, on one line.
stat3() {
    awk -v c="$1" '{ print $c }' "$2" | sort -g | awk '{ a[NR] = $1 } END {
        m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%s %s %s\n", a[1], m, a[NR] }'
}
