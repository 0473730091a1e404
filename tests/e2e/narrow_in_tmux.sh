#!/bin/bash
# The game's screens in windows narrower than their rows, in a real terminal
# (tmux), played through as a person plays them: on every screen no row is
# cut at the window's edge (the terminal wraps none: every break is the
# game's own, between words), and each value stands beside its label. A
# window resized in the middle of a set is laid out again for its width.
set -euo pipefail
game=$1
source "$(dirname "$0")/tmux_game.sh"

# The terminal wrapped no row: the window's rows and its lines are as many.
expect_no_cut_row() {
  [ "$(screen | wc -l)" -eq "$(joined_screen | wc -l)" ] || fail "a row was cut at the window's edge"
}
# A set against the computer, then the guide and a two-player match with a
# name of wide letters, in a window `$1` columns wide.
play_through() {
  local width=$1
  start_at_name_prompt "$width" 24
  type_keys "Mario Rossi" Enter
  wait_for_row "Credito Mario Rossi = 100"
  expect_no_cut_row
  type_keys 10 Enter
  for throw in 1 2 3 4 5; do
    wait_for_row "Lancio numero $throw"
    wait_for_row "Credito Mario Rossi = 100"
    wait_for_row "(Punteggio Mario Rossi = [0-9]+ --|.* -- Punteggio Computer = [0-9]+)"
    wait_for_row "Lancia il dado Mario Rossi"
    expect_no_cut_row
    type_keys Space
    # The die's value comes after a wait, beside the name it belongs to.
    wait_for_row "Lancia il dado Mario Rossi  [1-6]"
    wait_for_row "Lancia il dado computer [1-6]"
    wait_for_both_totals
    expect_no_cut_row
    type_keys Space
  done
  wait_for_row "Credito Mario Rossi = (90|110|100)"
  wait_for "Digitare 1"
  expect_no_cut_row
  type_keys 2 Enter

  wait_for "Scegli l'operazione"
  expect_no_cut_row
  type_keys i Enter
  wait_for "Guida al gioco"
  wait_for "disponibile."
  expect_no_cut_row
  type_keys Space

  wait_for "Scegli l'operazione"
  type_keys g Enter
  wait_for "Giocatore 1 inserisci il tuo"
  type_keys "Anna Maria"
  # The name beside its label, on the label's row.
  wait_for_row "nome = Anna Maria"
  type_keys Enter
  wait_for "Giocatore 2 inserisci il tuo"
  type_keys "李小龍"
  wait_for_row "nome = 李小龍"
  type_keys Enter
  wait_for_row "(Credito Anna Maria = 100 --|.*-- Credito 李小龍 = 100)"
  expect_no_cut_row
  wait_for "Anna Maria fai la tua puntata ="
  type_keys 20 Enter
  wait_for "李小龍 fai la tua puntata ="
  type_keys 30 Enter
  for throw in 1 2 3 4 5; do
    wait_for_row "Lancio numero $throw"
    wait_for_row "Lancia il dado Anna Maria"
    expect_no_cut_row
    type_keys Space
    wait_for_row "Lancia il dado Anna Maria  [1-6]"
    wait_for_row "Lancia il dado 李小龍"
    type_keys Space
    wait_for_row "Lancia il dado 李小龍  [1-6]"
    wait_for_both_totals
    expect_no_cut_row
    type_keys Space
  done
  wait_for "Digitare 1"
  expect_no_cut_row
  type_keys 2 Enter
  wait_for "Scegli l'operazione"
  type_keys e Enter
  wait_for "Fine del programma"
  expect_no_cut_row
}

play_through 40
play_through 53

# Narrowed in the middle of a set, at a throw's key read: every row is laid
# out again whole; widened back, the window shows what it showed at first.
start_at_name_prompt 80 24
type_keys "Mario Rossi" Enter
wait_for "fai la tua puntata ="
type_keys 10 Enter
wait_for_row "Lancia il dado Mario Rossi"
at_80=$(rows)
resize 40 24
wait_for_row "Punteggio Mario Rossi = 0 --"
wait_for_row "Punteggio Computer = 0"
wait_for_row "Partita"
expect_no_cut_row
resize 80 24
wait_for_rows "$at_80" "the window is not as it was at 80 columns"
type_keys Space
wait_for_row "Lancia il dado Mario Rossi  [1-6]"
echo "passed"
