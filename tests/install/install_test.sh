#!/bin/sh
# Installs the game into a scratch prefix, plays its way out through "E" and
# renders its manual page.
#   usage: install_test.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
game="$prefix/games/dadi"
manual="$prefix/share/man/man6/dadi.6.gz"
[ -x "$game" ] || { echo "not installed: games/dadi"; exit 1; }
for file in share/man/man6/dadi.6.gz share/applications/dadi.desktop share/doc/dadi/copyright \
  share/doc/dadi/changelog.gz share/icons/hicolor/scalable/apps/dadi.svg \
  share/icons/hicolor/48x48/apps/dadi.png share/metainfo/invalid.dadi.dadi.metainfo.xml; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

# No terminal: the farewell's pause returns at once.
status=0
printf 'e\n' | setsid "$game" >"$prefix/output" || status=$?
[ "$status" -eq 0 ] || { echo "the installed game ended with status $status"; exit 1; }
grep -q "Fine del programma" "$prefix/output" || { echo "no farewell screen"; exit 1; }

if command -v man >/dev/null 2>&1; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "the manual page renders with warnings:"; echo "$warnings"; exit 1; }
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -q "STATO D'USCITA" ||
    { echo "the manual page does not render"; exit 1; }
  echo "installed into $prefix; played through E with status 0; man -l renders the page cleanly"
else
  echo "installed into $prefix; played through E with status 0 (man is not installed: page not rendered)"
fi
