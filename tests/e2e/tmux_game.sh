# The game in a real terminal, tmux, for the tests that drive it as a
# player does: sourced, with `game` set to the program.
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: skipped"
  exit 77
fi
sessions=0
socket=""
cleanup() {
  for n in $(seq 1 "$sessions"); do tmux -L "dadi-tmux-$$-$n" kill-server 2>/dev/null || true; done
}
trap cleanup EXIT

screen() { tmux -L "$socket" capture-pane -p; }
# The rows as lines, each row the terminal wrapped joined to the one before.
joined_screen() { tmux -L "$socket" capture-pane -p -J; }
type_keys() { tmux -L "$socket" send-keys "$@"; }
resize() { tmux -L "$socket" resize-window -x "$1" -y "$2"; }
fail() { echo "FAILED: $*"; echo "--- screen:"; screen; exit 1; }
# Waits until `$1` shows, on a row or across rows the terminal wrapped.
wait_for() {
  local deadline=$((SECONDS + 20))
  until joined_screen | grep -qF -- "$1"; do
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
name_prompt="Giocatore 1 inserisci il tuo nome = "

# Waits until the window's line holding `$1` (the rows the terminal wrapped
# it onto joined) reads `$2` after its leading blanks, with nothing below.
expect_line() {
  local deadline=$((SECONDS + 20)) shown below
  while :; do
    shown=$(joined_screen | { grep -F -- "$1" || true; } | tail -n 1 | sed 's/^ *//; s/ *$//')
    below=$(joined_screen | sed -n "/$1/,\$p" | tail -n +2 | tr -d ' \n')
    [ "$shown" = "$2" ] && [ -z "$below" ] && return
    [ "$SECONDS" -lt "$deadline" ] || fail "the line reads '$shown' then '$below', not '$2'"
    sleep 0.1
  done
}
# Waits until a row of the window, its blanks at both ends dropped, is
# matched whole by the extended regular expression `$1`.
wait_for_row() {
  local deadline=$((SECONDS + 20))
  until screen | sed 's/^ *//; s/ *$//' | grep -qxE -- "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no row reads '$1'"
    sleep 0.1
  done
}
# Waits until the two totals of a throw are on the window.
# Waits until the window's rows are `$1` (as rows() gave them), else fails
# saying `$2`.
wait_for_rows() {
  local deadline=$((SECONDS + 20))
  until [ "$(rows)" = "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.1
  done
}

wait_for_both_totals() {
  local deadline=$((SECONDS + 20))
  until [ "$(screen | grep -c 'Punteggio totale = [0-9]')" -eq 2 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the throw did not end"
    sleep 0.1
  done
}

# The game in a terminal of its own, `$1` columns by `$2` rows, at its menu;
# run through the command `$3` when given (which takes the game's path).
start_at_menu() {
  sessions=$((sessions + 1))
  socket="dadi-tmux-$$-$sessions"
  tmux -L "$socket" -f /dev/null new-session -d -x "$1" -y "$2" \
    "TERM=tmux-256color ${3:-} '$game'; sleep 600"
  tmux -L "$socket" set-option -g window-size manual
  wait_for "Scegli l'operazione"
}

# The same, at the name prompt of a match against the computer.
start_at_name_prompt() {
  start_at_menu "$@"
  type_keys p Enter
  # The label and the name's room on a row of their own where the window
  # is narrower than the prompt and a name.
  wait_for "inserisci il tuo"
  wait_for "nome ="
}

# The same, at Mario's bet: a line the game keeps whole, however long.
bet_prompt="Mario fai la tua puntata = "
start_at_bet_prompt() {
  start_at_name_prompt "$@"
  type_keys Mario Enter
  wait_for "fai la tua puntata ="
}
