#!/bin/bash
# A name whose width is the terminal's choice has the game ask the terminal
# (tmux) where a prompt that holds it ends. Tried as a player would: the
# answer goes to the line that asked, keys typed before it wait for it,
# keys of its shape (Shift+F3, Ctrl+F3, a report nobody asked for) are keys,
# and where the terminal never answers the row still shows the line taken.
set -euo pipefail
game=$1
source "$(dirname "$0")/tmux_game.sh"
family='👩‍👩‍👧'

# Plays a set's five throws: the first player throws with the key `$1`, a
# second player, if any, with `$2` (keys as tmux names them).
play_set() {
  for throw in 1 2 3 4 5; do
    wait_for_row "Lancio numero $throw"
    type_keys "$1"
    if [ $# -gt 1 ]; then
      wait_for_row "Lancia il dado .*  [1-6]"
      type_keys "$2"
    fi
    wait_for_both_totals
    type_keys Space
  done
  wait_for "Digitare 1"
}

# Two players, the first the family: "Bob", Enter, "10", Enter typed in one
# go, so 10 is the family's bet, typed before the terminal was asked. At
# Bob's prompt, 25 and Backspace: the row and the bet are 2. Shift+F3 and
# Ctrl+F3 throw the die, as any key does.
start_at_menu 80 24
type_keys g Enter
wait_for "Giocatore 1 inserisci il tuo nome ="
type_keys "$family" Enter
wait_for "Giocatore 2 inserisci il tuo nome ="
type_keys Bob Enter 10 Enter
wait_for "Bob fai la tua puntata ="
type_keys 25 BSpace
expect_line "Bob fai" "Bob fai la tua puntata = 2"
type_keys Enter
play_set S-F3 C-F3
joined_screen | grep -qE "Credito Bob = (98|100|102) *$" || fail "Bob's bet was not 2"

# At the name prompt: Shift+F3 and a report nobody asked for are keys the
# line ignores; Backspace then takes the last letter.
start_at_name_prompt 80 24
type_keys Mario S-F3
type_keys -l $'\e[99999;99999R'
type_keys BSpace
expect_line "nome =" "${name_prompt}Mari"
type_keys Enter
wait_for "Credito Mari = 100"

# A terminal that never answers: the prompt's row is written again as the
# game counts the family (6 cells; tmux draws 2), and the bet shown is the
# bet taken.
start_at_menu 80 24 "python3 '$(dirname "$0")/unanswering_terminal.py'"
type_keys p Enter
wait_for "${name_prompt% }"
type_keys "$family" Enter
wait_for "fai la tua puntata ="
type_keys 25 BSpace
expect_line "puntata =" "$family     fai la tua puntata = 2"
type_keys Enter
play_set Space
joined_screen | grep -qE "Credito $family = (98|100|102) *$" || fail "the bet was not 2"
echo "passed"
