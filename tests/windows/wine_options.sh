#!/bin/bash
# dadi.exe's command line under wine: --help, /?, -? and --version answer on
# standard output with status 0, anything else is refused on standard error
# with status 2; and NO_COLOR leaves the console's colours alone (read from
# tmux, which shows the colours wine gives the terminal).
set -euo pipefail
exe=$1
prefix=$2

. "$(dirname "$0")/find_wine.sh"

# Wine hands the program its arguments from this locale's UTF-8.
export WINEDEBUG=-all WINEPREFIX=$prefix LC_ALL=C.UTF-8
work=$(mktemp -d)
socket="dadi-wine-options-$$"
cleanup() {
  for server in coloured plain; do tmux -L "$socket-$server" kill-server 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# Runs the game with one argument; sets status, out and err.
run() {
  status=0
  "$wine" "$exe" "$1" </dev/null >"$work/out" 2>"$work/err" || status=$?
  out=$(tr -d '\r' <"$work/out")
  err=$(tr -d '\r' <"$work/err")
}

for option in --help -h '/?' '-?'; do
  run "$option"
  [ "$status" -eq 0 ] || fail "$option: status $status"
  [ -z "$err" ] || fail "$option: wrote on standard error: $err"
  case $out in "Uso: dadi [OPZIONE]"*) ;; *) fail "$option: $out" ;; esac
  for told in '/?' '-?' --version NO_COLOR 'Ctrl-Z e Invio'; do
    grep -qF -- "$told" <<<"$out" || fail "$option: help does not tell $told"
  done
done

for option in --version -V; do
  run "$option"
  [ "$status" -eq 0 ] && [ "$out" = "dadi 1.0.0" ] && [ -z "$err" ] || fail "$option: $status '$out' '$err'"
done

# Names outside the ANSI code page too: the command line is read in UTF-16.
for option in --hlep /h partita Niccolò Σωκράτης straße -ß; do
  run "$option"
  expected="dadi: argomento non riconosciuto: '$option'
Per l'elenco delle opzioni: dadi --help"
  [ "$status" -eq 2 ] || fail "$option: status $status"
  [ -z "$out" ] || fail "$option: wrote on standard output: $out"
  [ "$err" = "$expected" ] || fail "$option: $err"
done

# Answers from a file that starts with a byte-order mark, as Notepad and
# PowerShell write them: UTF-8's is skipped, UTF-16's makes the file UTF-16.
# "è" then "e": one invalid choice, then the farewell; the mark no choice.
answers=$'\xc3\xa8\r\ne\r\n'
printf '\xef\xbb\xbf%s' "$answers" >"$work/utf8-bom.txt"
{ printf '\xff\xfe'; printf '%s' "$answers" | iconv -f UTF-8 -t UTF-16LE; } >"$work/utf16.txt"
for file in utf8-bom.txt utf16.txt; do
  status=0
  "$wine" "$exe" <"$work/$file" >"$work/out" 2>"$work/err" || status=$?
  invalid=$(grep -ac 'Scelta non consentita' "$work/out" || true)
  [ "$status" -eq 0 ] || fail "$file: status $status"
  [ "$invalid" -eq 1 ] || fail "$file: $invalid invalid choices, not 1"
  grep -aqF 'Fine del programma' "$work/out" || fail "$file: no farewell"
done

# UTF-16 read a piece at a time, every piece once: a file longer than one
# read (p, a name of 3,000 letters, a bet that is no number: one refusal),
# and pipes whose writer stops inside the mark, a unit or a surrogate pair.
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE; }
{ printf '\xff\xfe'; utf16 $'p\r\n'"$(printf 'M%.0s' $(seq 3000))"$'\r\nx\r\n'; } >"$work/long-utf16.txt"
"$wine" "$exe" <"$work/long-utf16.txt" >"$work/out" 2>&1 || true
refusals=$(grep -ac 'La puntata deve essere un numero intero' "$work/out" || true)
[ "$refusals" -eq 1 ] || fail "a long UTF-16 file: $refusals refusals of its bet, not 1"
in_pieces() {
  local name=$1 first=$2 second=$3
  { printf "$first"; sleep 1; printf "$second"; utf16 $'\r\n'; } |
    "$wine" "$exe" >"$work/out" 2>&1 || true
  grep -aqF "Credito $name = 100" "$work/out" || fail "UTF-16 in two pieces: not the name $name"
}
mario=$(utf16 ario | od -An -tx1 | tr -d ' \n' | sed 's/../\\x&/g')
in_pieces Mario '\xff\xfep\x00\r\x00\n\x00M\x00' "$mario"
in_pieces Mario '\xff' "\xfep\x00\r\x00\n\x00M\x00$mario"
in_pieces Mario '\xff\xfep\x00\r\x00\n\x00M' "\x00$mario"
in_pieces Ma😀 '\xff\xfep\x00\r\x00\n\x00M\x00a\x00\x3d\xd8' '\x00\xde'

# Bytes too: a mark whose two bytes come in two reads is waited for, so e
# and its accent are one invalid choice, not the e that says farewell.
{ printf 'e\xcc'; sleep 1; printf '\x81\r\ne\r\n'; } 2>/dev/null | "$wine" "$exe" >"$work/out" 2>&1 || true
invalid=$(grep -ac 'Scelta non consentita' "$work/out" || true)
[ "$invalid" -eq 1 ] || fail "a mark cut between two reads: $invalid invalid choices, not 1"

# The menu's first row, with the attributes the console gave it (runs in a
# subshell: says its failure on standard error and in its status). Each run
# has a tmux server of its own: a new session on a server still shutting
# down is refused.
first_row() {
  local server="$socket-$2"
  wine_at_rest >&2 || return 1
  tmux -L "$server" new-session -d -x 100 -y 30 "NO_COLOR='$1' '$wine' '$exe'; sleep 600"
  local deadline=$((SECONDS + 120))
  until tmux -L "$server" capture-pane -p | grep -qF "Scegli l'operazione"; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "FAILED: no menu with NO_COLOR='$1'" >&2; return 1; }
    sleep 0.2
  done
  tmux -L "$server" capture-pane -e -p | head -1
  tmux -L "$server" kill-server
}
coloured=$(first_row "" coloured) || failed=1
plain=$(first_row 1 plain) || failed=1
grep -qF $'\e[' <<<"$coloured" || fail "no colours without NO_COLOR: $(od -c <<<"$coloured" | head -3)"
if grep -qF $'\e[' <<<"$plain"; then fail "colours with NO_COLOR=1: $(od -c <<<"$plain" | head -3)"; fi

[ "$failed" -eq 0 ] && echo "options and NO_COLOR under wine: as expected"
exit "$failed"
