#!/bin/bash
# Names in any language on any code page: dadi.exe under wine in a real
# terminal (tmux), started from the command interpreter at the code page
# given, 850 (an Italian console's) or 65001 (UTF-8). Italian, Greek and Cyrillic
# names show as typed on the credit line and the throw prompt, a name of 20
# accented letters is cut on a character, an accented letter at the menu is
# one invalid choice, an emoji one key press, a refused argument is named
# as typed; and output that is lost ends with status 1 and says so.
#   usage: wine_names.sh EXE PREFIX CODE_PAGE
set -euo pipefail
exe=$1
prefix=$2
code_page=$3

. "$(dirname "$0")/find_wine.sh"

export WINEDEBUG=-all WINEPREFIX=$prefix
sessions=0
socket=""
errors_file=$(mktemp)
cleanup() {
  for n in $(seq 1 "$sessions"); do tmux -L "dadi-names-$$-$n" kill-server 2>/dev/null || true; done
  rm -f "$errors_file"
}
trap cleanup EXIT

windows_exe=$("$wine" winepath -w "$exe")

screen() { tmux -L "$socket" capture-pane -p; }
type_keys() { tmux -L "$socket" send-keys "$@"; }
fail() { echo "FAILED at code page $code_page: $*"; echo "--- screen:"; screen; exit 1; }

# Waits until `$1` shows (at least `$3` times) within `$2` seconds.
wait_for() {
  local deadline=$((SECONDS + ${2:-15}))
  until [ "$(screen | grep -cF -- "$1")" -ge "${3:-1}" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "'$1' did not show"
    sleep 0.1
  done
}

# The game started by the command interpreter, its code page set first, in a
# terminal of its own (Ctrl-C ends the one before), at its menu.
# With an argument, the game is given it and nothing is awaited.
start() {
  wine_at_rest || exit 1
  sessions=$((sessions + 1))
  socket="dadi-names-$$-$sessions"
  tmux -L "$socket" new-session -d -x 100 -y 30 \
    "'$wine' cmd /c 'chcp $code_page >nul & $windows_exe ${1:-}'; sleep 600"
  [ $# -gt 0 ] || wait_for "Scegli l'operazione da eseguire e premi invio..." 120
}

# Two names typed at the prompts of a two-player match.
enter_names() {
  type_keys g Enter
  wait_for "Giocatore 1 inserisci il tuo nome ="
  type_keys "$1" Enter
  wait_for "Giocatore 2 inserisci il tuo nome ="
  type_keys "$2" Enter
}

# è, right of P on an Italian keyboard: one invalid choice, not two.
start
type_keys 'è' Enter
wait_for "Scelta non consentita."
type_keys k
wait_for "Scegli l'operazione da eseguire e premi invio..."
# A second invalid choice would have its pause take the i: no guide.
type_keys i Enter
wait_for "Guida al gioco"
type_keys k
wait_for "Scegli l'operazione da eseguire e premi invio..."

enter_names 'Niccolò' 'àèéìòù'
wait_for "Credito Niccolò = 100 -- Credito àèéìòù = 100"
type_keys 10 Enter
wait_for "àèéìòù fai la tua puntata ="
type_keys 10 Enter
wait_for "Lancia il dado Niccolò"
# An emoji outside the Basic Multilingual Plane comes as two key events,
# one per surrogate: one press, so the second player's throw waits.
type_keys '😀'
wait_for "Lancia il dado àèéìòù"
# One more key throws it: were the emoji two presses, that key would
# have ended the throw's screen instead.
type_keys k
wait_for "Punteggio totale" 15 2
screen | grep -qF "Lancio numero 1" || fail "the emoji was two presses"
type_keys C-c

start
enter_names 'Σωκράτης' 'Дмитрий'
wait_for "Credito Σωκράτης = 100 -- Credito Дмитрий = 100"
type_keys C-c

# Twenty à: 40 bytes, cut to 19 on a character, so nine of them.
start
enter_names 'àààààààààààààààààààà' Bruno
wait_for "Credito ààààààààà = 100 -- Credito Bruno = 100"
type_keys C-c
# A refused argument named on the console's standard error as typed.
for argument in Niccolò -ß; do
  start "$argument"
  wait_for "argomento non riconosciuto: '$argument'" 120
done
echo "code page $code_page: names as typed, the cut on a character, one invalid choice, refused arguments"

# Output that is lost: a failure, said on standard error (once, with the
# first code page).
[ "$code_page" = 850 ] || exit 0
wine_at_rest || exit 1
status=0
"$wine" "$exe" </dev/null >/dev/full 2>"$errors_file" || status=$?
[ "$status" -eq 1 ] || { echo "FAILED: lost output ended with status $status"; exit 1; }
expected="dadi: impossibile scrivere sull'uscita standard: spazio esaurito sul dispositivo"
[ "$(tr -d '\r' <"$errors_file")" = "$expected" ] || {
  echo "FAILED: lost output said: $(cat "$errors_file")"
  exit 1
}
echo "lost output: status 1 and the message"
