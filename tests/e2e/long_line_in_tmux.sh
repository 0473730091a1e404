#!/bin/bash
# A name far longer than the window, pasted into the game in a real terminal
# (tmux, 80 by 24): its start scrolls off the top. Ctrl-U, Ctrl-W and
# Backspace must leave on the window what the line holds, the prompt
# included, and the line kept is the name the game takes.
set -euo pipefail
game=$1
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: skipped"
  exit 77
fi
sessions=0
socket=""
cleanup() {
  for n in $(seq 1 "$sessions"); do tmux -L "dadi-long-line-$$-$n" kill-server 2>/dev/null || true; done
}
trap cleanup EXIT

screen() { tmux -L "$socket" capture-pane -p; }
type_keys() { tmux -L "$socket" send-keys "$@"; }
fail() { echo "FAILED: $*"; echo "--- screen:"; screen; exit 1; }
wait_for() {
  local deadline=$((SECONDS + 20))
  until screen | grep -qF -- "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "'$1' did not show"
    sleep 0.1
  done
}
# The window's rows, trailing blanks dropped, as one text to compare.
rows() { screen | sed 's/ *$//' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
paste_text() {
  tmux -L "$socket" set-buffer -- "$1"
  tmux -L "$socket" paste-buffer
}
prompt="Giocatore 1 inserisci il tuo nome = "

# The game in a terminal of its own.
start() {
  sessions=$((sessions + 1))
  socket="dadi-long-line-$$-$sessions"
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 24 "TERM=tmux-256color '$game'; sleep 600"
  wait_for "Scegli l'operazione da eseguire e premi invio..."
  type_keys p Enter
  wait_for "${prompt% }"
}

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
start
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
start
paste_text "Bice $(printf 'b%.0s' $(seq 2500))"
wait_for "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
type_keys C-w
expect_top_row "Bice"
type_keys Enter
wait_for "Credito Bice  = 100"
echo "passed"
