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

# The game in a terminal of its own, `$1` columns by `$2` rows, at the name
# prompt of a match against the computer.
start_at_name_prompt() {
  sessions=$((sessions + 1))
  socket="dadi-tmux-$$-$sessions"
  tmux -L "$socket" -f /dev/null new-session -d -x "$1" -y "$2" "TERM=tmux-256color '$game'; sleep 600"
  tmux -L "$socket" set-option -g window-size manual
  wait_for "Scegli l'operazione"
  type_keys p Enter
  wait_for "${name_prompt% }"
}
