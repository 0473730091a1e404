#!/bin/bash
# A bet far longer than the window, pasted into the game in a real terminal
# (tmux, 80 by 24): its start scrolls off the top. Ctrl-U, Ctrl-W and
# Backspace must leave on the window what the line holds, the prompt
# included, and the line kept is the bet the game takes.
set -euo pipefail
game=$1
source "$(dirname "$0")/tmux_game.sh"
prompt=$bet_prompt

# Waits until the window shows the prompt and `$1` on its top row, and
# nothing else.
expect_top_row() {
  local deadline=$((SECONDS + 20)) expected
  expected=$(printf '%s' "$prompt$1" | sed 's/ *$//')
  until [ "$(rows | sed 's/^[[:space:]]*//')" = "$expected" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window shows something else than the prompt and '$1'"
    sleep 0.1
  done
}

# Ctrl-U: nothing of the 2,500 digits stays.
start_at_bet_prompt 80 24
paste_text "$(printf '9%.0s' $(seq 2500))"
wait_for "99999999999999999999999999999999999999999999999999999999999999999999999999999999"
type_keys C-u
expect_top_row ""
type_keys 30
expect_top_row "30"
type_keys Enter
wait_for "Lancio numero 1"

# Ctrl-W takes a word that starts above the window: the first word and its
# blank stay, and the bet is that word.
start_at_bet_prompt 80 24
paste_text "12 $(printf '8%.0s' $(seq 2500))"
wait_for "88888888888888888888888888888888888888888888888888888888888888888888888888888888"
type_keys C-w
expect_top_row "12"
type_keys Enter
wait_for "Lancio numero 1"
echo "passed"
