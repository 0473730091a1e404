#!/bin/sh
# Plays the guide, a refused choice, a whole set against the computer and the
# farewell under strace, and checks that the game never starts a process.
set -eu
game=$1
if ! command -v strace >/dev/null 2>&1; then
  echo "strace is not installed: skipped"
  exit 77
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# No controlling terminal: key reads and pauses return at once.
printf 'i\nx\np\nAnna\n10\n2\ne\n' |
  setsid strace -f -qq -e trace=execve,execveat,fork,vfork,clone,clone3 -o "$log" "$game" >/dev/null

execs=$(grep -c 'execve' "$log" || true)
forks=$(grep -cE '(fork|clone)' "$log" || true)
if [ "$execs" -ne 1 ] || [ "$forks" -ne 0 ]; then
  echo "expected the game's own exec and nothing else; strace saw:"
  cat "$log"
  exit 1
fi
echo "one exec (the game itself), no fork or clone"
