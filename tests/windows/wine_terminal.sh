#!/bin/bash
# Plays dadi.exe under wine in a real terminal (tmux): the menu, the guide and
# its pause, a whole set against the computer with keys pressed on the
# terminal, and the farewell with exit status 0.
set -euo pipefail
exe=$1
prefix=$2

. "$(dirname "$0")/find_wine.sh"

export WINEDEBUG=-all WINEPREFIX=$prefix
socket="dadi-wine-$$"
status_file=$(mktemp)
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -f "$status_file"; }
trap cleanup EXIT

wine_at_rest || exit 1
tmux -L "$socket" new-session -d -x 100 -y 30 \
  "'$wine' '$exe'; echo \"exit status \$?\" > '$status_file'; sleep 600"

screen() { tmux -L "$socket" capture-pane -p; }
type_keys() { tmux -L "$socket" send-keys "$@"; }
fail() { echo "FAILED: $*"; echo "--- screen:"; screen; exit 1; }

# Waits until the screen holds the text at least N times (grep's options
# choose fixed string or pattern). The screen is read without trailing blanks.
wait_until() {
  local how=$1 text=$2 seconds=$3 times=$4
  local deadline=$((SECONDS + seconds))
  until [ "$(screen | grep -c "$how" -- "$text")" -ge "$times" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "'$text' did not show"
    sleep 0.1
  done
}
wait_for() { wait_until -F "$1" "${2:-15}" "${3:-1}"; }

# The first start of wine in a fresh prefix takes a while.
wait_for "Scegli l'operazione da eseguire e premi invio..." 120
type_keys i Enter
wait_for "Guida al gioco"
wait_for "Premere un tasto per continuare . . ."
type_keys k
wait_for "Informazioni sul gioco"

type_keys p Enter
wait_for "Giocatore 1 inserisci il tuo nome ="
type_keys Anna Enter
wait_for "Anna fai la tua puntata ="
type_keys 30 Enter

before_player=0
before_computer=0
for number in 1 2 3 4 5; do
  wait_for "Lancio numero $number"
  wait_for "Punteggio Anna = $before_player -- Punteggio Computer = $before_computer"
  # An accented letter is one key press too, though its code can look like
  # the prefix of a two-code key.
  if [ "$number" -eq 1 ]; then type_keys 'à'; else type_keys k; fi
  wait_until -E '^ Punteggio totale = [0-9]+$' 15 2
  values=$(screen | sed -n 's/^ Lancia il dado .* \([1-6]\)$/\1/p' | tr '\n' ' ')
  totals=$(screen | sed -n 's/^ Punteggio totale = \([0-9]*\)$/\1/p' | tr '\n' ' ')
  read -r value_player value_computer <<<"$values"
  read -r total_player total_computer <<<"$totals"
  [ "$total_player" -eq $((before_player + value_player)) ] || fail "player's total"
  [ "$total_computer" -eq $((before_computer + value_computer)) ] || fail "computer's total"
  before_player=$total_player
  before_computer=$total_computer
  type_keys Up  # an arrow: one key press, though the console reports two codes
done

wait_for "Digitare 1 e premere invio per continuare la partita, 2 per terminare."
if [ "$before_player" -gt "$before_computer" ]; then
  result="Il vincitore e' Anna" credit=130
elif [ "$before_player" -lt "$before_computer" ]; then
  result="Il vincitore e' il computer" credit=70
else
  result="Parita'" credit=70
fi
wait_for "$result"
wait_for "Credito Anna = $credit"
type_keys 2 Enter
wait_for "Informazioni sul gioco"
type_keys e Enter
wait_for "Fine del programma"
type_keys k

deadline=$((SECONDS + 15))
until [ -s "$status_file" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end"
  sleep 0.1
done
[ "$(cat "$status_file")" = "exit status 0" ] || fail "$(cat "$status_file")"
echo "played a whole set under wine: $before_player to $before_computer, $result; exit status 0"
