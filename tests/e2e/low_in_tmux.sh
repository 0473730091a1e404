#!/bin/bash
# The game's screens in windows lower than they are, in a real terminal
# (tmux), played through as a person plays them: at every rest the whole
# screen is on the window, its title to its last row (blank rows give way
# first). A window made lower, then taller, in the middle of a set is laid
# out again for its height, and shows the screen as written once it can.
set -euo pipefail
game=$1
source "$(dirname "$0")/tmux_game.sh"

# Every row in `$@` shows on the window, the screen's title among them.
expect_on_window() {
  for row in "$@"; do
    screen | grep -qE -- "$row" || fail "'$row' is not on the window"
  done
}

# A set against the computer, in a window `$1` by `$2`.
play_against_computer() {
  start_at_name_prompt "$1" "$2"
  type_keys Mario Enter
  wait_for "fai la tua puntata ="
  type_keys 10 Enter
  for throw in 1 2 3 4 5; do
    wait_for_row "Lancia il dado Mario"
    expect_on_window "Partita" "Lancio numero $throw" "Credito Mario = 100" "Punteggio Mario ="
    type_keys Space
    wait_for_both_totals
    expect_on_window "Partita" "Lancio numero $throw" "Credito Mario = 100" "Lancia il dado Mario  [1-6]" \
      "Lancia il dado computer [1-6]"
    type_keys Space
  done
  wait_for "Digitare 1"
  expect_on_window "Partita" "Lancio numero 5" "Punteggio totale" "Il vincitore|Parita'" "Credito Mario = (90|100|110)"
}

# A two-player set, in a window `$1` by `$2`.
play_two_players() {
  start_at_menu "$1" "$2"
  type_keys g Enter
  wait_for "nome ="
  type_keys Anna Enter
  wait_for "Giocatore 2 inserisci"
  type_keys Bruno Enter
  wait_for "Anna fai la tua puntata ="
  type_keys 20 Enter
  wait_for "Bruno fai la tua puntata ="
  type_keys 30 Enter
  for throw in 1 2 3 4 5; do
    wait_for_row "Lancia il dado Anna"
    expect_on_window "Partita" "Lancio numero $throw" "Credito Anna = 100"
    type_keys Space
    wait_for_row "Lancia il dado Bruno"
    type_keys Space
    wait_for_both_totals
    expect_on_window "Partita" "Lancio numero $throw" "Lancia il dado Anna  [1-6]" "Lancia il dado Bruno  [1-6]"
    type_keys Space
  done
  wait_for "Digitare 1"
  expect_on_window "Partita" "Lancio numero 5" "Il vincitore|Parita'" "Credito Anna = (80|100|120)"
}

for size in "80 16" "46 16" "40 20"; do
  # shellcheck disable=SC2086
  play_against_computer $size
  # shellcheck disable=SC2086
  play_two_players $size
done

# Made lower at a throw's key read, then taller again.
start_at_name_prompt 80 25
type_keys Mario Enter
wait_for "fai la tua puntata ="
type_keys 10 Enter
wait_for_row "Lancia il dado Mario"
type_keys Space
wait_for_both_totals
at_25=$(rows)
resize 80 16
wait_for_row "Partita"
expect_on_window "Partita" "Lancio numero 1" "Lancia il dado computer [1-6]"
resize 80 25
wait_for_rows "$at_25" "the screen did not come back as written"
echo "passed"
