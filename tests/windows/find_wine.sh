# Sourced by the tests that run dadi.exe under wine in tmux: sets `wine`,
# or ends the test as skipped (status 77) when wine or tmux is missing.
wine=""
for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then wine=$candidate; break; fi
done
if [ -z "$wine" ] || ! command -v tmux >/dev/null; then
  echo "wine or tmux is not installed: skipped"
  exit 77
fi
