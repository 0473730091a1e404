#!/bin/bash
# Standard input from a pipe whose writer pauses inside a character: the
# game waits for the character's rest. At the menu, e and its accent are
# one invalid choice (the e alone would say farewell).
set -eu
game=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# No terminal: the game plays from the pipe alone.
# A game that has ended early leaves the writer to a broken pipe.
{ printf 'e\xcc'; sleep 0.5; printf '\x81\ne\n'; } 2>/dev/null | setsid -w "$game" >"$out" 2>&1
invalid=$(grep -ac 'Scelta non consentita' "$out" || true)
farewells=$(grep -ac 'Fine del programma' "$out" || true)
if [ "$invalid" -ne 1 ] || [ "$farewells" -ne 1 ]; then
  echo "FAILED: $invalid invalid choices and $farewells farewells, not 1 and 1"
  cat -A "$out" | head -40
  exit 1
fi
echo "passed"
