#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# contarello.exe as a Windows screen reader meets it, through UI Automation
# under Wine (which answers for another process's window from Wine 10 on):
# the exercise window's controls by name and type, the focused number box,
# and the verdict window's words once it appears. Wine 10 gives a client no
# Value property, so the box's value is not asked for (see uia_client.cpp).
# Usage: uia-e2e.sh CONTARELLO_EXE UIA_CLIENT_EXE
set -uo pipefail
app=$1 client=$2
if [ "$client" = none ]; then
    echo "SKIP - missing: MinGW-w64's UI Automation client interfaces (MinGW-w64 12, Debian 13, has them)"
    exit 77
fi
# shellcheck source=../e2e/lib.sh
. "$(dirname "$0")/../e2e/lib.sh"
needs openbox:openbox
servers_start
wm_start openbox "$work/wm.log"
start_app "$app"

uia() { wine "$client" "$@" 2>/dev/null | tr -d '\r'; }
uia tree 'Contarello - esercizi' >"$work/tree.txt"
sed 's/^/     /' "$work/tree.txt" | head -n 40
check "the exercise window answers as a window named Contarello - esercizi" \
    grep -qx 'window window "Contarello - esercizi"' "$work/tree.txt"
for button in Addizione Sottrazione Moltiplicazione Divisione "Cancella l'esercizio" 'Esci dal programma'; do
    check "a button named $button" grep -qx "control button \"$button\"" "$work/tree.txt"
done

key "$main" alt+a
uia focus 'Contarello - esercizi' >"$work/focus.txt"
sed 's/^/     /' "$work/focus.txt"
check "Alt+A: the first number box has the focus, named with the question" \
    grep -qx 'focus edit "sai dirmi il risultato della seguente addizione? inserire il primo addendo:"' "$work/focus.txt"

type_keys "$main" 12
key "$main" alt+o
type_keys "$main" 30
key "$main" alt+o
type_keys "$main" 42
key "$main" alt+v
verdict=$(wait_window '^Risultato$' 60)
check "42 to 12 + 30 opens Risultato" test -n "$verdict"
uia tree Risultato >"$work/verdict.txt"
sed 's/^/     /' "$work/verdict.txt"
for text in BRAVISSIMO 42 'è il risultato giusto !'; do
    check "the verdict window reads $text" grep -qx "control text \"$text\"" "$work/verdict.txt"
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
