# Sourced by the tests that run dadi.exe under wine in tmux: sets `wine` and
# `wineserver`, or ends the test as skipped (status 77) when wine or tmux is
# missing.
wine=""
for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then wine=$candidate; break; fi
done
wineserver=""
for candidate in /usr/lib/wine/wineserver64 "$(command -v wineserver64 || true)" \
  "$(command -v wineserver || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then wineserver=$candidate; break; fi
done
if [ -z "$wine" ] || [ -z "$wineserver" ] || ! command -v tmux >/dev/null; then
  echo "wine or tmux is not installed: skipped"
  exit 77
fi

# Waits until wine of the session before (a test's, or this one's last) has
# ended. For some seconds after its last program ends, wine shuts down its
# system processes and its server; a program started meanwhile waits for
# that, and on a loaded machine once never started at all. Each session
# starts on a prefix at rest instead. A program that outlives its session
# (a Ctrl-C that did not end the game) is a failure, said so.
wine_at_rest() {
  timeout 60 "$wineserver" -w ||
    {
      echo "FAILED: wine of the session before was still running after 60 s"
      ps -eo pid,args | grep -i '\.exe' | grep -v grep || true
      return 1
    }
}
