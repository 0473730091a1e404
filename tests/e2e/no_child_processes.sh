#!/bin/sh
# Plays the guide, a refused choice, a whole set against the computer and the
# farewell with standard input from a file and no terminal at all, under
# strace: the game plays through to the end and never starts a process.
set -eu
game=$1
if ! command -v strace >/dev/null 2>&1; then
  echo "strace is not installed: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'i\nx\np\nAnna\n10\n2\ne\n' >"$work/input"
# No controlling terminal: key reads and pauses return at once.
setsid strace -f -qq -e trace=execve,execveat,fork,vfork,clone,clone3 -o "$work/log" \
  "$game" <"$work/input" >"$work/output"

# Match the calls at the start of each line (after strace's pid), never the
# paths in their arguments: a checkout may live under any name.
calls() { grep -cE "^([0-9]+ +)?($1)\(" "$work/log" || true; }
execs=$(calls 'execve|execveat')
forks=$(calls 'fork|vfork|clone|clone3')
if [ "$execs" -ne 1 ] || [ "$forks" -ne 0 ]; then
  echo "expected the game's own exec and nothing else; strace saw:"
  cat "$work/log"
  exit 1
fi
for text in "Guida al gioco" "Scelta non consentita." "Lancio numero 5" \
  "Digitare 1 e premere invio" "Fine del programma"; do
  grep -q "$text" "$work/output" || { echo "missing from the output: $text"; exit 1; }
done
if grep -q "$(printf '\033')" "$work/output"; then
  echo "escape sequences written into a file"
  exit 1
fi
echo "played to the end from a file: one exec (the game itself), no fork or clone"
