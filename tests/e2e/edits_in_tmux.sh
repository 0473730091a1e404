#!/bin/bash
# Lines edited in a real terminal (tmux) where the window's edge and its
# size come into play: erases back across a row's end, and a window resized
# while a line is typed. The window must show what the line holds, the
# prompt whole, and the game takes the line shown.
set -euo pipefail
game=$1
source "$(dirname "$0")/tmux_game.sh"

# The title above the prompt is on the window: the screen was painted whole.
expect_title() { wait_for "Partita contro il Computer"; }

# 48 columns: the name prompt breaks before its label, which keeps a name's
# room beside it. The game keeps a name's first 19 bytes: the line takes no
# letter past them (a bell), so the row never shows more than the name.
start_at_name_prompt 48 24
long=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
type_keys "${long}Mario"
expect_line "nome =" "nome = aaaaaaaaaaaaaaaaaaa"
type_keys BSpace BSpace k
expect_line "nome =" "nome = aaaaaaaaaaaaaaaaak"
type_keys Enter
wait_for "Credito aaaaaaaaaaaaaaaaak = 100"

# Accented letters take two bytes each: "Niccolò Ràffaè", two erases,
# "aèllo Gìà" stops where the 19 bytes do, at a whole letter.
start_at_name_prompt 80 24
type_keys "Niccolò Ràffaè" BSpace BSpace "aèllo Gìà"
expect_line "nome =" "${name_prompt}Niccolò Ràffaèll"
type_keys Enter
wait_for "Credito Niccolò Ràffaèll = 100"

# 38 columns: the bet prompt, with the credit's digits beside it, fits from
# the row's start; its twelfth digit wraps. Eleven Backspaces leave 1 on
# the window and in the line; the set is played with a bet of 15, so the
# credit ends at 85 or 115.
start_at_name_prompt 38 24
type_keys Mario Enter
wait_for "fai la tua puntata ="
type_keys 100000000000
expect_line "puntata =" "Mario fai la tua puntata = 100000000000"
type_keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
expect_line "puntata =" "Mario fai la tua puntata = 1"
type_keys 5
expect_line "puntata =" "Mario fai la tua puntata = 15"
type_keys Enter
for throw in 1 2 3 4 5; do
  wait_for "Lancio numero $throw"
  wait_for "Lancia il dado Mario"
  type_keys Space
  wait_for "Lancia il dado computer"
  wait_for_both_totals
  type_keys Space
done
wait_for "Digitare 1"
joined_screen | grep -qE "Credito Mario = (85|115) *$" || fail "the set was not played for 15"

# 22 columns, narrower than "nome = " and a name: the name wraps as it is
# typed, and its row is laid out again when it ends, no word cut.
start_at_menu 22 24
type_keys g Enter
wait_for "nome ="
type_keys "Massimiliano Rossi"
expect_line "nome =" "il tuo nome = Massimiliano Rossi"
type_keys Enter
wait_for "Giocatore 2"
wait_for_row "nome = Massimiliano"
wait_for_row "Rossi"

# A name whose width is the terminal's choice (tmux draws the family in 2
# cells, its faces apart take 6): of xyz typed after its 18 bytes, the x
# fits the name, and is erased from the window; at the bet prompt, which
# holds the family, the bet shown is the bet taken.
family='👩‍👩‍👧'
start_at_name_prompt 80 24
type_keys "$family" xyz
expect_line "nome =" "${name_prompt}${family}    x"
type_keys BSpace
expect_line "nome =" "${name_prompt}${family}"
type_keys Enter
wait_for "fai la tua puntata ="
type_keys 500 BSpace BSpace 7
expect_line "puntata =" "$family     fai la tua puntata = 57"
type_keys Enter
wait_for "Lancio numero 1"

# Narrowed from 80 to 30 columns with Mario typed: the prompt and the line
# are shown again for the new width, the prompt laid out on two rows
# ("Giocatore 1 inserisci il tuo", "nome = "), and erases keep it whole.
start_at_name_prompt 80 24
type_keys Mario
expect_line "nome =" "${name_prompt}Mario"
resize 30 24
expect_title
expect_line "nome =" "nome = Mario"
screen | grep -qx "Giocatore 1 inserisci il tuo *" || fail "the prompt's first row is not whole"
type_keys BSpace
expect_line "nome =" "nome = Mari"
type_keys C-u Luigi
expect_line "nome =" "nome = Luigi"
expect_title
type_keys Enter
wait_for "Credito Luigi = 100"

# 19 letters on the prompt's row at 80 columns; at 40 the prompt breaks
# before its label, which keeps the letters beside it: Ctrl-U takes them
# all and nothing else.
letters=$(printf 'x%.0s' $(seq 19))
start_at_name_prompt 80 24
type_keys "$letters"
expect_line "nome =" "${name_prompt}$letters"
resize 40 24
expect_line "nome =" "nome = $letters"
screen | grep -qx "Giocatore 1 inserisci il tuo *" || fail "the prompt's first row is not whole"
type_keys C-u
expect_line "nome =" "nome ="
expect_title
type_keys Anna Enter
wait_for "Credito Anna = 100"

# Widened from 50 to 80 with a bet's line wrapped (50 letters after the
# prompt): Ctrl-U leaves no letter.
letters=$(printf 'x%.0s' $(seq 50))
start_at_bet_prompt 50 24
type_keys "$letters"
expect_line "puntata =" "$bet_prompt$letters"
resize 80 24
expect_line "puntata =" "$bet_prompt$letters"
type_keys C-u
expect_line "puntata =" "${bet_prompt% }"
screen | grep -q x && fail "letters stayed on the window"
wait_for "Credito Mario = 100"
echo "passed"
