#!/bin/bash
# dadi.exe under wine in a console 45 columns wide (tmux): the rows wider
# than the console are laid out for its width when written, no word or
# number cut at its edge, each value beside its label; a die's value comes
# after the game's own wait.
set -euo pipefail
exe=$1
prefix=$2

. "$(dirname "$0")/find_wine.sh"

export WINEDEBUG=-all WINEPREFIX=$prefix
socket="dadi-wine-narrow-$$"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; }
trap cleanup EXIT

wine_at_rest || exit 1
tmux -L "$socket" new-session -d -x 45 -y 30 "'$wine' '$exe'; sleep 600"

screen() { tmux -L "$socket" capture-pane -p; }
type_keys() { tmux -L "$socket" send-keys "$@"; }
fail() { echo "FAILED: $*"; echo "--- screen:"; screen; exit 1; }
# Waits until a row of the console, its blanks at both ends dropped, is
# matched whole by the extended regular expression `$1`.
wait_for_row() {
  local deadline=$((SECONDS + ${2:-15}))
  until screen | sed 's/^ *//; s/ *$//' | grep -qxE -- "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no row reads '$1'"
    sleep 0.1
  done
}

# The first start of wine in a fresh prefix takes a while.
wait_for_row "Scegli l'operazione da eseguire e premi" 120
wait_for_row "invio..."
type_keys p Enter
wait_for_row "Giocatore 1 inserisci il tuo nome ="
type_keys "Massimiliano Rossi" Enter
wait_for_row "Credito Massimiliano Rossi = 100"
wait_for_row "Massimiliano Rossi fai la tua puntata ="
type_keys 10 Enter
wait_for_row "Lancio numero 1"
wait_for_row "Punteggio Massimiliano Rossi = 0 --"
wait_for_row "Punteggio Computer = 0"
wait_for_row "Lancia il dado Massimiliano Rossi"
# The game's own wait, as on a player's console: the value never sooner.
pressed=$(date +%s%N)
type_keys k
wait_for_row "Lancia il dado Massimiliano Rossi  [1-6]"
waited_ms=$((($(date +%s%N) - pressed) / 1000000))
[ "$waited_ms" -ge 1500 ] || fail "the value came after $waited_ms ms"
wait_for_row "Lancia il dado computer [1-6]"
echo "passed; the value came after $waited_ms ms"
