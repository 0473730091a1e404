#!/bin/bash
# A name far longer than the window, pasted into the game in a real terminal
# (tmux, 80 by 24): its start scrolls off the top. Ctrl-U, Ctrl-W and
# Backspace must leave on the window what the line holds, the prompt
# included, and the line kept is the name the game takes.
set -euo pipefail
game=$1
source "$(dirname "$0")/tmux_game.sh"
prompt=$name_prompt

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

# Ctrl-U: nothing of the 2,500 letters stays.
start_at_name_prompt 80 24
paste_text "$(printf 'a%.0s' $(seq 2500))"
wait_for "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
type_keys C-u
expect_top_row ""
type_keys Anna
expect_top_row "Anna"
type_keys Enter
wait_for "Credito Anna = 100"

# Ctrl-W takes a word that starts above the window: the first word and its
# blank stay.
start_at_name_prompt 80 24
paste_text "Bice $(printf 'b%.0s' $(seq 2500))"
wait_for "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
type_keys C-w
expect_top_row "Bice"
type_keys Enter
wait_for "Credito Bice  = 100"
echo "passed"
