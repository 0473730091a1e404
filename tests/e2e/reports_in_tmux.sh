#!/bin/bash
# Keys shaped like a terminal's answers, and a prompt that holds a character
# whose width is the terminal's choice, in a real terminal (tmux). The game
# never asks the terminal where its cursor is: the prompt's row is written
# again as the game counts it (the family in 6 cells; tmux draws 2), so the
# row shows the line taken, keys typed ahead included; Shift+F3 and Ctrl+F3,
# in xterm's form or konsole's, and a report nobody asked for, 7-bit or
# 8-bit, are one key each.
set -euo pipefail
game=$1
source "$(dirname "$0")/tmux_game.sh"
family='👩‍👩‍👧'

# Plays a set's five throws: the first player throws with the key `$1`, a
# second player, if any, with `$2` (keys as tmux names them, or bytes).
play_set() {
  for throw in 1 2 3 4 5; do
    wait_for_row "Lancio numero $throw"
    type_keys $1
    if [ $# -gt 1 ]; then
      wait_for_row "Lancia il dado .*  [1-6]"
      type_keys $2
    fi
    wait_for_both_totals
    type_keys Space
  done
  wait_for "Digitare 1"
}

# Two players, the first the family: "Bob", Enter, "10", Enter typed in one
# go, so 10 is the family's bet, typed ahead. At Bob's prompt, 25 and
# Backspace: the row and the bet are 2. Shift+F3 and Ctrl+F3 (xterm's, then
# konsole's SS3 forms) throw the die, one press each.
start_at_menu 80 24
type_keys g Enter
wait_for "Giocatore 1 inserisci il tuo nome ="
type_keys "$family" Enter
wait_for "Giocatore 2 inserisci il tuo nome ="
type_keys Bob Enter 10 Enter
wait_for "Bob fai la tua puntata ="
joined_screen | grep -qF "$family     fai la tua puntata = 10" || fail "the family's row is not its bet"
type_keys 25 BSpace
expect_line "Bob fai" "Bob fai la tua puntata = 2"
type_keys Enter
play_set S-F3 C-F3
joined_screen | grep -qE "Credito Bob = (98|100|102) *$" || fail "Bob's bet was not 2"
type_keys 1 Enter
wait_for "fai la tua puntata ="
type_keys 3 Enter 3 Enter
play_set "-l $(printf '\eO2R')" "-l $(printf '\eO5R')"

# At the name prompt: Shift+F3 and reports nobody asked for (7-bit, and
# 8-bit as UTF-8's C1 control) are keys the line ignores; Backspace then
# takes the last letter.
start_at_name_prompt 80 24
type_keys Mario S-F3
type_keys -l $'\e[99999;99999R'
type_keys -l $'\u009b6;36R\u009b0n'
type_keys -l $'\eO2R'
type_keys BSpace
expect_line "nome =" "${name_prompt}Mari"
type_keys Enter
wait_for "Credito Mari = 100"
echo "passed"
